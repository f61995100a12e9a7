#pragma once

#include <QString>
#include <optional>

namespace sound {

// The kind of device a sound file opens on. It comes from the path's last three characters
// alone, as the player has always done: "x.midi" and "x.wave" are not sounds, "xwav" is.
enum class SoundType { None, Wave, Mpeg, Midi };

SoundType SoundTypeOf(const QString& file);

// The mixer channel of "S1" to "S4" (0 to 3); none for any other name.
std::optional<int> ChannelIndex(const QString& channel);

// The name a channel goes by in diagnostics: the executable's name and the channel ("714S1").
QString DeviceAlias(const QString& channel);

}  // namespace sound
