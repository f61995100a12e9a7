#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// What a user's folder may hold in place of a file a reader wants: things a reader must refuse
// without waiting or reading without end.
enum class NotRegularFile { LinkToZeroDevice, Fifo, LinkToFifo, Folder };

// Makes `kind` at `path` (the FIFO of LinkToFifo beside it); false when this system does not
// let the test.
inline bool MakeNotRegularFile(NotRegularFile kind, const QString& path) {
    switch (kind) {
        case NotRegularFile::LinkToZeroDevice:
            return QFile::link(QStringLiteral("/dev/zero"), path);
        case NotRegularFile::Fifo:
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        case NotRegularFile::LinkToFifo: {
            const QString fifo = path + QStringLiteral(".fifo");
            return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 &&
                   QFile::link(fifo, path);
        }
        case NotRegularFile::Folder:
            return QDir().mkdir(path);
    }
    return false;
}

// Opens a FIFO's writing end and closes it again when a test has not finished within five
// seconds: a reader that waits in the open of the FIFO then goes on, and the test fails on
// Released() instead of hanging.
class FifoRelease {
  public:
    explicit FifoRelease(const QString& path)
        : m_thread([this, path] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, std::chrono::seconds(5), [this] { return m_finished; }))
                  return;
              m_released = true;
              const int end = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
              if (end >= 0)
                  ::close(end);
          }) {}
    ~FifoRelease() {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    FifoRelease(const FifoRelease&) = delete;
    FifoRelease& operator=(const FifoRelease&) = delete;

    // Whether a reader had to be let go.
    bool Released() const { return m_released; }

  private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic_bool m_released = false;
    std::thread m_thread;
};
