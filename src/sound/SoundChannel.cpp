#include "sound/SoundChannel.h"

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(soundLog, "fareboard.sound", QtWarningMsg)

// A synchronous play gives up this long after the sound's own length, in case the device
// stops taking samples.
constexpr int FinishGraceMs = 2000;

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<AudioDevice> device, int index, QString alias)
    : m_device(std::move(device)), m_index(index), m_alias(std::move(alias)) {}

SoundChannel::~SoundChannel() {
    {
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
        stopLocked();
    }
    m_requested.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    for (Mix_Chunk* chunk : m_discarded)
        Mix_FreeChunk(chunk);
}

void SoundChannel::close() {
    {
        const std::lock_guard lock(m_mutex);
        stopLocked();
    }
    m_requested.notify_all();
}

void SoundChannel::stopLocked() {
    ++m_generation;
    m_pending.reset();
    if (!m_chunk)
        return;
    Mix_HaltChannel(m_index);
    if (m_worker.joinable()) {
        m_discarded.push_back(std::exchange(m_chunk, nullptr));
    } else {
        Mix_FreeChunk(std::exchange(m_chunk, nullptr));
    }
}

bool SoundChannel::startLocked(Mix_Chunk* chunk, quint64 generation) {
    if (generation != m_generation || m_quitting || Mix_PlayChannel(m_index, chunk, 0) < 0) {
        Mix_FreeChunk(chunk);
        return false;
    }
    m_chunk = chunk;
    return true;
}

Mix_Chunk* SoundChannel::load(const QByteArray& path, bool midi) const {
    Mix_Chunk* chunk = m_device->loadFile(path, midi);
    if (!chunk)
        qCDebug(soundLog) << m_alias << "cannot open" << path << Mix_GetError();
    return chunk;
}

void SoundChannel::playSync(const QByteArray& path, bool midi) {
    close();
    Mix_Chunk* chunk = load(path, midi);
    if (!chunk)
        return;
    const int lengthMs = m_device->lengthMs(*chunk);
    quint64 finishes = 0;
    {
        const std::lock_guard lock(m_mutex);
        finishes = m_device->finishCount(m_index);
        if (!startLocked(chunk, m_generation))
            return;
    }
    m_device->waitForFinish(m_index, finishes, lengthMs + FinishGraceMs);
}

void SoundChannel::playAsync(const QByteArray& path, bool midi) {
    {
        const std::lock_guard lock(m_mutex);
        if (!m_worker.joinable())
            m_worker = std::thread([this] { work(); });
        stopLocked();
        m_pending = Request{path, midi, m_generation};
    }
    m_requested.notify_all();
}

bool SoundChannel::playing() const {
    const std::lock_guard lock(m_mutex);
    if (m_pending || m_decoding == m_generation)
        return true;
    return m_chunk && Mix_Playing(m_index);
}

// The worker: frees what was cut off and decodes the newest request; one that was superseded
// while it decoded is dropped.
void SoundChannel::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_requested.wait(lock, [this] { return m_quitting || m_pending || !m_discarded.empty(); });
        if (m_quitting) {
            // SDL frees the per-thread storage (its error text) only of threads it created.
            SDL_TLSCleanup();
            return;
        }
        if (!m_discarded.empty()) {
            const std::vector<Mix_Chunk*> discarded = std::exchange(m_discarded, {});
            lock.unlock();
            for (Mix_Chunk* chunk : discarded)
                Mix_FreeChunk(chunk);
            lock.lock();
            continue;
        }
        const Request request = *std::exchange(m_pending, std::nullopt);
        m_decoding = request.generation;
        lock.unlock();
        Mix_Chunk* chunk = load(request.path, request.midi);
        lock.lock();
        m_decoding.reset();
        if (chunk)
            startLocked(chunk, request.generation);
    }
}
