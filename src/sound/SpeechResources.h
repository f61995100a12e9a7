#pragma once

#include <QByteArray>
#include <QString>

// Where the speech engine finds its dictionary and its voice.
struct SpeechResources {
    QString dictionaryFolder = QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");
    QByteArray voice = "ja";
    // The voice of sentences written only in Latin script.
    QByteArray englishVoice = "en";
};
