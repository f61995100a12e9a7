#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

#include "FilmProbe.h"
#include "StartedProgram.h"
#include "control/AttachedTape.h"
#include "drive/TapePlayer.h"
#include "recording/Recorder.h"

namespace {

constexpr int Rate = 44100;
constexpr int SamplesPerFrame = Rate / recording::Recorder::FramesPerSecond;

// The mixer's stand-in: it hands the recorder's tap the samples of a soundtrack the test
// writes, as the fake clock passes them.
struct FakeMixer {
    recording::SoundFeed feed() {
        return {Rate, 2, [this](SoundOutput::MixTap given) { tap = std::move(given); }};
    }
    // Hands the soundtrack's samples up to `end` (mono, doubled to both channels).
    void handUntil(size_t end) {
        std::vector<qint16> stereo;
        for (; handed < end; ++handed) {
            const qint16 sample = handed < soundtrack.size() ? soundtrack[handed] : 0;
            stereo.push_back(sample);
            stereo.push_back(sample);
        }
        if (tap && !stereo.empty())
            tap(stereo.data(), int(stereo.size() / 2));
    }
    // A chime: a bright tone of 400 ms from sample `start`.
    void chimeAt(size_t start) {
        soundtrack.resize(std::max(soundtrack.size(), start + Rate * 4 / 10));
        for (size_t i = 0; i < size_t(Rate * 4 / 10); ++i)
            soundtrack[start + i] =
                qint16(12000 * std::sin(2 * std::numbers::pi * 880 * double(i) / Rate));
    }

    SoundOutput::MixTap tap;
    std::vector<qint16> soundtrack;
    size_t handed = 0;
};

// A recording of the started program's board, frame by frame on the fake clock.
class Recording : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        recorder = std::make_unique<recording::Recorder>(board());
        recorder->setSoundFeed([this] { return mixer.feed(); });
        recorder->setWaitForEncoder(true);
    }
    void TearDown() override {
        recorder.reset();
        StartedProgram::TearDown();
    }

    void start(recording::Container container, qint64 byteLimit = 0) {
        recording::RecordingSettings settings;
        settings.folder = films.path();
        settings.container = container;
        startMs = waits.time;
        recorder->start(settings, byteLimit);
    }
    // Frames `from` .. `to` at their moments, each after `before(frame)` and the sound up to it.
    void run(int from, int to, const std::function<void(int)>& before = {}) {
        for (int frame = from; frame <= to && recorder->isRecording(); ++frame) {
            waits.time =
                startMs + (qint64(frame) * 1000 + 15) / recording::Recorder::FramesPerSecond;
            if (before)
                before(frame);
            mixer.handUntil(size_t(frame) * SamplesPerFrame);
            recorder->tick();
        }
    }
    QImage boardDrawing() {
        QImage drawing(board().size(), QImage::Format_RGB32);
        board().render(&drawing);
        return drawing.copy(0, 0, drawing.width() & ~1, drawing.height() & ~1);
    }

    QTemporaryDir films;
    FakeMixer mixer;
    std::unique_ptr<recording::Recorder> recorder;
    qint64 startMs = 0;
};

// The first sample from `from` on louder than a quiet room, or -1.
qint64 firstSound(const std::vector<qint16>& samples, qint64 from) {
    for (qint64 i = std::max<qint64>(0, from); i < qint64(samples.size()); ++i) {
        if (std::abs(samples[size_t(i)]) > 2000)
            return i;
    }
    return -1;
}

double loudness(const std::vector<qint16>& samples, qint64 from, qint64 count) {
    double squares = 0;
    for (qint64 i = from; i < from + count && i < qint64(samples.size()); ++i)
        squares += double(samples[size_t(i)]) * samples[size_t(i)];
    return std::sqrt(squares / double(count));
}

}  // namespace

