/*
 * Checks that text is turned into katakana the Japanese eSpeak NG voice can read without switching
 * to English. One parameterised suite tests the reading of numbers alone. The other sends whole
 * texts through SpokenText::Pieces and then asks eSpeak NG for the phonemes of the result. The
 * dictionary reader and the voice are set up once for that second suite and shared by its cases.
 */
#include <gtest/gtest.h>

#include <espeak-ng/speak_lib.h>

#include "sound/EspeakSynth.h"
#include "sound/KanaReader.h"
#include "sound/SpeakableKana.h"
#include "sound/SpeechResources.h"
#include "sound/SpokenText.h"

// QString lives in the global namespace, so its printer does too; failures then show the kana as
// text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

// The name becomes part of the test's name, for which GoogleTest accepts only ASCII letters,
// digits and underscores.
struct NumberCase {
    const char* name;
    const char* digits;
    QString reading;
};

// Without a printer GoogleTest would dump the raw bytes of the struct as the parameter's value.
void PrintTo(const NumberCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class NumberReading : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberReading, ReadsAsAJapaneseNumber) {
    EXPECT_EQ(SpeakableKana::NumberReading(QString::fromLatin1(GetParam().digits)),
              GetParam().reading);
}

// The rows cover the irregular places: the sound changes in 300, 600 and 8000, no "イチ" before "セン"
// in 1500 but one before "マン" in 10000, and zeros inside a number passed over, as in 23004. A
// leading zero makes the digits a code read one by one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReading,
    testing::Values(
        NumberCase{"Zero", "0", QStringLiteral("ゼロ")},
        NumberCase{"Twelve", "12", QStringLiteral("ジュウニ")},
        NumberCase{"SoundChangesOfHundreds", "368", QStringLiteral("サンビャクロクジュウハチ")},
        NumberCase{"SixHundredAndEightHundred", "608", QStringLiteral("ロッピャクハチ")},
        NumberCase{"ThousandsWithoutOne", "1500", QStringLiteral("センゴヒャク")},
        NumberCase{"EightThousand", "8000", QStringLiteral("ハッセン")},
        NumberCase{"TenThousandKeepsOne", "10000", QStringLiteral("イチマン")},
        NumberCase{"Mixed", "23004", QStringLiteral("ニマンサンゼンヨン")},
        NumberCase{"HundredMillion", "100000000", QStringLiteral("イチオク")},
        NumberCase{"LeadingZeroIsACode", "012", QStringLiteral("ゼロイチニ")}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    QString text;
    QString kana;
};

void PrintTo(const TextCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// What reaches the synthesiser for a text, through the dictionary as the engine reads it.
class SpeakableText : public testing::TestWithParam<TextCase> {
  protected:
    // Neither failure stops the suite here. Each case asserts on the reader and the voice before
    // using them, so a missing resource shows as a plain test failure.
    static void SetUpTestSuite() {
        reader = KanaReader::Open(SpeechResources().dictionaryFolder).release();
        voiceFound = EspeakSynth::SelectVoice(SpeechResources().voice);
    }
    static void TearDownTestSuite() {
        delete reader;
        reader = nullptr;
    }

    // The phonemes eSpeak NG would speak; a language switch shows as "(en)".
    static QByteArray Phonemes(const QString& kana) {
        // The bytes must outlive the loop, because position points into them. eSpeak NG handles
        // one clause a call, moves position past it and sets it to null at the end of the text, so
        // a single call would miss whatever follows the first pause.
        const QByteArray text = kana.toUtf8();
        const void* position = text.constData();
        QByteArray phonemes;
        while (position)
            phonemes += espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
        return phonemes;
    }

    static inline KanaReader* reader = nullptr;
    static inline bool voiceFound = false;
};

TEST_P(SpeakableText, IsKanaTheJapaneseVoiceReadsWhole) {
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(voiceFound);
    QString kana;
    // The tables are empty, so every reading comes from the dictionary and the rules for kana,
    // with no user or bus readings. The pieces are joined because a case states the kana of the
    // whole text.
    for (const SpeechPiece& piece : SpokenText::Pieces(*reader, {}, GetParam().text))
        kana += piece.text;
    EXPECT_EQ(kana, GetParam().kana);
    // The phonemes are taken from the kana actually produced, so this check says something even
    // when the comparison above has failed.
    const QByteArray phonemes = Phonemes(kana);
    EXPECT_FALSE(phonemes.contains("(en)")) << phonemes.constData();
}

// Full-width letters and digits must read like plain ones. Symbols, a kanji without a reading and
// a long vowel mark with nothing before it are dropped, while the words around them stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakableText,
    testing::Values(
        TextCase{"SmallKeInAName", QStringLiteral("南ヶ丘"), QStringLiteral("ミナミガオカ")},
        TextCase{"SmallKa", QStringLiteral("三ヵ所"), QStringLiteral("サンカショ")},
        TextCase{"LatinLetters", QStringLiteral("ABCバス"), QStringLiteral("エービーシーバス")},
        TextCase{"FullWidthLetters", QStringLiteral("ＸＹＺ方面"),
                 QStringLiteral("エックスワイゼットホーメン")},
        TextCase{"DigitsAsANumber", QStringLiteral("12番"), QStringLiteral("ジュウニバン")},
        TextCase{"FullWidthDigits", QStringLiteral("１０００円"), QStringLiteral("センエン")},
        TextCase{"PausesKept", QStringLiteral("次は、市役所前です。"),
                 QStringLiteral("ツギワ、シヤクショマエデス。")},
        TextCase{"UnknownKanjiLeftOut", QStringLiteral("次は\u9F98です"),
                 QStringLiteral("ツギワデス")},
        TextCase{"SymbolsLeftOut", QStringLiteral("（駅）〜♪"), QStringLiteral("エキ")},
        TextCase{"LoneLongVowelMarkLeftOut", QStringLiteral("ーバス"), QStringLiteral("バス")}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
