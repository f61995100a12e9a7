/*
 * Runs KanaReader on whole announcements and compares the joined katakana, both as spelt and as
 * spoken, using the dictionary folder that SpeechResources names.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sound/KanaReader.h"
#include "sound/SpeechResources.h"

namespace {

// Joins the words without separators, so the tests do not depend on where the dictionary splits
// the text.
QString Kana(const KanaReader& reader, const QString& text, bool pronounced) {
    QString kana;
    for (const KanaReader::Word& word : reader.words(text))
        kana += pronounced ? word.pronunciation : word.reading;
    return kana;
}

}  // namespace

TEST(KanaReader, ReadsKanjiAsKatakana) {
    const QString announcement = QStringLiteral("次は市役所前です");
    const auto reader = KanaReader::Open(SpeechResources().dictionaryFolder);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(Kana(*reader, announcement, false), QStringLiteral("ツギハシヤクショマエデス"));
    // The particle は is spelt ハ but spoken ワ, which is where the two results differ.
    EXPECT_EQ(Kana(*reader, announcement, true), QStringLiteral("ツギワシヤクショマエデス"));
    // Long vowels as heard; a word the dictionary lacks keeps its spelling, punctuation stays.
    EXPECT_EQ(Kana(*reader, QStringLiteral("東京駅、ＸＹＺ方面"), true),
              QStringLiteral("トーキョーエキ、ＸＹＺホーメン"));
    QTemporaryDir emptyFolder;
    // A folder without a dictionary gives null, so callers have to check before use.
    EXPECT_EQ(KanaReader::Open(emptyFolder.path()), nullptr);
}
