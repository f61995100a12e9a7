#pragma once

class QGroupBox;

// The speech tape and the speech engine's life.
namespace mdlH_Tape {

// Creates the engine and sets the tape group's caption and enabled state.
void InitSpeech(QGroupBox& grpH_Tape);
// Ends the engine: no speech after it, no thread left running.
void ReleaseSpeech();
bool SpeechAvailable();

}  // namespace mdlH_Tape
