#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "host/NewestRequestWorker.h"
#include "sound/AudioDevice.h"
#include "sound/ChannelFeed.h"
#include "sound/MidiSynthesiser.h"

class SoundDecoder;

// One of the four playback channels. It holds at most one sound; a play first closes what
// the channel held, whoever started it.
//
// The mixer streams only one "music" at a time, yet each of the four channels must be able
// to play an MP3 or MIDI file beside the others. So each channel streams its file itself: its
// worker thread decodes a little ahead of what the mixer has taken (libsndfile for WAV and MP3,
// FluidSynth for MIDI) and the mixer takes the samples through the channel's feed. A sound
// starts once its first block is decoded, whatever its length, and only the decode-ahead is
// ever held. A synchronous play waits for the worker to finish the sound.
class SoundChannel {
  public:
    // Enough for a loaded machine to keep the mixer fed.
    static constexpr int DecodeAheadMs = 1000;

    SoundChannel(std::shared_ptr<AudioDevice> device, int index, QString alias,
                 int decodeAheadMs = DecodeAheadMs);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Stops what the channel plays or is about to play.
    void close();
    // Plays `path` (a file-system path) from the start; returns when the sound has ended.
    void playSync(const QByteArray& path, bool midi);
    // Plays `path` from the start; returns at once.
    void playAsync(const QByteArray& path, bool midi);
    // True while a sound plays or is being opened to play.
    bool playing() const;

  private:
    struct Request {
        QByteArray path;
        bool midi;
    };
    using Lock = host::NewestRequestWorker<Request>::Lock;

    quint64 postLocked(Request request);
    void stopLocked();
    // On the worker: the whole of one sound, from opening its file to its last sample.
    void stream(const Request& request, quint64 generation);
    SoundDecoder* openMidi(const QByteArray& path);
    // Decodes until `bytes` wait in the feed; false once the input has ended.
    bool decodeAhead(SoundDecoder& decoder, quint64 generation, int bytes);
    bool startLocked();
    // Waits until the mixer has taken the last sample, or stops taking any.
    void waitUntilDrainedLocked(Lock& lock, quint64 generation);

    const std::shared_ptr<AudioDevice> m_device;
    const int m_index;
    const QString m_alias;
    const int m_decodeAheadBytes;

    ChannelFeed m_feed;
    // Used by the worker only.
    std::unique_ptr<MidiSynthesiser> m_synthesiser;
    // Under the worker's lock: the mixer plays the channel's feed.
    bool m_sounding = false;
    host::NewestRequestWorker<Request> m_worker;
};
