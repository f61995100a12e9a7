#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sound/KanaReader.h"
#include "sound/SpeechResources.h"

TEST(KanaReader, ReadsKanjiAsKatakana) {
    const QString announcement = QStringLiteral("次は市役所前です");
    const auto reader = KanaReader::Open(SpeechResources().dictionaryFolder);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->kana(announcement, KanaReader::Form::Reading),
              QStringLiteral("ツギハシヤクショマエデス"));
    EXPECT_EQ(reader->kana(announcement, KanaReader::Form::Pronunciation),
              QStringLiteral("ツギワシヤクショマエデス"));
    // Long vowels as heard; a word the dictionary lacks keeps its spelling, punctuation stays.
    EXPECT_EQ(reader->kana(QStringLiteral("東京駅、ＸＹＺ方面"), KanaReader::Form::Pronunciation),
              QStringLiteral("トーキョーエキ、ＸＹＺホーメン"));
    QTemporaryDir emptyFolder;
    EXPECT_EQ(KanaReader::Open(emptyFolder.path()), nullptr);
}
