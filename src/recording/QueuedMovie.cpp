/*
 * Hands pictures and sound from the calling threads to one encoding thread. The callers append to
 * queues under a mutex and wake the thread, which takes both queues whole and encodes with the
 * mutex released. An error found there is copied back under the mutex, after which new input is
 * refused. Finishing sets a flag, lets the thread empty the queues and joins it.
 */
#include "recording/QueuedMovie.h"

namespace recording {

// The thread is the last member declared, so the queues, mutex and flags exist before run()
// starts.
QueuedMovie::QueuedMovie(std::unique_ptr<FfmpegMovie> movie, bool waitWhenFull)
    : m_movie(std::move(movie)), m_waitWhenFull(waitWhenFull), m_thread([this] { run(); }) {}

QueuedMovie::~QueuedMovie() {
    if (m_thread.joinable())
        Finish();
}

void QueuedMovie::AddFrame(const QImage& picture, qint64 index) {
    {
        std::unique_lock lock(m_mutex);
        if (m_waitWhenFull)
            m_room.wait(lock,
                        [this] { return m_frames.size() < FrameQueueLimit || !m_error.isEmpty(); });
        // A frame left out here shows as a gap before the next, counted there.
        if (m_finishing || !m_error.isEmpty() || m_frames.size() >= FrameQueueLimit)
            return;
        // Copying a QImage shares its pixels, so queueing a frame is cheap.
        m_frames.push_back({picture, index});
    }
    m_wake.notify_one();
}

void QueuedMovie::AddSound(const qint16* samples, int frames) {
    {
        const std::lock_guard lock(m_mutex);
        // Sound has no queue limit: each block follows the one before, so a lost one would shift
        // all later sound.
        if (m_finishing || !m_error.isEmpty() || frames <= 0)
            return;
        // The channel count is the film's, fixed when it was opened.
        m_sound.insert(m_sound.end(), samples, samples + qsizetype(frames) * m_movie->channels());
    }
    m_wake.notify_one();
}

QString QueuedMovie::Error() const {
    const std::lock_guard lock(m_mutex);
    return m_error;
}

void QueuedMovie::writeFrame(const Frame& frame) {
    if (frame.index <= m_lastIndex)
        return;
    // The picture before stands in for frames that never came, so the film keeps its rate.
    const QImage standIn = m_lastIndex < 0 ? frame.picture : QImage();
    // With frame 4 written last and 7 arriving, 5 and 6 repeat the earlier picture, adding two to
    // dropped and three to frames in all. A film whose first frame is 2 uses that picture for 0
    // and 1 too.
    for (qint64 missing = m_lastIndex + 1; missing < frame.index; ++missing) {
        if (!m_movie->writeFrame(standIn, missing))
            return;
        ++m_summary.dropped;
        ++m_summary.frames;
    }
    if (!m_movie->writeFrame(frame.picture, frame.index))
        return;
    ++m_summary.frames;
    m_lastIndex = frame.index;
}

void QueuedMovie::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_finishing || !m_frames.empty() || !m_sound.empty(); });
        // Swapping empties the shared queues at once, so the lock is not held while encoding.
        std::deque<Frame> frames;
        frames.swap(m_frames);
        std::vector<qint16> sound;
        sound.swap(m_sound);
        const bool finishing = m_finishing;
        lock.unlock();
        m_room.notify_all();
        if (!sound.empty())
            m_movie->writeSound(sound.data(), int(sound.size() / size_t(m_movie->channels())));
        for (const Frame& frame : frames)
            writeFrame(frame);
        // A pass that took anything goes round again; once the flag is set nothing more is queued,
        // so the next pass comes up empty and ends the file.
        if (finishing && frames.empty() && sound.empty())
            m_movie->finish();
        const QString error = m_movie->error();
        lock.lock();
        m_error = error;
        if (!error.isEmpty())
            m_room.notify_all();
        if (finishing && frames.empty() && sound.empty())
            return;
    }
}

MovieSummary QueuedMovie::Finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
    m_thread.join();
    // The thread has ended, so its summary and error can be read without the lock.
    m_summary.error = m_error;
    return m_summary;
}

}  // namespace recording
