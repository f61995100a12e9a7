/*
 * Checks the handling of readings: notation inside a text, lists of words with their kana, the
 * built-in bus vocabulary and the change from kana to romaji. Most tests run a table or a small
 * file through one function and compare the whole result. Faulty input is not expected to throw:
 * what is good is kept, and what is refused comes back in a list of its own, so both sides are
 * compared.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "announce/ReadingDictionary.h"
#include "announce/Romaji.h"
#include "announce/RubyNotation.h"

namespace {

using Pieces = std::vector<RubyNotation::Piece>;

// A piece with an empty reading is plain text. Notation that is incomplete stays in the text as
// written, while a complete reading that is not kana is dropped together with its brackets and
// bar. The base then joins its plain neighbours: the refused 大通 and です come back as one piece. An
// empty text has no pieces.
TEST(RubyNotation, SplitsReadingsFromPlainText) {
    const struct {
        QString text;
        Pieces pieces;
        QString plain;
    } cases[] = {
        {u"次は、星見台《ほしみだい》です。"_qs,
         {{u"次は、"_qs, {}}, {u"星見台"_qs, u"ほしみだい"_qs}, {u"です。"_qs, {}}},
         u"次は、星見台です。"_qs},
        // The bar says where a base of more than the kanji before the reading starts.
        {u"次は｜桜ヶ丘団地《さくらがおかだんち》"_qs,
         {{u"次は"_qs, {}}, {u"桜ヶ丘団地"_qs, u"さくらがおかだんち"_qs}},
         u"次は桜ヶ丘団地"_qs},
        {u"｜ABC前《えーびーしーまえ》行き"_qs,
         {{u"ABC前"_qs, u"えーびーしーまえ"_qs}, {u"行き"_qs, {}}},
         u"ABC前行き"_qs},
        // Without a bar the base is the run of kanji just before the reading.
        {u"おお東町《ひがしまち》"_qs,
         {{u"おお"_qs, {}}, {u"東町"_qs, u"ひがしまち"_qs}},
         u"おお東町"_qs},
        // No base, an empty reading, one left open: plain text, bar and all.
        {u"かな《かな》"_qs, {{u"かな《かな》"_qs, {}}}, u"かな《かな》"_qs},
        {u"東町《》"_qs, {{u"東町《》"_qs, {}}}, u"東町《》"_qs},
        {u"｜東町《ひがし"_qs, {{u"｜東町《ひがし"_qs, {}}}, u"｜東町《ひがし"_qs},
        {u"a｜b"_qs, {{u"a｜b"_qs, {}}}, u"a｜b"_qs},
        // A reading that is not kana is refused: its base is read as plain text.
        {u"次は大通《Odori》"_qs, {{u"次は大通"_qs, {}}}, u"次は大通"_qs},
        {u"｜大通《大通り》です"_qs, {{u"大通です"_qs, {}}}, u"大通です"_qs},
        // A kanji beyond the Basic Multilingual Plane is part of the base.
        {u"𠮷野町《よしのちょう》"_qs, {{u"𠮷野町"_qs, u"よしのちょう"_qs}}, u"𠮷野町"_qs},
        {{}, {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(RubyNotation::Split(row.text), row.pieces);
        EXPECT_EQ(RubyNotation::Plain(row.text), row.plain);
    }
}

// The refused ones come in the order of the text, with base and brackets but without the bar; the
// good reading of 東町 is left out.
TEST(RubyNotation, NamesEachRefusedReadingAsWritten) {
    EXPECT_EQ(RubyNotation::Refused(u"大通《Odori》と｜大通《大通り》と東町《ひがしまち》"_qs),
              (QStringList{u"大通《Odori》"_qs, u"大通《大通り》"_qs}));
    EXPECT_TRUE(RubyNotation::Refused(u"東町《ひがしまち》"_qs).isEmpty());
}

// The comment and the blank line are skipped without complaint but still count, so the suffix line
// is the 4th. The others fail for a missing reading, a reading in Latin letters, an empty word, a
// quote inside a field and a byte that is not UTF-8. Katakana is accepted and kept as it is, and
// the last line needs no break.
TEST(ReadingDictionary, KeepsGoodLinesAndNamesEachBadOne) {
    const QByteArray file =
        "\xEF\xBB\xBF# comment\r\n"
        "本町,ほんちょう\r\n"
        "\r\n"
        "新田橋,しんでんばし,suffix\r\n"
        "\"星見台\",ホシミダイ\r\n"
        "東町\r\n"
        "西原,nishihara\r\n"
        ",ひがし\r\n"
        "南\"町\",みなみまち\r\n"
        "\xFF,ひがし\r\n"
        "緑町,みどりまち";
    const ReadingList list = ReadingDictionary::Parse(file);
    const std::vector<KnownReading> expected = {{u"本町"_qs, u"ほんちょう"_qs, false},
                                                {u"星見台"_qs, u"ホシミダイ"_qs, false},
                                                {u"緑町"_qs, u"みどりまち"_qs, false}};
    EXPECT_EQ(list.readings, expected);
    // The loop below indexes six expected numbers, so a different count must end the test here.
    ASSERT_EQ(list.badLines.size(), 6);
    const char* const lines[] = {"4行目", "6行目", "7行目", "8行目", "9行目", "10行目"};
    for (qsizetype i = 0; i < list.badLines.size(); ++i)
        EXPECT_TRUE(list.badLines[i].startsWith(QString::fromUtf8(lines[i])))
            << list.badLines[i].toStdString();
    // The program's own vocabulary may mark suffixes.
    const ReadingList vocabulary = ReadingDictionary::Parse("前,まえ,suffix\n", true);
    // The second argument allows the mark, which the same parser refused above in the 4th line.
    EXPECT_EQ(vocabulary.readings, (std::vector<KnownReading>{{u"前"_qs, u"まえ"_qs, true}}));
}

// The third field is trimmed and loses its macrons, so " Ōdōri " becomes "Odori"; without it the
// romaji stays empty. Kanji, the word suffix and digits are refused there, and the whole line goes
// to the bad ones, leaving no reading without its romaji.
TEST(ReadingDictionary, AThirdFieldGivesTheRomajiOfTheName) {
    const ReadingList list = ReadingDictionary::Parse(
        "丸山公園,まるやまこうえん,Maruyama Koen\n"
        "大通,おおどおり, Ōdōri \n"
        "本町,ほんまち\n"
        "西原,にしはら,西原\n"
        "新田,しんでん,suffix\n"
        "東町,ひがしまち,123\n");
    const std::vector<KnownReading> expected = {
        {u"丸山公園"_qs, u"まるやまこうえん"_qs, false, u"Maruyama Koen"_qs},
        {u"大通"_qs, u"おおどおり"_qs, false, u"Odori"_qs},
        {u"本町"_qs, u"ほんまち"_qs, false, {}}};
    EXPECT_EQ(list.readings, expected);
    ASSERT_EQ(list.badLines.size(), 3);
    EXPECT_TRUE(list.badLines[0].startsWith(u"4行目"_qs));
    EXPECT_TRUE(list.badLines[1].startsWith(u"5行目"_qs));
    EXPECT_TRUE(list.badLines[2].startsWith(u"6行目"_qs));
}

TEST(ReadingDictionary, ReadsTheFolderFileAndRefusesAnOversizedOne) {
    QTemporaryDir folder;
    // A folder without the file is no error and gives an empty list.
    EXPECT_TRUE(ReadingDictionary::ReadUserFolder(folder.path()).readings.empty());
    QFile file(folder.filePath(u"Readings.CSV"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("本町,ほんまち\n");
    file.close();
    EXPECT_EQ(ReadingDictionary::ReadUserFolder(folder.path()).readings.size(), 1u);
    // Opening for writing empties the file, so the good line from before is gone. A line starting
    // with # is a comment, so the one complaint expected below must come from the size.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(ReadingDictionary::FileSizeLimit + 1, '#'));
    file.close();
    const ReadingList big = ReadingDictionary::ReadUserFile(file.fileName());
    EXPECT_TRUE(big.readings.empty());
    EXPECT_EQ(big.badLines.size(), 1);
    // The file's name is shown as it is, whatever placeholders it holds.
    const QString named = folder.filePath(u"%1読み.csv"_qs);
    ASSERT_TRUE(QFile::copy(file.fileName(), named));
    // Filling the name first and the size in a second arg() would put the size into the name's own
    // %1.
    EXPECT_EQ(ReadingDictionary::ReadUserFile(named).badLines,
              QStringList{u"%1読み.csv が 1048576 バイトより大きいです"_qs});
}

TEST(ReadingDictionary, BusVocabularyHoldsTheWordsOfEveryTape) {
    const std::vector<KnownReading>& vocabulary = ReadingDictionary::BusVocabulary();
    // Gives an empty text for a word that is not in the vocabulary, so a missing word fails the
    // comparison instead of going unnoticed.
    const auto kanaOf = [&](const QString& written) {
        for (const KnownReading& reading : vocabulary) {
            if (reading.written == written)
                return reading.kana;
        }
        return QString();
    };
    // The kana follow the sound: the particle は is written わ, and 一, 八 and 十 take a small っ before
    // 丁目.
    EXPECT_EQ(kanaOf(u"次は"_qs), u"つぎわ"_qs);
    EXPECT_EQ(kanaOf(u"お降りの方"_qs), u"おおりのかた"_qs);
    EXPECT_EQ(kanaOf(u"一丁目"_qs), u"いっちょうめ"_qs);
    EXPECT_EQ(kanaOf(u"八丁目"_qs), u"はっちょうめ"_qs);
    EXPECT_EQ(kanaOf(u"十丁目"_qs), u"じゅっちょうめ"_qs);
    EXPECT_EQ(kanaOf(u"整理券"_qs), u"せいりけん"_qs);
    EXPECT_EQ(kanaOf(u"運賃箱"_qs), u"うんちんばこ"_qs);
}

// Long vowels are written once, without a mark: トウキョウ gives Tokyo. ん becomes m before b, m and p,
// and takes an apostrophe before a vowel or y, but a space between the words prevents the change:
// しんまち is Shimmachi, しん まち is Shin Machi. っ doubles the next consonant, except before ch, where it
// is t, as in Itchome. A word after a space starts with a capital, one after a hyphen does not.
TEST(Romaji, WritesKanaAsRoadSignsDo) {
    const struct {
        QString kana;
        QString romaji;
    } cases[] = {
        {u"しみん びょういん-まえ"_qs, u"Shimin Byoin-mae"_qs},
        {u"ほしみだい いっちょうめ"_qs, u"Hoshimidai Itchome"_qs},
        {u"トウキョウ"_qs, u"Tokyo"_qs},
        {u"おおさわ"_qs, u"Osawa"_qs},
        {u"ゆうき"_qs, u"Yuki"_qs},
        {u"じゅうじ"_qs, u"Juji"_qs},
        {u"しんおおくぼ"_qs, u"Shin'okubo"_qs},
        {u"しんやま"_qs, u"Shin'yama"_qs},
        {u"しんばし"_qs, u"Shimbashi"_qs},
        {u"にほんばし"_qs, u"Nihombashi"_qs},
        {u"なんば"_qs, u"Namba"_qs},
        {u"しんまち"_qs, u"Shimmachi"_qs},
        {u"かんだ"_qs, u"Kanda"_qs},
        {u"しん まち"_qs, u"Shin Machi"_qs},
        {u"はっとり"_qs, u"Hattori"_qs},
        {u"いっちょうめ"_qs, u"Itchome"_qs},
        {u"ろっぽんぎ"_qs, u"Roppongi"_qs},
        {u"ちゅうおう こうえん"_qs, u"Chuo Koen"_qs},
        {u"シーサイド"_qs, u"Shisaido"_qs},
        {u"えいぎょうしょ"_qs, u"Eigyosho"_qs},
        {u"ふじみ-ちょう"_qs, u"Fujimi-cho"_qs},
        {u"ABC"_qs, u"ABC"_qs},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Romaji::FromKana(row.kana), row.romaji) << row.kana.toStdString();
}

}  // namespace
