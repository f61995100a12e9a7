#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sound/AudioDevice.h"

struct Mix_Chunk;

// One of the four playback channels. It holds at most one sound; a play first closes what
// the channel held, whoever started it.
//
// The mixer streams only one "music" at a time, yet each of the four channels must be able
// to play an MP3 or MIDI file beside the others. So every channel plays fully decoded chunks,
// and an asynchronous play hands the decoding to the channel's own worker thread: the caller
// returns at once and the sound starts when it is decoded (a few milliseconds for the short
// sounds this program plays; a quarter of a second for three minutes of MP3). A synchronous
// play decodes on the calling thread, since that thread waits for the sound anyway.
class SoundChannel {
  public:
    SoundChannel(std::shared_ptr<AudioDevice> device, int index, QString alias);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Stops what the channel plays or is about to play.
    void close();
    // Plays `path` (a file-system path) from the start; returns when the sound has ended.
    void playSync(const QByteArray& path, bool midi);
    // Plays `path` from the start; returns at once.
    void playAsync(const QByteArray& path, bool midi);
    // True while a sound plays or is being decoded to play.
    bool playing() const;

  private:
    struct Request {
        QByteArray path;
        bool midi;
        quint64 generation;
    };

    void work();
    Mix_Chunk* load(const QByteArray& path, bool midi) const;
    // Starts `chunk` unless the channel was closed since `generation`; returns whether it did.
    bool startLocked(Mix_Chunk* chunk, quint64 generation);
    void stopLocked();

    const std::shared_ptr<AudioDevice> m_device;
    const int m_index;
    const QString m_alias;

    mutable std::mutex m_mutex;
    std::condition_variable m_requested;
    // Every close starts a new generation; decoded sounds of an older one are dropped.
    quint64 m_generation = 0;
    std::optional<Request> m_pending;
    std::optional<quint64> m_decoding;
    Mix_Chunk* m_chunk = nullptr;
    // Freeing minutes of sound takes milliseconds: once the worker runs, it frees them.
    std::vector<Mix_Chunk*> m_discarded;
    bool m_quitting = false;
    std::thread m_worker;
};
