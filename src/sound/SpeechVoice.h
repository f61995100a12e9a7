#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "announce/ReadingDictionary.h"
#include "announce/SpeechLanguage.h"
#include "sound/SpeechSettings.h"

// One sentence as the synthesiser is handed it: kana for the Japanese voice, the text itself
// for the others.
struct SpeechPiece {
    SpeechLanguage language = SpeechLanguage::Japanese;
    QString text;

    bool operator==(const SpeechPiece&) const = default;
};

// One word of a Japanese sentence as it is read.
struct SpokenWord {
    QString text;
    QString reading;
    QString pronunciation;
    // False when no dictionary knew the word: it is not spoken.
    bool known = true;
    // A suffix of the name before it (前, 行き), written with a hyphen in romaji.
    bool suffix = false;
    // Part of the word before it, as the dictionary's suffixes are (館 of 図書館).
    bool joined = false;
    // How it is written in Latin letters when not as the romaji of its reading: the digits
    // of 11丁目, a name the user's readings spell.
    QString romaji = {};
};

// Japanese text turned into speech in memory: readings written in the text, the user's and
// the program's readings, then MeCab's reading of the rest, made into kana a Japanese voice
// reads whole, spoken by eSpeak NG; sentences in English, Chinese and Korean go to its voices of
// those languages. The
// speech module makes it (sound/VoiceModules.h). eSpeak NG keeps one state for the whole
// process: SelectVoice and Speak are called from one thread, and only one voice may exist at
// a time. The other calls come from one other thread.
class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;

    // The readings read before the dictionary: the user's, then the program's vocabulary.
    virtual void SetReadings(const std::vector<KnownReading>& user,
                             const std::vector<KnownReading>& vocabulary) = 0;
    // What the synthesiser is given for `text`, sentence by sentence; a piece may hold
    // nothing speakable.
    virtual std::vector<SpeechPiece> Pieces(const QString& text) const = 0;
    // The words of the Japanese sentence `sentence` as they are read.
    virtual std::vector<SpokenWord> Words(const QString& sentence) const = 0;
    // Starts the synthesiser on the first call and selects `voice`; false when its data or
    // the voice is missing.
    virtual bool SelectVoice(const QByteArray& voice) = 0;
    // `text` spoken by the voice selected as a WAV image; empty when synthesis failed or
    // `cancelled` returned true, which it is asked between pieces of the speech.
    virtual QByteArray Speak(const QString& text, const SpeechSettings& settings,
                             const std::function<bool()>& cancelled) = 0;
};
