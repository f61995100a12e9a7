/*
 * Checks the way from an announcement's text to the synthesiser, and the ReadingTool verbs that
 * show or prepare the same readings. The SentenceSpeech tests run a real JapaneseSpeechEngine on a
 * RecordingVoice, which takes its readings from the speech module but notes each text and its
 * voice instead of speaking. The engine is created by start, and spokenOf then speaks one entry
 * and returns what was recorded for it. The ReadingVerbs tests call the tool in this process, on
 * files in a temporary folder, and compare its exit code and output.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtEndian>
#include <mutex>

#include "WaitFor.h"
#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "faretool/ReadingTool.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/VoiceModules.h"

namespace {

constexpr SpeechLanguage Ja = SpeechLanguage::Japanese;
constexpr SpeechLanguage En = SpeechLanguage::English;

// Silence of `ms` milliseconds as a WAV image, 16-bit mono at 22050 Hz.
QByteArray Silence(int ms) {
    // Samples are counted whole before they are doubled into bytes, so the data never ends in half
    // a sample: 5 ms give 110 samples and 220 bytes.
    const QByteArray samples(qsizetype(ms) * 22050 / 1000 * 2, '\0');
    QByteArray wave("RIFF");
    // The argument's type sets how many bytes are written, so the casts in the calls below fix the
    // header's layout. WAV fields are little-endian whatever the machine.
    const auto append = [&](auto value) {
        const auto little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), sizeof little);
    };
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8
    // of the data chunk's header make 36, then the samples.
    append(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    append(quint32(16));
    append(quint16(1));
    append(quint16(1));
    append(quint32(22050));
    // Bytes a second: 22050 samples of 2 bytes. This and the block size of 2 below must change
    // together with the rate, channels or sample width.
    append(quint32(44100));
    append(quint16(2));
    append(quint16(16));
    wave.append("data");
    append(quint32(samples.size()));
    return wave + samples;
}

// The speech module's voice for the readings, and a synthesiser that records what it is
// handed and answers with silence.
class RecordingVoice : public SpeechVoice {
  public:
    struct Spoken {
        QByteArray voice;
        QString text;
        bool operator==(const Spoken&) const = default;
    };

    // `pieceMs` is the length of the silence each Speak returns, and so sets how long the engine
    // has something to play.
    RecordingVoice(std::unique_ptr<SpeechVoice> readings, int pieceMs)
        : m_readings(std::move(readings)), m_pieceMs(pieceMs) {}

    void SetReadings(const std::vector<KnownReading>& user,
                     const std::vector<KnownReading>& vocabulary) override {
        m_readings->SetReadings(user, vocabulary);
    }
    std::vector<SpeechPiece> Pieces(const QString& text) const override {
        return m_readings->Pieces(text);
    }
    std::vector<SpokenWord> Words(const QString& sentence) const override {
        return m_readings->Words(sentence);
    }
    // Accepts any voice, and the choice holds for the Speak calls that follow, where it is
    // recorded beside the text.
    bool SelectVoice(const QByteArray& voice) override {
        m_selected = voice;
        return true;
    }
    QByteArray Speak(const QString& text, const SpeechSettings&,
                     const std::function<bool()>&) override {
        const std::lock_guard lock(m_mutex);
        m_spoken.push_back({m_selected, text});
        return Silence(m_pieceMs);
    }

    // Returns a copy made under the lock, so a test can look through it while the engine may still
    // be adding to the list.
    std::vector<Spoken> spoken() const {
        const std::lock_guard lock(m_mutex);
        return m_spoken;
    }

  private:
    const std::unique_ptr<SpeechVoice> m_readings;
    const int m_pieceMs;
    QByteArray m_selected;
    // Guards m_spoken, which Speak fills while the test's thread polls it through spoken(). It is
    // mutable so that the const reader can lock it.
    mutable std::mutex m_mutex;
    std::vector<Spoken> m_spoken;
};

class SentenceSpeech : public testing::Test {
  protected:
    // Comes first in a test: until it has run, `recorder` and `engine` are null. The length of a
    // piece is a parameter because most tests want to be done quickly and the stop test needs time
    // to interrupt.
    void start(int pieceMs) {
        const SpeechModuleTable* module = VoiceModules::Speech();
        ASSERT_NE(module, nullptr);
        auto voice = std::make_unique<RecordingVoice>(module->OpenVoice(resources.dictionaryFolder),
                                                      pieceMs);
        // Taken before the voice is moved into the engine, since `voice` is null afterwards. The
        // pointer owns nothing and is good only while the engine keeps the voice.
        recorder = voice.get();
        engine = JapaneseSpeechEngine::CreateOn(std::move(voice), resources);
        ASSERT_NE(engine, nullptr);
    }
    std::vector<RecordingVoice::Spoken> spokenOf(const QString& text, size_t pieces) {
        // The recorder gathers over the whole test, so the entry's own pieces are those past this
        // count: with 3 recorded before and 2 expected, the wait is for 5 and the result starts at
        // index 3.
        const size_t before = recorder->spoken().size();
        engine->EngineSpeak(text);
        EXPECT_TRUE(WaitFor([&] { return recorder->spoken().size() >= before + pieces; }));
        // The last piece is still to be played once it has been synthesised; waiting for the end
        // lets the next call start on a quiet engine.
        EXPECT_TRUE(WaitFor([&] { return !engine->Speaking(); }));
        const std::vector<RecordingVoice::Spoken> all = recorder->spoken();
        // All that came after the count is returned, not just the number waited for, so a piece
        // too many shows up in the caller's comparison.
        return {all.begin() + qsizetype(before), all.end()};
    }

    SpeechResources resources;
    RecordingVoice* recorder = nullptr;
    std::unique_ptr<JapaneseSpeechEngine> engine;
};

TEST_F(SentenceSpeech, EachSentenceReachesTheSynthesiserInTurnWithItsVoice) {
    start(5);
    using Spoken = RecordingVoice::Spoken;
    // Japanese sentences are expected as kana, those in other languages as written. The voice
    // names are the codes handed to SelectVoice, so Chinese appears as cmn-latn-pinyin though its
    // text stays in Han characters.
    const struct {
        QString text;
        std::vector<Spoken> spoken;
    } cases[] = {
        {u"次は、市民病院前です。"_qs, {{"ja", u"ツギワ、シミンビョーインマエデス。"_qs}}},
        {u"次は、市民病院前です。The next stop is Shimin Byoin-mae."_qs,
         {{"ja", u"ツギワ、シミンビョーインマエデス。"_qs},
          {"en", u"The next stop is Shimin Byoin-mae."_qs}}},
        {u"Thank you.\nご乗車ありがとうございます。ABCバスです。"_qs,
         {{"en", u"Thank you."_qs},
          {"ja", u"ゴジョーシャアリガトーゴザイマス。"_qs},
          {"ja", u"エービーシーバスデス。"_qs}}},
        // The four parts of a four-language entry, in order, each to its voice, the mark
        // unspoken.
        {u"次は、市民病院前です。The next stop is Shimin Byoin-mae.[zh]下一站是 市民医院前。"
         u"다음 정류장은 시민병원앞입니다."_qs,
         {{"ja", u"ツギワ、シミンビョーインマエデス。"_qs},
          {"en", u"The next stop is Shimin Byoin-mae."_qs},
          {"cmn-latn-pinyin", u"下一站是 市民医院前。"_qs},
          {"ko", u"다음 정류장은 시민병원앞입니다."_qs}}},
        // A sentence with nothing to say is skipped.
        {u"次は、★。終点です。"_qs, {{"ja", u"ツギワ、。"_qs}, {"ja", u"シューテンデス。"_qs}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(spokenOf(row.text, row.spoken.size()), row.spoken);
        EXPECT_EQ(engine->EngineFlag(), 0);
    }
}

TEST_F(SentenceSpeech, StopEndsTheWholeEntryAndTheNextSentenceIsNeverSynthesised) {
    // Two seconds a piece leave time to stop between the second synthesis and the third. With
    // short pieces the third could be recorded before the stop, and the wait for exactly 2 could
    // miss its moment.
    start(2000);
    engine->EngineSpeak(u"一つ目です。二つ目です。三つ目です。"_qs);
    ASSERT_TRUE(WaitFor([&] { return recorder->spoken().size() == 2; }));
    engine->EngineStop();
    // Checked without a wait: the engine must count as silent as soon as EngineStop returns.
    EXPECT_FALSE(engine->Speaking());
    // The worker looks every few milliseconds; give it many times that.
    QThread::msleep(50);
    EXPECT_EQ(recorder->spoken().size(), 2u);
    EXPECT_FALSE(engine->Speaking());
}

TEST_F(SentenceSpeech, AnEnglishTapeFromTheSampleFaresSpeaksBothLanguagesInEveryEntry) {
    QTemporaryDir dir;
    const QString tape = dir.filePath(u"1tp.csv"_qs);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_EQ(ReadingTool::Run({u"tape-start"_qs, u"--english"_qs, u"--folder"_qs,
                                QStringLiteral(FAREBOARD_SAMPLES_DIR),
                                QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.csv"), tape},
                               outStream, errStream),
              0)
        << err.toStdString();
    QFile file(tape);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const announce::AnnouncementFile announcements =
        announce::DecodeAnnouncementFile(file.readAll());
    // Makes the indexes below valid and distinct; with no entries, size() - 1 would wrap round to
    // a huge number.
    ASSERT_GT(announcements.entries.size(), 3u);
    start(5);
    // The first two entries and the last, whose English has a different ending: ", the last stop."
    for (const size_t i : {size_t(0), size_t(1), announcements.entries.size() - 1}) {
        const std::vector<RecordingVoice::Spoken> spoken =
            spokenOf(announcements.entries[i].Text, 2);
        ASSERT_EQ(spoken.size(), 2u);
        EXPECT_EQ(spoken[0].voice, "ja");
        EXPECT_TRUE(spoken[0].text.startsWith(u"ツギワ、"_qs)) << spoken[0].text.toStdString();
        EXPECT_EQ(spoken[1].voice, "en");
        EXPECT_TRUE(spoken[1].text.startsWith(u"The next stop is "_qs));
    }
    EXPECT_EQ(announcements.entries[0].Text,
              u"次は、本町一丁目です。The next stop is Hommachi Itchome."_qs);
    EXPECT_EQ(announcements.entries.back().Text,
              u"次は、星見台営業所です。The next stop is Hoshimidai Eigyosho, the last stop."_qs);
}

// Each test has its own folder, removed afterwards, so a readings.csv written by one test cannot
// change the readings of another.
class ReadingVerbs : public testing::Test {
  protected:
    int run(const QStringList& arguments) {
        // The strings are emptied first, so after a call they hold the output of that call alone
        // and can be compared whole.
        out.clear();
        err.clear();
        QTextStream outStream(&out), errStream(&err);
        return ReadingTool::Run(arguments, outStream, errStream);
    }
    // The file is closed when `file` goes out of scope, so its bytes are written out before the
    // path is handed to the tool.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    QString out;
    QString err;
};

TEST_F(ReadingVerbs, ReadingPrintsTheKanaTheEngineIsGivenOneLineAText) {
    EXPECT_EQ(run({u"reading"_qs, u"次は、本町一丁目です。お降りの方はお知らせください。"_qs,
                   u"ABCバス"_qs}),
              0);
    EXPECT_EQ(out,
              u"ツギワ、ホンマチイッチョーメデス。オーリノカタワオシラセクダサイ。\n"
              u"エービーシーバス\n"_qs);
    // With --voices there is a line for each piece, its voice and a tab in front; without it, as
    // above, the pieces of one text are joined on one line.
    EXPECT_EQ(
        run({u"reading"_qs, u"--voices"_qs,
             u"次は、市民病院前です。The next stop is Shimin Byoin-mae."_qs,
             u"The next stop is Chūō Itchōme.[zh]下一站是 中央。다음 정류장은 주오입니다."_qs}),
        0);
    EXPECT_EQ(out,
              u"ja\tツギワ、シミンビョーインマエデス。\n"
              u"en\tThe next stop is Shimin Byoin-mae.\n"
              u"en\tThe next stop is Chūō Itchōme.\n"
              u"cmn-latn-pinyin\t下一站是 中央。\n"
              u"ko\t다음 정류장은 주오입니다.\n"_qs);
}

TEST_F(ReadingVerbs, AReadingsLineFixesANameTheDictionaryMisreads) {
    // The dictionary's own reading is pinned down first, so that ヒガシマチ below can only come from
    // the readings file.
    EXPECT_EQ(run({u"reading"_qs, u"東町"_qs}), 0);
    EXPECT_EQ(out, u"アズママチ\n"_qs);
    // The second line has no reading. It is reported by its line number in `err`, while the first
    // still applies and the exit code stays 0.
    const QString readings = write(u"readings.csv"_qs, "東町,ひがしまち\n新田橋\n");
    EXPECT_EQ(run({u"reading"_qs, u"--readings"_qs, readings, u"東町"_qs}), 0);
    EXPECT_EQ(out, u"ヒガシマチ\n"_qs);
    EXPECT_TRUE(err.contains(u"2行目"_qs)) << err.toStdString();
    // Given a folder, the tool finds the readings.csv in it by itself.
    EXPECT_EQ(run({u"reading"_qs, u"--folder"_qs, dir.path(), u"東町"_qs}), 0);
    EXPECT_EQ(out, u"ヒガシマチ\n"_qs);
}

TEST_F(ReadingVerbs, TapeReadingsShowsEachEntryAndMarksWordsNoDictionaryKnew) {
    const QString tape = write(
        u"5tp.csv"_qs,
        announce::EncodeAnnouncementFile({{u"次は、東町です。"_qs, 1, 1},
                                          {u"次は、｜星見台《ほしみだい》です。"_qs, 1, 1},
                                          {u"次は、彁です。"_qs, 1, 1},
                                          {u"次は、東町です。[zh]下一站是 東町。"_qs, 1, 1}}));
    // The tool is called without --folder or --readings, so the ヒガシマチ expected below shows that it
    // takes the readings.csv lying beside the tape.
    write(u"readings.csv"_qs, "東町,ひがしまち\n");
    EXPECT_EQ(run({u"tape-readings"_qs, tape}), 0) << err.toStdString();
    // The columns are the entry's number, its text without the reading marks, the kana, and a note
    // only where something is amiss. A word no dictionary knows is left out of the kana, so entry
    // 3 has nothing between ツギワ、 and デス.
    EXPECT_EQ(
        out,
        u"1\t次は、東町です。\tツギワ、ヒガシマチデス。\n"
        u"2\t次は、星見台です。\tツギワ、ホシミダイデス。\n"
        u"3\t次は、彁です。\tツギワ、デス。\tunknown: 彁\n"
        // The Chinese sentence is its voice's to read: none of its words is unknown.
        u"4\t次は、東町です。[zh]下一站是 東町。\tツギワ、ヒガシマチデス。下一站是 東町。\n"_qs);
}

TEST_F(ReadingVerbs, TapeReadingsNamesReadingsThatAreNotKanaAndLettersLeftOut) {
    // UTF-8, as a tape with a kanji beyond Shift_JIS is kept.
    const QString tape =
        write(u"7tp.csv"_qs, "次は、大通《Odori》です。,1,1\r\n次は、𩸽です。,1,1\r\n");
    EXPECT_EQ(run({u"tape-readings"_qs, tape}), 0) << err.toStdString();
    // A reading that is not kana is named in the note and not used: 大通 falls back to the
    // dictionary's ダイツー. Neither note makes the exit code other than 0.
    EXPECT_EQ(out,
              u"1\t次は、大通です。\tツギワ、ダイツーデス。\tnot kana: 大通《Odori》\n"
              u"2\t次は、𩸽です。\tツギワ、デス。\tunknown: 𩸽\n"_qs);
}

TEST_F(ReadingVerbs, EnglishNamesKeepTheDigitsOfChomeAndTheRomajiOfTheReadingsFile) {
    // Four stops make three entries: 駅前, the first, is not announced as a next stop.
    const QString fares = write(u"fares.csv"_qs,
                                "駅前,1,170\n西11丁目,2,170,170\n丸山公園,3,170,170,170\n"
                                "新橋,4,170,170,170,170\n");
    // The third field is the English name, used as it stands in place of romaji made from the
    // kana.
    write(u"readings.csv"_qs, "丸山公園,まるやまこうえん,Maruyama Park\n");
    const QString tape = dir.filePath(u"4tp.csv"_qs);
    ASSERT_EQ(run({u"tape-start"_qs, u"--english"_qs, u"--folder"_qs, dir.path(), fares, tape}), 0)
        << err.toStdString();
    QFile file(tape);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<TapeEntry> entries = announce::DecodeAnnouncementFile(file.readAll()).entries;
    ASSERT_EQ(entries.size(), 3u);
    // Digits stay digits, where the kanji 一丁目 of the sample fares becomes Itchome.
    EXPECT_EQ(entries[0].Text, u"次は、西11丁目です。The next stop is Nishi 11-chome."_qs);
    EXPECT_EQ(entries[1].Text, u"次は、丸山公園です。The next stop is Maruyama Park."_qs);
    // The n before a b is written m, so しんばし gives Shimbashi.
    EXPECT_EQ(entries[2].Text, u"次は、新橋です。The next stop is Shimbashi, the last stop."_qs);
}

// The cases in turn: no text to read, --readings together with --folder, an option that belongs to
// another verb, a tape that does not exist, and tape-start with one path where it takes the fares
// and the tape.
TEST_F(ReadingVerbs, WrongArgumentsExitWith2) {
    EXPECT_EQ(run({u"reading"_qs}), 2);
    EXPECT_EQ(run({u"reading"_qs, u"--readings"_qs, u"a"_qs, u"--folder"_qs, u"b"_qs, u"x"_qs}), 2);
    EXPECT_EQ(run({u"reading"_qs, u"--english"_qs, u"x"_qs}), 2);
    EXPECT_EQ(run({u"tape-readings"_qs, dir.filePath(u"missing.csv"_qs)}), 2);
    EXPECT_EQ(run({u"tape-start"_qs, u"--english"_qs, u"only-one.csv"_qs}), 2);
}

}  // namespace
