#pragma once

#include <mutex>

struct _SDL_AudioStream;

// The samples one mixer channel plays as they are decoded. The decoding thread puts them in,
// converted to the device's format on the way; the mixer takes them out as it mixes the
// channel, through an effect on the channel, which plays a looping silence to carry it.
// The lock is held only while samples are copied, and never while calling into the mixer:
// the mixer holds its own lock when it takes them.
class ChannelFeed {
  public:
    ChannelFeed() = default;
    ~ChannelFeed();
    ChannelFeed(const ChannelFeed&) = delete;
    ChannelFeed& operator=(const ChannelFeed&) = delete;

    // Starts a new sound that `converter` turns into the device's format, taking it over;
    // false, and the feed empty, when it is nullptr. The sound comes in frames of `frameBytes`.
    bool begin(_SDL_AudioStream* converter, int frameBytes);
    // Drops what waits: the channel then mixes silence.
    void clear();
    void put(const void* samples, int bytes);
    // No more samples come: what the converter holds back is let out.
    void endInput();

    // Bytes of the device's format waiting to be mixed.
    int bufferedBytes() const;
    // True once the input has ended and all of it was taken by the mixer.
    bool drained() const;

    // Makes the mixer take the samples as it mixes `channel`, until the channel stops.
    bool attach(int channel);

  private:
    static void mix(int channel, void* stream, int length, void* feed);

    mutable std::mutex m_mutex;
    _SDL_AudioStream* m_converter = nullptr;
    int m_frameBytes = 0;
    bool m_inputEnded = false;
};
