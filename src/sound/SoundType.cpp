/*
 * Maps file names to sound types and channel names to mixer indexes, by comparing text alone and
 * without opening anything. Both lookups ignore letter case, and a name they don't know gives None
 * or an empty optional.
 */
#include "sound/SoundType.h"

#include "host/Executable.h"

namespace sound {

SoundType SoundTypeOf(const QString& file) {
    // "bell.Mp3" becomes "MP3"; a name shorter than three characters is taken whole.
    const QString ending = file.right(3).trimmed().toUpper();
    if (ending == QLatin1String("WAV"))
        return SoundType::Wave;
    if (ending == QLatin1String("MP3"))
        return SoundType::Mpeg;
    if (ending == QLatin1String("MID"))
        return SoundType::Midi;
    return SoundType::None;
}

std::optional<int> ChannelIndex(const QString& channel) {
    static const QString names[] = {QStringLiteral("S1"), QStringLiteral("S2"),
                                    QStringLiteral("S3"), QStringLiteral("S4")};
    for (int index = 0; index < 4; ++index) {
        // Device aliases never cared about letter case.
        if (channel.compare(names[index], Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

QString DeviceAlias(const QString& channel) {
    return host::ExecutableName() + channel;
}

}  // namespace sound
