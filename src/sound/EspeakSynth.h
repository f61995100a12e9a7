#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "sound/SpeechSettings.h"

// eSpeak NG, speaking into memory. The library keeps one state for the whole process and is
// not thread-safe: call it from one thread at a time.
namespace EspeakSynth {

// Starts the library on the first call and selects `voice`; false when the library's data
// or the voice is missing.
bool SelectVoice(const QByteArray& voice);

// `kana` spoken as a WAV image (16-bit mono); empty when synthesis failed or `cancelled`
// returned true, which it is asked between pieces of the speech.
QByteArray Speak(const QString& kana, const SpeechSettings& settings,
                 const std::function<bool()>& cancelled);

}  // namespace EspeakSynth
