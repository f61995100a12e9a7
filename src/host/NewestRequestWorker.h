#pragma once

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace host {

// A thread of its own that serves only the newest request. A request posted while another
// waits replaces it, and every post or cancel starts a new generation: work of an older one is
// no longer wanted, and `cancelled` tells it so, also halfway through. The owner keeps the state
// that goes with the requests under the worker's lock, and ends the thread (`quit`) before that
// state goes.
template <typename Request>
class NewestRequestWorker {
  public:
    using Lock = std::unique_lock<std::mutex>;

    NewestRequestWorker() = default;
    ~NewestRequestWorker() { quit(); }
    NewestRequestWorker(const NewestRequestWorker&) = delete;
    NewestRequestWorker& operator=(const NewestRequestWorker&) = delete;

    // Starts the thread. On it, `prepare()` runs first and the thread ends at once when it
    // returns false; then `work(request, generation)` runs, without the lock, for every request
    // taken; `finish()` runs last.
    template <typename Work, typename Prepare, typename Finish>
    void start(Work work, Prepare prepare, Finish finish) {
        m_thread = std::thread([this, work = std::move(work), prepare = std::move(prepare),
                                finish = std::move(finish)]() mutable {
            if (prepare())
                serve(work);
            finish();
        });
    }
    bool started() const { return m_thread.joinable(); }

    Lock lock() const { return Lock(m_mutex); }

    // With the lock held: drops the waiting request and starts a new generation.
    void cancelLocked() {
        ++m_generation;
        m_pending.reset();
        m_changed.notify_all();
    }
    // With the lock held: cancels, then leaves `request` for the thread; its generation.
    quint64 postLocked(Request request) {
        cancelLocked();
        m_pending.emplace(Pending{std::move(request), m_generation});
        return m_generation;
    }
    // With the lock held: a request of the current generation waits or is being worked on.
    bool busyLocked() const { return m_pending || m_working == m_generation; }

    // Whether `generation` has passed or the thread is ending; readable without the lock.
    bool cancelled(quint64 generation) const { return m_generation != generation || m_quitting; }

    // For the work, with the lock held: waits up to `timeout`, less once `generation` passes;
    // false when it has passed.
    bool pauseLocked(Lock& lock, quint64 generation, std::chrono::milliseconds timeout) {
        m_changed.wait_for(lock, timeout, [&] { return cancelled(generation); });
        return !cancelled(generation);
    }
    // With the lock held: blocks until the thread is done with `generation`.
    void waitUntilDoneLocked(Lock& lock, quint64 generation) {
        m_changed.wait(lock, [&] {
            return !(m_pending && m_pending->generation == generation) && m_working != generation;
        });
    }

    // Cancels what waits or runs and ends the thread.
    void quit() {
        {
            const Lock lock(m_mutex);
            m_quitting = true;
            cancelLocked();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

  private:
    struct Pending {
        Request request;
        quint64 generation;
    };

    template <typename Work>
    void serve(Work& work) {
        Lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_quitting || m_pending; });
            if (m_quitting)
                return;
            Pending pending = std::move(*std::exchange(m_pending, std::nullopt));
            m_working = pending.generation;
            lock.unlock();
            work(pending.request, pending.generation);
            lock.lock();
            m_working.reset();
            m_changed.notify_all();
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Changed under the lock, read without it by the work it cancels.
    std::atomic<quint64> m_generation = 0;
    std::atomic<bool> m_quitting = false;
    std::optional<Pending> m_pending;
    std::optional<quint64> m_working;
    std::thread m_thread;
};

}  // namespace host