// Sample route 1, set and stepped twice with the tape while recording 5 s: the film has every
// frame at 30 a second, the frame after each step is the board's drawing of it, and the chime
// sounds from that frame on.
TEST_F(Recording, TheSampleRouteSteppedWithTheTapeIsFilmedInSync) {
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    options().AnnounceDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(control::GetTapeCount() > 0);
    // On the screen, as in the program: the board is drawn again only once it has repainted.
    board().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
    start(recording::Container::Mp4);
    ASSERT_TRUE(recorder->isRecording()) << modal.messages.size();

    const std::vector<int> stepFrames = {45, 105};
    std::vector<QImage> drawings;
    run(0, 150, [&](int frame) {
        if (std::find(stepFrames.begin(), stepFrames.end(), frame) == stepFrames.end())
            return;
        const qint16 stop = panel().drive().route().CurrentStop;
        for (int press = 0; press < 4 && panel().drive().route().CurrentStop == stop; ++press)
            panel().stepTapeForward();
        ASSERT_EQ(panel().drive().route().CurrentStop, stop + 1);
        mixer.chimeAt(size_t(frame) * SamplesPerFrame);
        drawings.push_back(boardDrawing());
    });
    const QString path = recorder->path();
    const recording::MovieSummary summary = recorder->stop(false);
    EXPECT_TRUE(summary.error.isEmpty()) << summary.error.toStdString();
    EXPECT_EQ(summary.frames, 151);
    EXPECT_EQ(summary.dropped, 0);
    EXPECT_TRUE(QFileInfo(path).fileName().contains(QRegularExpression(
        QStringLiteral("^%1-\\d{8}-\\d{6}\\.mp4$").arg(host::ExecutableName()))));

    const QJsonObject probe = FilmProbe::Probe(path);
    EXPECT_EQ(FilmProbe::Codec(probe, u"video"_qs), u"h264"_qs);
    EXPECT_EQ(FilmProbe::Codec(probe, u"audio"_qs), u"aac"_qs);
    EXPECT_NEAR(FilmProbe::Duration(probe), 151.0 / 30, 0.2);
    const std::vector<double> times = FilmProbe::FrameTimes(path);
    ASSERT_EQ(times.size(), 151u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 1.0 / 30, 0.002) << i;

    const std::vector<qint16> sound = FilmProbe::Sound(path, Rate);
    const double soundStart = FilmProbe::StartTime(probe, u"audio"_qs);
    for (size_t step = 0; step < stepFrames.size(); ++step) {
        const int frame = stepFrames[step];
        const QImage& drawing = drawings[step];
        const QImage filmed = FilmProbe::Frame(path, frame, drawing.size());
        const QImage before = FilmProbe::Frame(path, frame - 1, drawing.size());
        EXPECT_GT(FilmProbe::Psnr(filmed, drawing), 30) << frame;
        EXPECT_GT(FilmProbe::Psnr(filmed, drawing), FilmProbe::Psnr(before, drawing)) << frame;

        // Where the frame shows, on the decoded sound's own time line.
        const qint64 frameSample = std::llround((times[size_t(frame)] - soundStart) * Rate);
        const qint64 chime = firstSound(sound, frameSample - Rate / 5);
        ASSERT_GE(chime, 0) << frame;
        EXPECT_LT(std::abs(chime - frameSample) * 1000 / Rate, 40) << frame;
        EXPECT_GT(loudness(sound, frameSample, Rate / 4), 3000) << frame;
        EXPECT_LT(loudness(sound, frameSample - Rate / 2, Rate / 3), 300) << frame;
    }
}

