#include <gtest/gtest.h>

#include "announce/ReadingDictionary.h"
#include "announce/SentenceSplit.h"
#include "sound/KanaReader.h"
#include "sound/LongVowels.h"
#include "sound/ReadingStep.h"
#include "sound/SpeechResources.h"
#include "sound/SpokenText.h"

namespace {

using SentenceSplit::Sentence;
constexpr SpeechLanguage Ja = SpeechLanguage::Japanese;
constexpr SpeechLanguage En = SpeechLanguage::English;
constexpr SpeechLanguage Zh = SpeechLanguage::Chinese;
constexpr SpeechLanguage Ko = SpeechLanguage::Korean;

TEST(SentenceSplit, CutsAtSentenceEndsAndLineEndsAndGivesLatinToEnglish) {
    const struct {
        QString text;
        std::vector<Sentence> sentences;
    } cases[] = {
        {u"次は、市民病院前です。The next stop is Shimin Byoin-mae."_qs,
         {{u"次は、市民病院前です。"_qs, Ja}, {u"The next stop is Shimin Byoin-mae."_qs, En}}},
        {u"止まります！お待ちください？はい"_qs,
         {{u"止まります！"_qs, Ja}, {u"お待ちください？"_qs, Ja}, {u"はい"_qs, Ja}}},
        {u"一行目\r\n二行目\n\n"_qs, {{u"一行目"_qs, Ja}, {u"二行目"_qs, Ja}}},
        // A decimal point is no full stop; a reading is never cut.
        {u"運賃は2.5倍です. Fare 2.5 times!"_qs,
         {{u"運賃は2.5倍です."_qs, Ja}, {u" Fare 2.5 times!"_qs, En}}},
        {u"東町《ひが。しまち》です"_qs, {{u"東町《ひが。しまち》です"_qs, Ja}}},
        // Latin letters in a Japanese sentence are read by their Japanese names.
        {u"ABCバスです。"_qs, {{u"ABCバスです。"_qs, Ja}}},
        // No word of two letters, or letters beyond Latin: Japanese. Accents and macrons,
        // precomposed or combining, are Latin.
        {u"A 1."_qs, {{u"A 1."_qs, Ja}}},
        {u"Café."_qs, {{u"Café."_qs, En}}},
        {u"The next stop is Chūō Itchōme."_qs, {{u"The next stop is Chūō Itchōme."_qs, En}}},
        {u"Cafe\u0301 Ho\u0304."_qs, {{u"Cafe\u0301 Ho\u0304."_qs, En}}},
        {u"ＡＢＣ."_qs, {{u"ＡＢＣ."_qs, Ja}}},
        {u"Αθήνα."_qs, {{u"Αθήνα."_qs, Ja}}},
        {u"No. 5"_qs, {{u"No."_qs, En}, {u" 5"_qs, Ja}}},
        {u"  \n "_qs, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(SentenceSplit::Split(row.text), row.sentences);
    }
}

TEST(SentenceSplit, HangulIsKoreanAndAMarkNamesTheLanguageOfHanCharacters) {
    const struct {
        QString text;
        std::vector<Sentence> sentences;
    } cases[] = {
        // The four parts of an entry, each to its voice; the mark is never part of the text.
        {u"次は、中央一丁目です。The next stop is Chuo 1-chome.[zh]下一站是 中央一丁目。"
         u"다음 정류장은 주오 1초메입니다."_qs,
         {{u"次は、中央一丁目です。"_qs, Ja},
          {u"The next stop is Chuo 1-chome."_qs, En},
          {u"下一站是 中央一丁目。"_qs, Zh},
          {u"다음 정류장은 주오 1초메입니다."_qs, Ko}}},
        // Han characters alone are Japanese without a mark; Hangul wins over Han and kana.
        {u"中央一丁目。"_qs, {{u"中央一丁目。"_qs, Ja}}},
        {u"다음은 中央 です。"_qs, {{u"다음은 中央 です。"_qs, Ko}}},
        // A mark after spaces, in either case, and one that overrides the script.
        {u"  [ZH]終点站 中央。[ko]Seoul.[ja]ABC."_qs,
         {{u"  終点站 中央。"_qs, Zh}, {u"Seoul."_qs, Ko}, {u"ABC."_qs, Ja}}},
        // An unknown code, or brackets elsewhere, is text; a mark alone is no sentence.
        {u"[fr]中央。中央[zh]。[zh]。"_qs,
         {{u"[fr]中央。"_qs, Ja}, {u"中央[zh]。"_qs, Ja}, {u"。"_qs, Zh}}},
        {u"[zh]"_qs, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(SentenceSplit::Split(row.text), row.sentences);
    }
}

TEST(SentenceSplit, ThePiecesOfALongMarkedSentenceKeepItsLanguage) {
    const std::vector<Sentence> pieces =
        SentenceSplit::Split(u"[zh]"_qs + QString(300, u'中') + u"。中央。"_qs);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, QString(SentenceSplit::PieceLength - 4, u'中'));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(pieces[i].language, Zh) << i;
    EXPECT_EQ(pieces[3], (Sentence{u"中央。"_qs, Ja}));
}

// A clause is 51 characters, so five and a full stop make 256. Two clauses (102) fit in a piece
// and a third (153) would not, which gives pieces of 102, 102 and 52. Without commas the cut falls
// exactly at PieceLength. The counts expected here hold only while PieceLength lies between 102
// and 149.
TEST(SentenceSplit, CutsALongSentenceAfterACommaOrAtThePieceLength) {
    const QString clause = QString(50, u'あ') + u'、';
    const std::vector<Sentence> byCommas = SentenceSplit::Split(clause.repeated(5) + u'。');
    ASSERT_EQ(byCommas.size(), 3u);
    EXPECT_EQ(byCommas[0].text, clause.repeated(2));
    EXPECT_EQ(byCommas[2].text, clause + u'。');
    const std::vector<Sentence> hard = SentenceSplit::Split(QString(300, u'あ'));
    ASSERT_EQ(hard.size(), 3u);
    EXPECT_EQ(hard[0].text.size(), SentenceSplit::PieceLength);
    EXPECT_EQ(hard[2].text.size(), 300 - 2 * SentenceSplit::PieceLength);
    // An emoji's two halves stay together.
    const QString pairs = QString(SentenceSplit::PieceLength - 1, u'あ') + u"😀😀"_qs;
    // Each emoji takes two UTF-16 units, so a cut at PieceLength would fall between the halves of
    // the first one. The piece therefore ends one unit early.
    EXPECT_EQ(SentenceSplit::Split(pairs)[0].text.size(), SentenceSplit::PieceLength - 1);
}

using Parts = std::vector<ReadingStep::Part>;

}  // namespace

namespace ReadingStep {
// GoogleTest finds PrintTo by argument-dependent lookup, so each printer has to stand in the
// namespace of the type it prints.
void PrintTo(const Part& part, std::ostream* out) {
    *out << part.text.toStdString() << "《" << part.kana.toStdString() << "》"
         << (part.suffix ? "suffix" : "");
}
}  // namespace ReadingStep

void PrintTo(const SpeechPiece& piece, std::ostream* out) {
    *out << SpeechLanguageCode(piece.language).toStdString() << ":" << piece.text.toStdString();
}

namespace SentenceSplit {
void PrintTo(const Sentence& sentence, std::ostream* out) {
    *out << SpeechLanguageCode(sentence.language).toStdString() << ":"
         << sentence.text.toStdString();
}
}  // namespace SentenceSplit

namespace {

TEST(ReadingStep, WrittenReadingsThenUserReadingsThenVocabulary) {
    const ReadingStep::Tables tables{
        ReadingStep::Table(
            {{u"本町"_qs, u"ほんちょう"_qs, false}, {u"本町一"_qs, u"ほんまちいち"_qs, false}}),
        ReadingStep::Table({{u"次は"_qs, u"つぎわ"_qs, false},
                            {u"一丁目"_qs, u"いっちょうめ"_qs, false},
                            {u"1丁目"_qs, u"いっちょうめ"_qs, false},
                            {u"午前"_qs, u"ごぜん"_qs, false},
                            {u"行き"_qs, u"ゆき"_qs, true},
                            {u"前"_qs, u"まえ"_qs, true}})};
    const struct {
        QString text;
        Parts parts;
    } cases[] = {
        {u"次は、本町です"_qs,
         {{u"次は"_qs, u"つぎわ"_qs, false, true},
          {u"、"_qs, {}},
          {u"本町"_qs, u"ほんちょう"_qs},
          {u"です"_qs, {}}}},
        // The user's table is matched before the vocabulary, longest first.
        {u"本町一丁目"_qs, {{u"本町一"_qs, u"ほんまちいち"_qs}, {u"丁目"_qs, {}}}},
        // Full-width digits are made plain before matching.
        {u"東１丁目"_qs, {{u"東"_qs, {}}, {u"1丁目"_qs, u"いっちょうめ"_qs, false, true}}},
        // A written reading comes first of all, and a name it reads takes a suffix.
        {u"｜本町《もとまち》前"_qs,
         {{u"本町"_qs, u"もとまち"_qs}, {u"前"_qs, u"まえ"_qs, true, true}}},
        // A suffix only after a name and before anything but a kanji.
        {u"駅前行きです"_qs,
         {{u"駅前"_qs, {}}, {u"行き"_qs, u"ゆき"_qs, true, true}, {u"です"_qs, {}}}},
        {u"前です"_qs, {{u"前です"_qs, {}}}},
        {u"この前"_qs, {{u"この前"_qs, {}}}},
        {u"午前です"_qs, {{u"午前"_qs, u"ごぜん"_qs, false, true}, {u"です"_qs, {}}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ReadingStep::Parts(row.text, tables), row.parts);
    }
}

class SpokenPieces : public testing::Test {
  protected:
    // Opened once for the suite instead of for each test. The raw pointer owns the reader until
    // TearDownTestSuite deletes it; tests check it for null first, because pieces() dereferences
    // it.
    static void SetUpTestSuite() {
        reader = KanaReader::Open(SpeechResources().dictionaryFolder).release();
    }
    static void TearDownTestSuite() { delete reader; }

    // Builds the tables anew for each call, with the user's readings ahead of the bus vocabulary,
    // so one test can compare the same text with and without them.
    std::vector<SpeechPiece> pieces(const QString& text,
                                    const std::vector<KnownReading>& user = {}) const {
        const ReadingStep::Tables tables{ReadingStep::Table(user),
                                         ReadingStep::Table(ReadingDictionary::BusVocabulary())};
        return SpokenText::Pieces(*reader, tables, text);
    }

    static inline KanaReader* reader = nullptr;
};

TEST_F(SpokenPieces, EachSentenceGoesToItsVoiceAsKanaOrAsWritten) {
    ASSERT_NE(reader, nullptr);
    const struct {
        QString text;
        std::vector<SpeechPiece> pieces;
    } cases[] = {
        {u"次は、本町一丁目です。お降りの方はお知らせください。"_qs,
         {{Ja, u"ツギワ、ホンマチイッチョーメデス。"_qs},
          {Ja, u"オーリノカタワオシラセクダサイ。"_qs}}},
        {u"次は、市民病院前です。The next stop is Shimin Byoin-mae."_qs,
         {{Ja, u"ツギワ、シミンビョーインマエデス。"_qs},
          {En, u"The next stop is Shimin Byoin-mae."_qs}}},
        {u"ABCバス\nThank you."_qs, {{Ja, u"エービーシーバス"_qs}, {En, u"Thank you."_qs}}},
        {u"次は、東町《ひがしまち》です。"_qs, {{Ja, u"ツギワ、ヒガシマチデス。"_qs}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(pieces(row.text), row.pieces);
    }
}

TEST_F(SpokenPieces, AUserReadingFixesANameTheDictionaryMisreads) {
    ASSERT_NE(reader, nullptr);
    const QString text = u"次は、東町です。"_qs;
    // Without a user reading the dictionary decides, and this line pins down its misreading. If
    // another dictionary reads the name differently, this expectation changes but the next one
    // should hold.
    EXPECT_EQ(pieces(text), (std::vector<SpeechPiece>{{Ja, u"ツギワ、アズママチデス。"_qs}}));
    EXPECT_EQ(pieces(text, {{u"東町"_qs, u"ひがしまち"_qs, false}}),
              (std::vector<SpeechPiece>{{Ja, u"ツギワ、ヒガシマチデス。"_qs}}));
}

TEST(LongVowels, AreWrittenAsTheVoiceLengthensThem) {
    const struct {
        QString kana;
        QString marked;
    } cases[] = {
        {u"いっちょうめ"_qs, u"イッチョーメ"_qs},
        {u"えいぎょうしょ"_qs, u"エーギョーショ"_qs},
        {u"しゅうてん"_qs, u"シューテン"_qs},
        {u"こうしゃ"_qs, u"コーシャ"_qs},
        {u"りょうがえ"_qs, u"リョーガエ"_qs},
        {u"ごじょうしゃ"_qs, u"ゴジョーシャ"_qs},
        {u"とうげした"_qs, u"トーゲシタ"_qs},
        {u"おおどおり"_qs, u"オードーリ"_qs},
        // Only the vowel that lengthens the one before it; one after a ー is a vowel of its own.
        {u"おおうち"_qs, u"オーウチ"_qs},
        {u"ちゅうい"_qs, u"チューイ"_qs},
        {u"けいい"_qs, u"ケーイ"_qs},
        {u"かあさん"_qs, u"カアサン"_qs},
        {u"いう"_qs, u"イウ"_qs},
        {u"あおい"_qs, u"アオイ"_qs},
        {u"ホシミダイ"_qs, u"ホシミダイ"_qs},
        {u"ABCとう"_qs, u"ABCトー"_qs},
    };
    for (const auto& row : cases)
        EXPECT_EQ(LongVowels::Marked(row.kana), row.marked) << row.kana.toStdString();
}

TEST_F(SpokenPieces, ReadingsReachTheVoiceWithTheLongVowelsItSays) {
    ASSERT_NE(reader, nullptr);
    const std::vector<KnownReading> user = {{u"峠下"_qs, u"とうげした"_qs},
                                            {u"塩浦"_qs, u"しおうら"_qs}};
    const struct {
        QString text;
        QString kana;
    } cases[] = {
        // The program's vocabulary, the user's readings and readings in the text alike.
        {u"次は、中央一丁目です。"_qs, u"ツギワ、チューオーイッチョーメデス。"_qs},
        {u"終点、星見台営業所です。"_qs, u"シューテン、ホシミダイエーギョーショデス。"_qs},
        {u"両替は、降車口で。"_qs, u"リョーガエワ、コーシャグチデ。"_qs},
        {u"ご乗車ありがとうございます。"_qs, u"ゴジョーシャアリガトーゴザイマス。"_qs},
        {u"峠下"_qs, u"トーゲシタ"_qs},
        {u"大内《おおうち》"_qs, u"オーウチ"_qs},
        // Where the dictionary reads the written form so too, it says where its words meet.
        {u"塩浦"_qs, u"シオウラ"_qs},
        // The dictionary's エイ, and a loanword in katakana as written.
        {u"経由"_qs, u"ケーユ"_qs},
        {u"先生"_qs, u"センセー"_qs},
        {u"スペイン"_qs, u"スペイン"_qs},
        {u"メインストリート"_qs, u"メインストリート"_qs},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(pieces(row.text, user), (std::vector<SpeechPiece>{{Ja, row.kana}}));
    }
}

TEST_F(SpokenPieces, NumbersBeforeCountersTakeTheirSoundChanges) {
    ASSERT_NE(reader, nullptr);
    const struct {
        QString text;
        QString kana;
    } cases[] = {
        {u"西11丁目"_qs, u"ニシジューイッチョーメ"_qs},
        {u"12丁目"_qs, u"ジューニチョーメ"_qs},
        {u"21丁目"_qs, u"ニジューイッチョーメ"_qs},
        {u"20丁目"_qs, u"ニジュッチョーメ"_qs},
        {u"８丁目"_qs, u"ハッチョーメ"_qs},
        {u"3丁目"_qs, u"サンチョーメ"_qs},
        {u"1分"_qs, u"イップン"_qs},
        {u"3分"_qs, u"サンプン"_qs},
        {u"10分"_qs, u"ジュップン"_qs},
        {u"2分"_qs, u"ニフン"_qs},
        {u"4時"_qs, u"ヨジ"_qs},
        {u"9時"_qs, u"クジ"_qs},
        {u"14時"_qs, u"ジューヨジ"_qs},
        {u"4時間"_qs, u"ヨジカン"_qs},
        {u"4円"_qs, u"ヨエン"_qs},
        // A decimal number is read as written.
        {u"2.5分"_qs, u"ニテンゴフン"_qs},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(pieces(row.text), (std::vector<SpeechPiece>{{Ja, row.kana}}));
    }
}

TEST_F(SpokenPieces, TheVocabularyGivesWayToTheDictionarysReadingOfAWholeWord) {
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(pieces(u"次は、東中学校前です。"_qs),
              (std::vector<SpeechPiece>{{Ja, u"ツギワ、ヒガシチューガッコーマエデス。"_qs}}));
    // Still a suffix of the name in romaji.
    const ReadingStep::Tables tables{{}, ReadingStep::Table(ReadingDictionary::BusVocabulary())};
    const std::vector<SpokenWord> words = SpokenText::Words(*reader, tables, u"東中学校前"_qs);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.back().text, u"前"_qs);
    EXPECT_TRUE(words.back().suffix);
    // Where the vocabulary reads a word the dictionary reads otherwise, it still counts.
    EXPECT_EQ(pieces(u"駅前行き"_qs), (std::vector<SpeechPiece>{{Ja, u"エキマエユキ"_qs}}));
}

TEST_F(SpokenPieces, VariantKanjiAreReadAsTheirStandardFormsAndWhatIsLeftOutIsUnknown) {
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(pieces(u"𠮷野町"_qs), (std::vector<SpeechPiece>{{Ja, u"ヨシノマチ"_qs}}));
    EXPECT_EQ(pieces(u"髙島屋前"_qs), (std::vector<SpeechPiece>{{Ja, u"タカシマヤマエ"_qs}}));
    EXPECT_EQ(pieces(u"山﨑"_qs), pieces(u"山崎"_qs));
    // A user's reading of the variant form holds.
    EXPECT_EQ(pieces(u"髙田"_qs, {{u"髙田"_qs, u"こうだ"_qs}}),
              (std::vector<SpeechPiece>{{Ja, u"コーダ"_qs}}));
    const ReadingStep::Tables tables{{}, ReadingStep::Table(ReadingDictionary::BusVocabulary())};
    QStringList unknown;
    for (const SpokenWord& word : SpokenText::Words(*reader, tables, u"次は𩸽野です"_qs)) {
        if (!word.known)
            unknown << word.text;
    }
    EXPECT_EQ(unknown, QStringList{u"𩸽"_qs});
    // A lone surrogate, which the dictionary's words cannot be placed around, is left out.
    EXPECT_EQ(pieces(u"次は"_qs + QChar(0xD842) + u"駅前です"_qs),
              (std::vector<SpeechPiece>{{Ja, u"ツギワエキマエデス"_qs}}));
}

}  // namespace
