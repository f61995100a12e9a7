#pragma once

#include <QStringList>
#include <array>
#include <memory>
#include <mutex>

#include "sound/AudioDevice.h"
#include "sound/SoundChannel.h"
#include "sound/SoundOutput.h"

// The mixer on SDL2_mixer: the shared audio device, its four sound channels, made on their
// first use, and the speech channel.
class MixerSoundOutput : public SoundOutput {
  public:
    explicit MixerSoundOutput(const QStringList& channelAliases);
    ~MixerSoundOutput() override;

    bool IsOpen() const override;
    void SetSoundFont(const QString& path) override;
    bool MidiAvailable() const override;

    void Close(int channel) override;
    void PlaySync(int channel, const QByteArray& path, bool midi) override;
    void PlayAsync(int channel, const QByteArray& path, bool midi) override;
    bool Playing(int channel) const override;

    int PlaySpeech(const QByteArray& wave) override;
    void StopSpeech() override;
    bool SpeechPlaying() const override;

    void SetMixTap(MixTap tap) override;
    int MixRate() const override;
    int MixChannels() const override;

  private:
    SoundChannel& channel(int index);
    void stopSpeechLocked();

    const std::shared_ptr<AudioDevice> m_device;
    const QStringList m_aliases;
    // Made and used by the UI thread only.
    std::array<std::unique_ptr<SoundChannel>, SoundChannels> m_channels;

    mutable std::mutex m_speechMutex;
    Mix_Chunk* m_speech = nullptr;
};
