#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "sound/SoundOutput.h"

struct Mix_Chunk;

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
    bool midiAvailable() const;

    // A whole file (WAV, MP3, MIDI: whatever the mixer decodes), converted to the device's
    // format; nullptr when it cannot be decoded. Safe on any thread. The synthesiser renders
    // seconds of inaudible release after a MIDI file's last note: `trimSilentTail` drops them,
    // so a synchronous MIDI play ends with the music.
    Mix_Chunk* loadFile(const QByteArray& path, bool trimSilentTail) const;
    Mix_Chunk* loadMemory(const QByteArray& data) const;
    int lengthMs(const Mix_Chunk& chunk) const;

    // How often `channel` has stopped, by reaching its end or being halted.
    quint64 finishCount(int channel) const;
    // Blocks until `channel` stops after having stopped `seen` times, or `timeoutMs` passes.
    void waitForFinish(int channel, quint64 seen, int timeoutMs) const;

  private:
    AudioDevice();
    static bool openMixer();
    static void channelFinished(int channel);

    bool m_open = false;
    int m_bytesPerMs = 1;
    mutable std::mutex m_mutex;
    // SDL sets up its sample converters on first use without a lock, so two channels
    // decoding at once can fail ("No conversion from source format"): decodes take turns.
    mutable std::mutex m_decodeMutex;
    QString m_soundFont;
    std::array<quint64, ChannelCount> m_finishCounts{};
    mutable std::condition_variable m_finished;
};