// WebM holds VP9 and Opus, every frame of the time recorded.
TEST_F(Recording, WebMHoldsVp9AndOpus) {
    start(recording::Container::WebM);
    ASSERT_TRUE(recorder->isRecording());
    run(0, 59, [&](int frame) {
        if (frame == 20)
            mixer.chimeAt(size_t(frame) * SamplesPerFrame);
    });
    const QString path = recorder->path();
    EXPECT_TRUE(path.endsWith(u".webm"_qs));
    EXPECT_TRUE(recorder->stop(false).error.isEmpty());
    const QJsonObject probe = FilmProbe::Probe(path);
    EXPECT_EQ(FilmProbe::Codec(probe, u"video"_qs), u"vp9"_qs);
    EXPECT_EQ(FilmProbe::Codec(probe, u"audio"_qs), u"opus"_qs);
    EXPECT_NEAR(FilmProbe::Duration(probe), 60.0 / 30, 0.2);
    const std::vector<double> times = FilmProbe::FrameTimes(path);
    ASSERT_EQ(times.size(), 60u);
    const std::vector<qint16> sound = FilmProbe::Sound(path, Rate);
    const double chime = double(firstSound(sound, 0)) / Rate;
    EXPECT_LT(std::abs(chime + FilmProbe::StartTime(probe, u"audio"_qs) - times[20]), 0.040);
}

// Frames the clock passes by are filled by the picture before, counted, and told at the end.
TEST_F(Recording, DroppedFramesAreFilledCountedAndTold) {
    start(recording::Container::Mp4);
    run(0, 10);
    run(14, 30);
    const QString path = recorder->path();
    recorder->stop(true);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages.back().text.contains(u"落ちたフレーム 3"_qs))
        << modal.messages.back().text.toStdString();
    EXPECT_TRUE(modal.messages.back().text.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(FilmProbe::FrameTimes(path).size(), 31u);
}

// A disk that fills up stops the recording with a box; what was written still plays.
TEST_F(Recording, AFullDiskStopsTheRecordingAndKeepsWhatWasWritten) {
    // A minute of sound, which the film takes some 20 kB a second for.
    for (size_t start = 0; start < size_t(Rate) * 60; start += Rate * 4 / 10)
        mixer.chimeAt(start);
    start(recording::Container::Mp4, 100 * 1024);
    ASSERT_TRUE(recorder->isRecording());
    run(0, 60 * 30);
    EXPECT_FALSE(recorder->isRecording());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages.back().text.contains(u"書き込めません"_qs))
        << modal.messages.back().text.toStdString();
    EXPECT_LE(QFileInfo(recorder->path()).size(), 100 * 1024);
    EXPECT_GT(FilmProbe::Duration(FilmProbe::Probe(recorder->path())), 0.9);
}

// A second window shown beside the board, or below it, goes into every frame in its place, each
// window's own drawing.
TEST_F(Recording, ASecondWindowIsFilmedBesideOrBelowTheBoard) {
    QWidget second;
    second.setAutoFillBackground(true);
    QPalette blue;
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    second.setPalette(blue);
    second.setFixedSize(200, 100);
    second.show();
    recorder->pictures().add(second);
    for (const bool below : {false, true}) {
        recording::RecordingSettings settings;
        settings.folder = films.path();
        settings.secondBelow = below;
        startMs = waits.time;
        recorder->start(settings);
        ASSERT_TRUE(recorder->isRecording());
        run(0, 2);
        const QString path = recorder->path();
        recorder->stop(false);
        const QSize size = below ? QSize(596, 244 + 100) : QSize(596 + 200, 244);
        const QJsonObject probe = FilmProbe::Probe(path);
        const QImage frame = FilmProbe::Frame(path, 1, size);
        ASSERT_FALSE(frame.isNull()) << below;
        const QPoint inSecond = below ? QPoint(100, 244 + 50) : QPoint(596 + 100, 50);
        EXPECT_GT(qBlue(frame.pixel(inSecond)), 200) << (below ? "below" : "beside");
        EXPECT_LT(qRed(frame.pixel(inSecond)), 60) << below;
        EXPECT_GT(FilmProbe::Psnr(frame.copy(0, 0, 596, 244), boardDrawing()), 30) << below;
        waits.advance(1000);
    }
}
