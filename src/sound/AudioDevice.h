#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

#include "sound/SoundOutput.h"

struct Mix_Chunk;
struct _SDL_AudioStream;

// The one mixer device that every sound shares: channels 0 to 3 are "S1" to "S4", channel 4
// speaks. It is opened on first use; where no audio device can be opened it runs on SDL's
// dummy driver, which consumes samples at the real rate, so timing stays that of a real card.
class AudioDevice {
  public:
    static constexpr int SoundChannels = SoundOutput::SoundChannels;
    static constexpr int SpeechChannel = SoundOutput::SpeechChannel;
    static constexpr int ChannelCount = SoundChannels + 1;

    // Opens the device on the first call. Holders keep it open: the last one closes it.
    static std::shared_ptr<AudioDevice> instance();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return m_open; }

    // The General MIDI soundfont; without it MIDI files stay silent.
    void setSoundFont(const QString& path);
    QString soundFont() const;
    bool midiAvailable() const;

    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    int bytesPerMs() const { return m_bytesPerMs; }

    // Hands every period the device plays, after all channels are mixed, to `tap` on the
    // audio thread; an empty function stops.
    void setMixTap(SoundOutput::MixTap tap);

    // A WAV image in memory, converted to the device's format; nullptr when it cannot be
    // decoded. Safe on any thread.
    Mix_Chunk* loadMemory(const QByteArray& data) const;
    int lengthMs(const Mix_Chunk& chunk) const;

    // A converter from 16-bit samples of `rate` and `channels` to the device's format;
    // nullptr when SDL has none. Safe on any thread.
    _SDL_AudioStream* newConverter(int rate, int channels) const;
    // A silence that a streamed channel loops while its samples come from elsewhere.
    Mix_Chunk* carrier() const { return m_carrier; }

  private:
    AudioDevice();
    static bool openMixer();
    static void postMix(void* device, std::uint8_t* stream, int length);

    bool m_open = false;
    int m_frequency = 0;
    int m_channels = 0;
    int m_bytesPerMs = 1;
    Mix_Chunk* m_carrier = nullptr;
    mutable std::mutex m_mutex;
    // SDL sets up its sample converters on first use without a lock, so two channels
    // starting at once can fail ("No conversion from source format"): they take turns.
    mutable std::mutex m_conversionMutex;
    QString m_soundFont;
    // Taken by the audio thread for each period while a tap is set.
    std::mutex m_tapMutex;
    SoundOutput::MixTap m_tap;
};
