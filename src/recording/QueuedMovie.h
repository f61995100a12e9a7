#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "recording/FfmpegMovie.h"
#include "recording/MovieEncoder.h"

namespace recording {

// A film encoded and written on a thread of its own: pictures and sound wait in queues, the
// pictures in a short one whose overflow is dropped (and counted) rather than let the board
// wait or memory grow.
class QueuedMovie final : public MovieEncoder {
  public:
    // Half a second of frames at 30 a second.
    static constexpr size_t FrameQueueLimit = 15;

    QueuedMovie(std::unique_ptr<FfmpegMovie> movie, bool waitWhenFull);
    ~QueuedMovie() override;

    void AddFrame(const QImage& picture, qint64 index) override;
    void AddSound(const qint16* samples, int frames) override;
    QString Error() const override;
    MovieSummary Finish() override;

  private:
    struct Frame {
        QImage picture;
        qint64 index = 0;
    };

    void run();
    void writeFrame(const Frame& frame);

    std::unique_ptr<FfmpegMovie> m_movie;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_room;
    const bool m_waitWhenFull;
    std::deque<Frame> m_frames;
    std::vector<qint16> m_sound;
    bool m_finishing = false;
    QString m_error;
    MovieSummary m_summary;
    // The encoding thread's own.
    qint64 m_lastIndex = -1;
    std::thread m_thread;
};

}  // namespace recording
