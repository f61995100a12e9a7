/*
 * Scores how a table of bus phrases is read aloud against the kana written beside each phrase.
 * Each phrase is read in two ways: by joining the pronunciations of a KanaReader's words, and by
 * SpokenText::Pieces with the bus vocabulary added. The first test folds the results with Heard
 * and compares kana, for two dictionaries side by side. The second sends the right,
 * dictionary-only and full readings through eSpeak NG in one run and compares its phonemes. Both
 * tests need the IPA dictionary in its folder and at least 60 phrases.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

#include "announce/ReadingDictionary.h"
#include "host/CsvReader.h"
#include "sound/KanaReader.h"
#include "sound/ReadingStep.h"
#include "sound/SpeakableKana.h"
#include "sound/SpokenText.h"

namespace {

const QString IpaFolder = QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");
const QString UniDicFolder = QStringLiteral("/var/lib/mecab/dic/unidic");

struct Phrase {
    QString text;
    QString kana;
};

// Rows that start with # or have other than two fields are passed over. A table that cannot be
// opened gives no phrases, which the tests catch with their check for at least 60, so they cannot
// pass on nothing.
std::vector<Phrase> Phrases() {
    QFile file(QStringLiteral(FAREBOARD_PHRASE_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Phrase> phrases;
    for (const Csv::Row& row : Csv::Parse(file.readAll()).rows) {
        if (row.fields.size() == 2 && !row.fields[0].startsWith('#'))
            phrases.push_back({QString::fromUtf8(row.fields[0]), QString::fromUtf8(row.fields[1])});
    }
    return phrases;
}

// The voice says a long vowel written ー, ウ or オ after an o, or イ after an e, alike, and
// ヲ, ヅ, ヂ as オ, ズ, ジ.
QString Heard(const QString& kana) {
    QString katakana = SpeakableKana::From(kana);
    katakana.replace(u'ヲ', u'オ').replace(u'ヅ', u'ズ').replace(u'ヂ', u'ジ');
    // Lengthening is dropped, not rewritten, so spellings that sound alike end up equal: トウキョウ and
    // トーキョー both become トキョ. A dropped character leaves `vowel` as it was, and a small ョ counts as
    // an o, which is why the ウ of キョウ goes. The result is for comparing only.
    QString heard;
    const auto vowelOf = [](QChar c) -> QChar {
        static const QString rows[] = {QStringLiteral("アカガサザタダナハバパマヤャラワァ"),
                                       QStringLiteral("イキギシジチヂニヒビピミリィ"),
                                       QStringLiteral("ウクグスズツヅヌフブプムユュルゥ"),
                                       QStringLiteral("エケゲセゼテデネヘベペメレェ"),
                                       QStringLiteral("オコゴソゾトドノホボポモヨョロヲォ")};
        for (int row = 0; row < 5; ++row) {
            if (rows[row].contains(c))
                return QStringLiteral("aiueo")[row];
        }
        return {};
    };
    QChar vowel;
    for (const QChar c : katakana) {
        const bool longO = (vowel == u'o' || vowel == u'u') && (c == u'ウ' || c == u'ー');
        const bool doubleO = vowel == u'o' && c == u'オ';
        const bool longE = vowel == u'e' && (c == u'イ' || c == u'ー');
        if (longO || doubleO || longE || c == u'ー')
            continue;
        heard += c;
        if (const QChar v = vowelOf(c); !v.isNull())
            vowel = v;
    }
    return heard;
}

struct Score {
    int dictionaryAlone = 0;
    int withReadings = 0;
    QStringList misread;
};

Score Measure(const KanaReader& reader, const std::vector<Phrase>& phrases) {
    // The user's table, the first of the two, stays empty, so the gain over the dictionary comes
    // from the program's own vocabulary and steps.
    const ReadingStep::Tables tables{{}, ReadingStep::Table(ReadingDictionary::BusVocabulary())};
    Score score;
    for (const Phrase& phrase : phrases) {
        const QString right = Heard(phrase.kana);
        QString dictionaryKana;
        // Asking the reader directly goes round SpokenText, so the text is normalised here;
        // full-width １ becomes 1, for instance.
        for (const KanaReader::Word& word :
             reader.words(phrase.text.normalized(QString::NormalizationForm_KC)))
            dictionaryKana += word.pronunciation;
        const QString alone = Heard(dictionaryKana);
        QString spoken;
        for (const SpeechPiece& piece : SpokenText::Pieces(reader, tables, phrase.text))
            spoken += piece.text;
        // A comparison adds 1 when it holds and 0 when not. Both sides go through Heard, so a
        // different spelling of the same long vowel is no miss.
        score.dictionaryAlone += alone == right;
        score.withReadings += Heard(spoken) == right;
        if (Heard(spoken) != right)
            score.misread << phrase.text + QStringLiteral(" → ") + spoken;
    }
    return score;
}

TEST(PhraseTable, TheDictionaryKeptReadsMoreRightAndTheBusWordsAllRight) {
    const std::vector<Phrase> phrases = Phrases();
    ASSERT_GE(phrases.size(), 60u);
    const auto ipa = KanaReader::Open(IpaFolder);
    const auto uniDic = KanaReader::Open(UniDicFolder);
    // Measure takes the readers by reference, so a dictionary that did not open has to end the
    // test here.
    ASSERT_NE(ipa, nullptr);
    ASSERT_NE(uniDic, nullptr);
    const Score ipaScore = Measure(*ipa, phrases);
    const Score uniDicScore = Measure(*uniDic, phrases);
    std::printf(
        "of %zu phrases: IPA %d alone, %d with the readings; UniDic %d alone, %d with "
        "the readings\n",
        phrases.size(), ipaScore.dictionaryAlone, ipaScore.withReadings,
        uniDicScore.dictionaryAlone, uniDicScore.withReadings);
    for (const QString& line : ipaScore.misread)
        std::printf("  IPA misreads %s\n", qUtf8Printable(line));
    for (const QString& line : uniDicScore.misread)
        std::printf("  UniDic misreads %s\n", qUtf8Printable(line));
    EXPECT_GE(ipaScore.withReadings, uniDicScore.withReadings);
    // The readings set right much of what the dictionary alone gets wrong; what is left are
    // names whose reading depends on the town, for readings.csv.
    EXPECT_GT(ipaScore.withReadings, ipaScore.dictionaryAlone);
    // Whole numbers keep the 90 percent limit exact: 60 phrases need 54 right (5400 against 5400),
    // 61 need 55 (5500 against 5490).
    EXPECT_GE(ipaScore.withReadings * 100, int(phrases.size()) * 90);
}

// eSpeak NG's phonemes of each text, as `espeak-ng -v ja -x -q` writes them; nothing when the
// program is not installed. The texts go in one run, a paragraph each: it writes a clause a
// line and an empty line after each paragraph.
std::optional<QStringList> Phonemes(const QStringList& texts) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (program.isEmpty())
        return std::nullopt;
    QProcess espeak;
    espeak.start(program, {QStringLiteral("-v"), QStringLiteral("ja"), QStringLiteral("-x"),
                           QStringLiteral("-q")});
    espeak.write(texts.join(QStringLiteral("\n\n")).toUtf8() + "\n");
    // End of input tells the program that no more text comes; with the channel open it would go on
    // waiting and the wait below would run out.
    espeak.closeWriteChannel();
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has one to
    // return.
    EXPECT_TRUE(espeak.waitForFinished(60000)) << "espeak-ng did not finish";
    EXPECT_EQ(espeak.exitCode(), 0);
    // The last element is the paragraph being filled. An empty line opens a new one only when the
    // last has text, so empty lines in a row count once: the lines a, b, empty, c give "a b" and
    // "c".
    QStringList phonemes(1);
    for (const QString& line : QString::fromUtf8(espeak.readAllStandardOutput()).split(u'\n')) {
        if (line.trimmed().isEmpty()) {
            if (!phonemes.back().isEmpty())
                phonemes.append(QString());
        } else {
            phonemes.back() +=
                (phonemes.back().isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    // The empty line after the final paragraph has opened an element that nothing filled.
    if (phonemes.back().isEmpty())
        phonemes.removeLast();
    return phonemes;
}

TEST(PhraseTable, TheVoiceSaysTheBusWordsAsThePhrasesAreSaid) {
    const std::vector<Phrase> phrases = Phrases();
    ASSERT_GE(phrases.size(), 60u);
    const auto ipa = KanaReader::Open(IpaFolder);
    ASSERT_NE(ipa, nullptr);
    const ReadingStep::Tables tables{{}, ReadingStep::Table(ReadingDictionary::BusVocabulary())};
    // What is said rightly, what the dictionary alone gives the voice and what the program does.
    QStringList texts;
    for (const Phrase& phrase : phrases) {
        QString dictionaryKana;
        for (const KanaReader::Word& word :
             ipa->words(phrase.text.normalized(QString::NormalizationForm_KC)))
            dictionaryKana += word.pronunciation;
        QString spoken;
        for (const SpeechPiece& piece : SpokenText::Pieces(*ipa, tables, phrase.text))
            spoken += piece.text;
        // Three texts a phrase, in this fixed order; the scoring loop below finds them by position
        // alone.
        texts << SpeakableKana::From(phrase.kana) << SpeakableKana::From(dictionaryKana) << spoken;
    }
    const std::optional<QStringList> phonemes = Phonemes(texts);
    if (!phonemes)
        GTEST_SKIP() << "espeak-ng is not installed (scripts/deps installs it): the phonemes "
                        "the voice makes of the phrases are not scored";
    // A text for which the program wrote nothing would shift the phonemes after it onto the wrong
    // phrases, so the counts must agree before any are compared.
    ASSERT_EQ(phonemes->size(), texts.size());
    int alone = 0, withReadings = 0;
    // `i` stands at the right reading of a triple, with the dictionary's at i + 1 and the
    // program's at i + 2; i = 6 belongs to phrase 2.
    for (qsizetype i = 0; i < texts.size(); i += 3) {
        const QString& right = (*phonemes)[i];
        alone += (*phonemes)[i + 1] == right;
        withReadings += (*phonemes)[i + 2] == right;
        if ((*phonemes)[i + 2] != right)
            std::printf("  said %s as %s [%s], not [%s]\n",
                        qUtf8Printable(phrases[size_t(i / 3)].text), qUtf8Printable(texts[i + 2]),
                        qUtf8Printable((*phonemes)[i + 2]), qUtf8Printable(right));
    }
    std::printf(
        "of %zu phrases, eSpeak NG says %d right from the IPA dictionary alone, %d with "
        "the readings\n",
        phrases.size(), alone, withReadings);
    EXPECT_GT(withReadings, alone);
    EXPECT_GE(withReadings * 100, int(phrases.size()) * 90);
}

}  // namespace
