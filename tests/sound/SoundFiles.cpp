/*
 * Builds small sound files from a computed tone or a run of notes. The wave and MIDI writers
 * assemble the bytes in memory with the append helpers and hand them to Save, while the MP3 writer
 * passes its samples to libsndfile. Wave numbers are little-endian and MIDI numbers big-endian,
 * hence the two helpers. Each writer returns false if the file could not be written in full.
 */
#include "SoundFiles.h"

#include <sndfile.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace SoundFiles {
namespace {

// A 440 Hz sine at about a quarter of full scale. The product is taken in 64 bits so that long
// lengths do not overflow; 300 ms at 22050 Hz gives 6615 samples.
std::vector<qint16> Tone(int rate, int lengthMs) {
    std::vector<qint16> samples(size_t(qint64(rate) * lengthMs / 1000));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = qint16(8000 * std::sin(2 * std::numbers::pi * 440 * double(i) / rate));
    }
    return samples;
}

// The width written is the size of T, so callers name the type explicitly to get the field size
// the format needs.
template <typename T>
void Append(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

template <typename T>
void AppendBig(QByteArray& bytes, T value) {
    const T big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
}

bool Save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void AppendBytes(QByteArray& bytes, std::initializer_list<int> values) {
    for (int value : values)
        bytes.append(char(value));
}

// Writes a MIDI variable-length quantity: seven bits a byte, highest first, with the top bit set
// on all but the last byte. The loop collects them lowest first and then reverses. 240 gives 70,
// then 81 (hex), and is stored as 81 70; zero still gives one byte.
void AppendQuantity(QByteArray& bytes, quint32 value) {
    QByteArray reversed;
    reversed.append(char(value & 0x7F));
    while (value >>= 7)
        reversed.append(char(0x80 | (value & 0x7F)));
    std::reverse(reversed.begin(), reversed.end());
    bytes.append(reversed);
}

}  // namespace

bool WriteWave(const QString& path, int lengthMs) {
    constexpr int Rate = 22050;
    const std::vector<qint16> samples = Tone(Rate, lengthMs);
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray bytes("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. For 300 ms the data is 13230 bytes and the field 13266.
    Append<quint32>(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    Append<quint32>(bytes, 16);
    Append<quint16>(bytes, 1);
    Append<quint16>(bytes, 1);
    Append<quint32>(bytes, Rate);
    Append<quint32>(bytes, Rate * 2);
    Append<quint16>(bytes, 2);
    Append<quint16>(bytes, 16);
    bytes.append("data");
    Append<quint32>(bytes, dataBytes);
    for (qint16 sample : samples)
        Append<qint16>(bytes, sample);
    return Save(path, bytes);
}

bool WriteMp3(const QString& path, int lengthMs) {
    constexpr int Rate = 44100;
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const std::vector<qint16> mono = Tone(Rate, lengthMs);
    std::vector<qint16> stereo(mono.size() * 2);
    // Frames are interleaved, left then right, with the same sample on both sides.
    for (size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    const sf_count_t frames = sf_count_t(mono.size());
    const bool written = sf_writef_short(file, stereo.data(), frames) == frames;
    // The file is closed first, even after a short write, because closing can fail as well.
    return sf_close(file) == 0 && written;
}

bool WriteMidi(const QString& path, int notes, int noteMs) {
    // 480 ticks a beat at the default 500000 us a beat: one tick is 1/960 s.
    const quint32 noteTicks = quint32(qint64(noteMs) * 960 / 1000);
    QByteArray track;
    // Each note starts with no delay after the last one ends, so the length is notes times noteMs.
    // Keys repeat after an octave, from 60 to 71.
    for (int note = 0; note < notes; ++note) {
        const int key = 60 + note % 12;
        AppendQuantity(track, 0);
        AppendBytes(track, {0x90, key, 100});
        AppendQuantity(track, noteTicks);
        AppendBytes(track, {0x80, key, 0});
    }
    AppendQuantity(track, 0);
    AppendBytes(track, {0xFF, 0x2F, 0x00});

    QByteArray bytes("MThd");
    // The header is 6 bytes long: format 0, one track, 480 ticks a beat. That last figure must
    // agree with the tick calculation above.
    AppendBig<quint32>(bytes, 6);
    AppendBig<quint16>(bytes, 0);
    AppendBig<quint16>(bytes, 1);
    AppendBig<quint16>(bytes, 480);
    bytes.append("MTrk");
    AppendBig<quint32>(bytes, quint32(track.size()));
    bytes.append(track);
    return Save(path, bytes);
}

}  // namespace SoundFiles
