#pragma once

#include <QString>

// Sound files written on the spot for tests and benchmarks: a steady tone of a given length.
namespace SoundFiles {

// 16-bit mono PCM at 22050 Hz.
bool WriteWave(const QString& path, int lengthMs);
// Through libsndfile's MP3 encoder, 44100 Hz stereo.
bool WriteMp3(const QString& path, int lengthMs);
// One note after another, each `noteMs` long, on the piano at 120 beats a minute.
bool WriteMidi(const QString& path, int notes, int noteMs);

}  // namespace SoundFiles
