#pragma once

class JapaneseSpeechEngine;
class QGroupBox;
struct SpeechResources;

// The speech tape and the speech engine's life.
namespace mdlH_Tape {

// Creates the engine and sets the tape group's caption and enabled state.
void InitSpeech(QGroupBox& grpH_Tape);
// Ends the engine: no speech after it, no thread left running.
void ReleaseSpeech();
// True while an engine exists: from a successful InitSpeech to ReleaseSpeech.
bool SpeechAvailable();
// The engine, or nullptr when there is none.
JapaneseSpeechEngine* SpeechEngine();

// Where the next InitSpeech looks for the dictionary and the voice (tests point it elsewhere).
void SetSpeechResources(const SpeechResources& resources);

}  // namespace mdlH_Tape
