/*
 * Turns a file name and a channel name into a play on the mixer output, leaving quietly at the
 * first thing that doesn't fit. Play asks for the output in the way that may load the mixer, while
 * CloseAll and ChannelPlaying use only one already opened.
 */
#include "sound/SoundPlayer.h"

#include <QFile>

#include "host/Files.h"
#include "host/Wait.h"
#include "sound/SoundType.h"
#include "sound/VoiceModules.h"

namespace sound {

// The first play loads the mixer; without it every play is silent yet waits as asked, as
// with no sound device.
void Play(const QString& file, const QString& channel, bool sync, qint16 waitMs) {
    if (file.isEmpty() || !host::FileExists(file))
        return;
    const std::optional<int> index = ChannelIndex(channel);
    if (!index)
        return;
    const std::shared_ptr<SoundOutput> output = VoiceModules::Output();
    // Closed before the type is checked, so a file that exists but is no sound still silences the
    // channel.
    if (output)
        output->Close(*index);
    const SoundType type = SoundTypeOf(file);
    if (type == SoundType::None)
        return;
    // This return skips the wait as well.
    if (type == SoundType::Midi && output && !output->MidiAvailable())
        return;
    const QByteArray path = QFile::encodeName(host::NativePath(file));
    const bool midi = type == SoundType::Midi;
    if (sync) {
        if (output)
            output->PlaySync(*index, path, midi);
        // With an output, the wait starts after the sound has ended, so it adds to the sound's
        // length.
        host::sleepMs(waitMs);
    } else {
        if (output)
            output->PlayAsync(*index, path, midi);
        host::sleepMs(0);
    }
}

void CloseAll() {
    const std::shared_ptr<SoundOutput> output = VoiceModules::OpenedOutput();
    if (!output)
        return;
    for (int index = 0; index < SoundOutput::SoundChannels; ++index)
        output->Close(index);
}

bool ChannelPlaying(const QString& channel) {
    const std::optional<int> index = ChannelIndex(channel);
    const std::shared_ptr<SoundOutput> output = VoiceModules::OpenedOutput();
    return index && output && output->Playing(*index);
}

void SetSoundFont(const QString& path) {
    if (const std::shared_ptr<SoundOutput> output = VoiceModules::Output())
        output->SetSoundFont(path);
}

}  // namespace sound
