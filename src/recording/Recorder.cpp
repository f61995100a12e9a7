/*
 * Turns a precise timer into film frames and keeps the sound level with them. Starting fixes the
 * frame size and sound format, opens the film, then taps the sound feed and starts the timer. Each
 * tick works out from the clock which frame is due, fills in missing sound and passes on a
 * picture, drawn anew or reused. Stopping runs in the reverse order: timer, tap, film. The count
 * of sound frames is shared between the tap and the timer, hence atomic.
 */
#include "recording/Recorder.h"

#include <QDir>
#include <QImage>
#include <vector>

#include "host/Clock.h"
#include "host/Modal.h"
#include "host/Wait.h"
#include "recording/MovieModule.h"

namespace recording {
namespace {

// A few looks a frame, so that each frame is drawn soon after its moment.
constexpr int TickMs = 1000 / Recorder::FramesPerSecond / 3;
// Sound this far behind the pictures means the device feeds none: silence takes its place.
constexpr qint64 SoundLagMs = 500;

}  // namespace

Recorder::Recorder(QWidget& board, QObject* parent)
    : QObject(parent), m_feed(&SoundFeed::FromMixer), m_boardRepaints(board) {
    m_pictures.add(board);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &Recorder::tick);
}

// No message box here: the outcome goes to the log.
Recorder::~Recorder() {
    if (isRecording())
        stop(false);
}

void Recorder::toggle() {
    if (isRecording())
        stop(true);
    else
        start();
}

void Recorder::start() {
    start(RecordingSettings::Load());
}

void Recorder::start(const RecordingSettings& settings, qint64 byteLimit) {
    if (isRecording())
        return;
    QDir().mkpath(settings.folder);
    m_path =
        QDir(settings.folder).filePath(MovieFileName(host::currentDateTime(), settings.container));
    m_sound = m_feed();
    m_pictures.setArrangement(settings.secondBelow ? FrameComposer::Arrangement::Below
                                                   : FrameComposer::Arrangement::Beside);
    // The film keeps this size to its end; windows that grow later are scaled into it.
    m_size = m_pictures.size();
    MovieSettings movie;
    movie.path = m_path;
    movie.container = settings.container;
    movie.width = m_size.width();
    movie.height = m_size.height();
    movie.framesPerSecond = FramesPerSecond;
    movie.sampleRate = m_sound.rate;
    movie.channels = m_sound.channels;
    movie.byteLimit = byteLimit;
    movie.waitWhenFull = m_waitForEncoder;
    QString error;
    m_movie = OpenMovie(movie, error);
    // Nothing has been tapped, timed or announced yet, so a failed start leaves the recorder idle.
    if (!m_movie) {
        host::showMessage(QStringLiteral("録画を始められません。"), {}, host::MessageIcon::Warning,
                          host::MessageButtons::Ok, host::FileFailureDetails(m_path, error));
        return;
    }
    m_soundFrames = 0;
    m_lastFrame = -1;
    m_startMs = host::nowMs();
    // The tap holds a bare pointer, valid because stop() removes the tap before it destroys the
    // film.
    MovieEncoder* film = m_movie.get();
    m_sound.setTap([this, film](const qint16* samples, int frames) {
        film->AddSound(samples, frames);
        m_soundFrames += frames;
    });
    // The first frame is drawn at once rather than one timer interval later.
    tick();
    m_timer.start();
    emit recordingChanged(true);
}

void Recorder::padSilence(qint64 elapsedMs) {
    // At 44100 Hz, 2000 ms call for 88200 sample frames. With 60000 handed over, the film is 28200
    // behind, more than the 22050 that half a second allows, so 28200 silent ones are added. With
    // 70000 it is 18200 behind and nothing is done.
    const qint64 due = elapsedMs * m_sound.rate / 1000;
    const qint64 behind = due - m_soundFrames;
    if (behind * 1000 < SoundLagMs * m_sound.rate)
        return;
    const std::vector<qint16> silence(size_t(behind * m_sound.channels), 0);
    m_movie->AddSound(silence.data(), int(behind));
    m_soundFrames += behind;
}

void Recorder::tick() {
    if (!isRecording())
        return;
    if (!m_movie->Error().isEmpty()) {
        stop(true);
        return;
    }
    const qint64 elapsed = host::nowMs() - m_startMs;
    // The frame whose moment lies nearest to now.
    const qint64 index = (elapsed * FramesPerSecond + 500) / 1000;
    // At 30 a second, frame 1 is due from 17 ms to 49 ms and frame 2 from 50 ms. Several ticks
    // fall in each span, and only the first gets past here. Indexes skipped by a late tick are
    // filled in by the encoder.
    if (index <= m_lastFrame)
        return;
    m_lastFrame = index;
    padSilence(elapsed);
    // A board that painted nothing since the last frame shows the same picture.
    if (!m_boardRepaints.changed() && m_frame.size() == m_size && m_pictures.single()) {
        m_movie->AddFrame(m_frame, index);
        return;
    }
    // The picture the encoder has let go of is drawn over again, sparing a new one each frame.
    if (m_frame.size() != m_size || !m_frame.isDetached())
        m_frame = QImage(m_size, QImage::Format_RGB32);
    // Rendering the board makes it paint as well; ignoring that keeps the recorder's own drawing
    // from counting as a change.
    m_boardRepaints.setIgnored(true);
    m_pictures.draw(m_frame);
    m_boardRepaints.setIgnored(false);
    m_movie->AddFrame(m_frame, index);
}

MovieSummary Recorder::stop(bool tell) {
    if (!isRecording())
        return {};
    m_timer.stop();
    // After this the audio thread no longer touches the film.
    m_sound.setTap({});
    // Blocks until everything queued is encoded and the file is ended.
    const MovieSummary summary = m_movie->Finish();
    // From here isRecording() is false, so slots of the signal below and the message boxes see a
    // stopped recorder.
    m_movie.reset();
    m_sound = {};
    // With no picture held, the next recording has to draw its first frame.
    m_frame = QImage();
    emit recordingChanged(false);
    const QString nativePath = QDir::toNativeSeparators(m_path);
    if (!summary.error.isEmpty()) {
        const QString text = QStringLiteral(
                                 "録画を止めました。ファイルに書き込めません。\n%1\n"
                                 "それまでの録画は残っています。")
                                 .arg(nativePath);
        if (tell)
            host::showMessage(text, {}, host::MessageIcon::Warning, host::MessageButtons::Ok,
                              host::FileFailureDetails(m_path, summary.error));
        else
            qWarning("%s: %s", qPrintable(text), qPrintable(summary.error));
        return summary;
    }
    const QString text = QStringLiteral("録画を終えました。\n%1\n%2 フレーム、落ちたフレーム %3")
                             .arg(nativePath)
                             .arg(summary.frames)
                             .arg(summary.dropped);
    if (tell)
        host::showMessage(text, {}, host::MessageIcon::Information);
    else
        qInfo("%s", qPrintable(text));
    return summary;
}

}  // namespace recording
