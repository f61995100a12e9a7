/*
 * Plays sound files on a fixed set of channels that are created when first needed. SndPlay checks
 * the file and the channel name, closes what the channel held and starts the new sound; the other
 * functions look channels up without creating them. The one Player behind them takes no lock, so
 * calls must stay on one thread.
 */
#include "sound/mdlSndAPI.h"

#include <QFile>
#include <array>
#include <memory>

#include "host/Files.h"
#include "host/Wait.h"
#include "sound/AudioDevice.h"
#include "sound/SoundChannel.h"
#include "sound/SoundType.h"

namespace mdlSndAPI {
namespace {

// The four channels, made on their first play; all calls come from the one UI thread.
class Player {
  public:
    // `index` counts from 0 and is not checked here; index 0 gets the alias made from "S1".
    SoundChannel& channel(int index) {
        if (!m_device)
            m_device = AudioDevice::instance();
        if (!m_channels[index]) {
            m_channels[index] = std::make_unique<SoundChannel>(
                m_device, index, DeviceAlias(QStringLiteral("S%1").arg(index + 1)));
        }
        return *m_channels[index];
    }
    // Null for a channel not played yet, so asking or closing creates nothing.
    SoundChannel* existing(int index) const { return m_channels[index].get(); }
    AudioDevice& device() {
        if (!m_device)
            m_device = AudioDevice::instance();
        return *m_device;
    }

  private:
    std::shared_ptr<AudioDevice> m_device;
    // Declared after the device so that the channels are destroyed before the player lets go of
    // it.
    std::array<std::unique_ptr<SoundChannel>, AudioDevice::SoundChannels> m_channels;
};

Player& player() {
    static Player instance;
    return instance;
}

}  // namespace

void SndPlay(const QString& file, const QString& channel, bool sync, qint16 waitMs) {
    if (file.isEmpty() || !ApiLib::FileExists(file))
        return;
    const std::optional<int> index = ChannelIndex(channel);
    if (!index)
        return;
    SoundChannel& target = player().channel(*index);
    // Closed before the type is known: a file of no playable type still ends the channel's earlier
    // sound, while a missing file or unknown channel returned above and left it alone.
    target.close();
    const SoundType type = SoundTypeOf(file);
    if (type == SoundType::None)
        return;
    if (type == SoundType::Midi && !player().device().midiAvailable())
        return;
    const QByteArray path = QFile::encodeName(ApiLib::NativePath(file));
    const bool midi = type == SoundType::Midi;
    // `waitMs` counts only for a synchronous play.
    if (sync) {
        target.playSync(path, midi);
        host::sleepMs(waitMs);
    } else {
        target.playAsync(path, midi);
        host::sleepMs(0);
    }
}

void SndCloseAll() {
    for (int index = 0; index < AudioDevice::SoundChannels; ++index) {
        if (SoundChannel* channel = player().existing(index))
            channel->close();
    }
}

bool ChannelPlaying(const QString& channel) {
    const std::optional<int> index = ChannelIndex(channel);
    if (!index)
        return false;
    const SoundChannel* existing = player().existing(*index);
    return existing && existing->playing();
}

void SetSoundFont(const QString& path) {
    player().device().setSoundFont(path);
}

}  // namespace mdlSndAPI
