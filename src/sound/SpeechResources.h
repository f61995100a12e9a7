#pragma once

#include <QByteArray>
#include <QString>

#include "announce/SpeechLanguage.h"

// Where the speech engine finds its dictionary and its voices.
struct SpeechResources {
    QString dictionaryFolder = QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");
    QByteArray voice = "ja";
    // The voices of sentences in English, Chinese and Korean (SentenceSplit tells them). The
    // Mandarin voice that takes Latin letters as pinyin: the plain "cmn" reads the pinyin it
    // makes of Han characters by English rules.
    QByteArray englishVoice = "en";
    QByteArray chineseVoice = "cmn-latn-pinyin";
    QByteArray koreanVoice = "ko";

    // The eSpeak NG voice that speaks `language`.
    const QByteArray& voiceOf(SpeechLanguage language) const {
        switch (language) {
            case SpeechLanguage::English:
                return englishVoice;
            case SpeechLanguage::Chinese:
                return chineseVoice;
            case SpeechLanguage::Korean:
                return koreanVoice;
            case SpeechLanguage::Japanese:
                break;
        }
        return voice;
    }
};
