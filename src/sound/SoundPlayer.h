#pragma once

#include <QString>

// The sound player: four channels "S1" to "S4"; it never reports a problem.
namespace sound {

void Play(const QString& file, const QString& channel, bool sync, qint16 waitMs);
void CloseAll();

// True while `channel` plays a sound or is decoding one to play.
bool ChannelPlaying(const QString& channel);
// The General MIDI soundfont MIDI files play with; the installed one unless a test says so.
void SetSoundFont(const QString& path);

}  // namespace sound
