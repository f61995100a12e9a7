#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "sound/SpeechSettings.h"

// Japanese text turned into speech in memory: MeCab's reading of it, made into kana a
// Japanese voice reads whole, spoken by eSpeak NG. The speech module makes it
// (sound/VoiceModules.h). eSpeak NG keeps one state for the whole process: SelectVoice and
// Speak are called from one thread, and only one voice may exist at a time.
class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;

    // What the voice is given to speak for `text`; it may hold nothing speakable.
    virtual QString Kana(const QString& text) const = 0;
    // Starts the synthesiser on the first call and selects `voice`; false when its data or
    // the voice is missing.
    virtual bool SelectVoice(const QByteArray& voice) = 0;
    // `kana` spoken as a WAV image; empty when synthesis failed or `cancelled` returned true,
    // which it is asked between pieces of the speech.
    virtual QByteArray Speak(const QString& kana, const SpeechSettings& settings,
                             const std::function<bool()>& cancelled) = 0;
};
