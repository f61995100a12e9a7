#include "sound/SoundChannel.h"

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include <QLoggingCategory>
#include <algorithm>
#include <chrono>
#include <vector>

#include "sound/FileDecoder.h"

namespace {

Q_LOGGING_CATEGORY(soundLog, "fareboard.sound", QtWarningMsg)

// About 46 ms at 44.1 kHz: the first block is all a sound waits for.
constexpr int BlockFrames = 2048;
// A sound ends this long after the mixer stopped taking its samples, in case the device stops.
constexpr auto FinishGrace = std::chrono::milliseconds(2000);

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<AudioDevice> device, int index, QString alias,
                           int decodeAheadMs)
    : m_device(std::move(device)),
      m_index(index),
      m_alias(std::move(alias)),
      m_decodeAheadBytes(std::max(1, decodeAheadMs) * m_device->bytesPerMs()) {}

SoundChannel::~SoundChannel() {
    {
        const Lock lock = m_worker.lock();
        stopLocked();
    }
    m_worker.quit();
}

void SoundChannel::close() {
    const Lock lock = m_worker.lock();
    stopLocked();
}

void SoundChannel::stopLocked() {
    m_worker.cancelLocked();
    if (!m_sounding)
        return;
    Mix_HaltChannel(m_index);
    m_sounding = false;
}

quint64 SoundChannel::postLocked(Request request) {
    if (!m_worker.started()) {
        m_worker.start(
            [this](const Request& next, quint64 generation) { stream(next, generation); },
            [] { return true; },
            // SDL frees the per-thread storage (its error text) only of threads it
            // created.
            [] { SDL_TLSCleanup(); });
    }
    stopLocked();
    return m_worker.postLocked(std::move(request));
}

void SoundChannel::playSync(const QByteArray& path, bool midi) {
    Lock lock = m_worker.lock();
    const quint64 generation = postLocked(Request{path, midi});
    m_worker.waitUntilDoneLocked(lock, generation);
}

void SoundChannel::playAsync(const QByteArray& path, bool midi) {
    const Lock lock = m_worker.lock();
    postLocked(Request{path, midi});
}

bool SoundChannel::playing() const {
    const Lock lock = m_worker.lock();
    return m_worker.busyLocked();
}

SoundDecoder* SoundChannel::openMidi(const QByteArray& path) {
    const QString soundFont = m_device->soundFont();
    if (!m_synthesiser || m_synthesiser->soundFont() != soundFont)
        m_synthesiser = std::make_unique<MidiSynthesiser>(m_device->frequency(), soundFont);
    return m_synthesiser->start(path) ? m_synthesiser.get() : nullptr;
}

void SoundChannel::stream(const Request& request, quint64 generation) {
    std::unique_ptr<FileDecoder> file;
    SoundDecoder* decoder = nullptr;
    if (m_device->isOpen()) {
        if (request.midi) {
            decoder = openMidi(request.path);
        } else {
            file = FileDecoder::open(request.path);
            decoder = file.get();
        }
    }
    if (!decoder || !m_feed.begin(m_device->newConverter(decoder->rate(), decoder->channels()),
                                  decoder->channels() * int(sizeof(qint16)))) {
        qCDebug(soundLog) << m_alias << "cannot open" << request.path;
        return;
    }
    // The first block starts the sound; the rest is decoded while it plays.
    bool more = decodeAhead(*decoder, generation, 1);
    Lock lock = m_worker.lock();
    if (!m_worker.cancelled(generation) && startLocked()) {
        while (more) {
            lock.unlock();
            more = decodeAhead(*decoder, generation, m_decodeAheadBytes);
            lock.lock();
            // Half the decode-ahead plays before the worker tops it up.
            const int halfMs = m_decodeAheadBytes / m_device->bytesPerMs() / 2;
            if (more && !m_worker.pauseLocked(lock, generation, std::chrono::milliseconds(halfMs)))
                break;
        }
        waitUntilDrainedLocked(lock, generation);
        if (!m_worker.cancelled(generation) && m_sounding) {
            Mix_HaltChannel(m_index);
            m_sounding = false;
        }
    }
    lock.unlock();
    m_feed.clear();
}

bool SoundChannel::decodeAhead(SoundDecoder& decoder, quint64 generation, int bytes) {
    std::vector<qint16> block(size_t(BlockFrames) * size_t(decoder.channels()));
    while (m_feed.bufferedBytes() < bytes && !m_worker.cancelled(generation)) {
        const int frames = decoder.read(block.data(), BlockFrames);
        if (frames > 0)
            m_feed.put(block.data(), frames * decoder.channels() * int(sizeof(qint16)));
        if (frames < BlockFrames) {
            m_feed.endInput();
            return false;
        }
    }
    return true;
}

// The effect goes with the channel's play: a halt removes it, so it is attached to the halted
// channel just before the carrier starts.
bool SoundChannel::startLocked() {
    Mix_HaltChannel(m_index);
    Mix_UnregisterAllEffects(m_index);
    if (!m_feed.attach(m_index) || Mix_PlayChannel(m_index, m_device->carrier(), -1) < 0) {
        Mix_UnregisterAllEffects(m_index);
        return false;
    }
    m_sounding = true;
    return true;
}

void SoundChannel::waitUntilDrainedLocked(Lock& lock, quint64 generation) {
    using Clock = std::chrono::steady_clock;
    int lastBuffered = -1;
    Clock::time_point lastTaken = Clock::now();
    while (!m_worker.cancelled(generation) && !m_feed.drained()) {
        const int buffered = m_feed.bufferedBytes();
        if (buffered != lastBuffered) {
            lastBuffered = buffered;
            lastTaken = Clock::now();
        } else if (Clock::now() - lastTaken > FinishGrace) {
            return;
        }
        // The mixer takes a period at a time: once what waits has played, it has taken all.
        m_worker.pauseLocked(lock, generation,
                             std::chrono::milliseconds(1 + buffered / m_device->bytesPerMs()));
    }
}
