#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>

#include "recording/FrameComposer.h"
#include "recording/MovieEncoder.h"
#include "recording/RecordingSettings.h"
#include "recording/RepaintWatch.h"
#include "recording/SoundFeed.h"

namespace recording {

// Records the board and what the mixer plays into a film. Its time base is the monotonic clock
// of host/Wait.h: frame n is the pictures drawn once n / 30 s have passed since the start, and
// the sound runs from the same start, so the two stay together. The encoding runs on the
// encoder's own thread; the board only draws itself into a picture once a frame.
class Recorder : public QObject {
    Q_OBJECT

  public:
    static constexpr int FramesPerSecond = 30;

    explicit Recorder(QWidget& board, QObject* parent = nullptr);
    // Ends a recording still running, leaving a whole file.
    ~Recorder() override;

    // The windows each frame is made of: the board, and any added after it.
    FrameComposer& pictures() { return m_pictures; }
    // Where the sound comes from at the next start (tests); the mixer's output by default.
    void setSoundFeed(std::function<SoundFeed()> feed) { m_feed = std::move(feed); }
    // Frames made faster than real time (tests) wait for the encoder instead of being dropped.
    void setWaitForEncoder(bool wait) { m_waitForEncoder = wait; }

    bool isRecording() const { return m_movie != nullptr; }
    // The film being recorded, or the last one.
    QString path() const { return m_path; }

    // Starts recording to the folder and format of the program's own settings, or of
    // `settings`; a film that cannot be opened is told in a box.
    void start();
    void start(const RecordingSettings& settings, qint64 byteLimit = 0);
    // Ends the recording. With `tell`, a box says where the film went and how many frames were
    // dropped; without, that goes to stderr (the program is ending).
    MovieSummary stop(bool tell);
    void toggle();

    // Draws the frame that is due now, once; the recorder's timer calls it a few times a frame.
    void tick();

  signals:
    void recordingChanged(bool recording);

  private:
    void padSilence(qint64 elapsedMs);

    QTimer m_timer;
    FrameComposer m_pictures;
    std::function<SoundFeed()> m_feed;
    RepaintWatch m_boardRepaints;
    SoundFeed m_sound;
    std::unique_ptr<MovieEncoder> m_movie;
    QString m_path;
    QSize m_size;
    QImage m_frame;
    qint64 m_startMs = 0;
    qint64 m_lastFrame = -1;
    bool m_waitForEncoder = false;
    // Sample frames handed to the film, by the audio thread or as silence.
    std::atomic<qint64> m_soundFrames{0};
};

}  // namespace recording
