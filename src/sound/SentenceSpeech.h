#pragma once

#include "sound/SpeechVoice.h"

// What the speech engine needs to speak an entry sentence by sentence.
namespace SentenceSpeech {

// How often the engine's thread looks whether the sentence sounding has ended, so that the
// next one follows without a gap a listener hears.
inline constexpr int PollMs = 5;

// Whether the synthesiser has anything to say for `piece`.
bool Speakable(const SpeechPiece& piece);

}  // namespace SentenceSpeech
