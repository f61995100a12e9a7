#include <gtest/gtest.h>

#include <espeak-ng/speak_lib.h>

#include "sound/EspeakSynth.h"
#include "sound/SpeechResources.h"

namespace {

// The phonemes eSpeak NG makes of `text` in the voice selected; a switch to another
// language's rules shows as its name in brackets, "(en)".
QByteArray Phonemes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const void* position = utf8.constData();
    QByteArray phonemes;
    while (position)
        phonemes += espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
    return phonemes;
}

// Each language's voice says the sentences the import writes in its own sounds: eSpeak NG's
// "cmn" voice reads the pinyin it makes of Han characters with English rules (下 as "z aI @
// four"), which its "cmn-latn-pinyin" voice does not.
TEST(LanguageVoices, SpeakTheirSentencesWithoutSwitchingToAnotherLanguage) {
    const SpeechResources resources;
    const struct {
        QByteArray voice;
        QString sentence;
        QByteArray phonemes;
    } cases[] = {
        {resources.chineseVoice, u"下一站是 市民医院前。"_qs,
         "S;'iA51_| j'i55_| ts.'a51n_| s.'i.51_|"},
        {resources.koreanVoice, u"다음 정류장은 시민병원앞입니다."_qs, "da'u-m tS;'@N*judZ;,aNu-n"},
        {resources.englishVoice, u"The next stop is Chūō Itchōme."_qs, "D@ n'Ekst st'0p Iz"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.voice.toStdString());
        ASSERT_TRUE(EspeakSynth::SelectVoice(row.voice));
        const QByteArray phonemes = Phonemes(row.sentence);
        EXPECT_FALSE(phonemes.contains('(')) << phonemes.toStdString();
        EXPECT_TRUE(phonemes.startsWith(row.phonemes)) << phonemes.toStdString();
    }
    EXPECT_TRUE(EspeakSynth::SelectVoice(resources.voice));
}

}  // namespace
