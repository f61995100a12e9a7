#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "announce/SpeechTape.h"

class JapaneseSpeechEngine;
class QGroupBox;
struct Options;
struct SpeechResources;

// The speech tape: the announcement entries of the route, the tape position and the speech
// engine's life. Everything here fails silently: at worst the tape group is disabled.
namespace mdlH_Tape {

// Gives the tape group its caption and enabled state by whether the engine is installed, and
// returns at once: the engine itself starts in the background when first needed, and an
// engine that then cannot start makes the group unavailable from the event loop. The group is
// remembered: loading a file enables it and its buttons.
void InitSpeech(QGroupBox& grpH_Tape);
// Ends the engine, also one still starting: no speech after it, no thread left running.
void ReleaseSpeech();
// Waits for an engine still starting and shows it on the tape group; the event loop does
// this by itself once the engine is ready.
void FinishSpeechStart();
// True from an InitSpeech that found the engine installed to ReleaseSpeech, unless the
// engine could not start. Never waits.
bool SpeechAvailable();
// The engine, started (and waited for) now if it has not been; nullptr when there is none.
JapaneseSpeechEngine* SpeechEngine();

// Loads folder + route + "tp.csv" onto the tape and enables the tape buttons; a file that
// cannot be loaded empties the tape, disables the group and gives it a tool tip naming the
// file and the reason, which the next file loaded clears. The first file loaded starts the
// engine.
void LoadTapeData(const QString& folder, const QString& route);
// One entry on or back: the chime, then the entry spoken.
void TapeNext();
void TapeBack();
// Stops what is spoken and speaks entry `pos`.
void TapeSpeak(qint32 pos);

qint32 GetTapeCount();
qint32 GetTapePos();
qint16 GetStepFlag(qint32 i);
qint16 GetChimeFlag(qint32 i);
const SpeechTape& Tape();

// The sound file of a chime as the chime options name it; empty for no chime.
QString ChimeFile(const Options& options, TapeChime chime);

// Where the next InitSpeech and the engine it allows look for the dictionary and the voice
// (tests point them elsewhere).
void SetSpeechResources(const SpeechResources& resources);
// How the engine is created when it starts, on the starting thread (tests hold it back); an
// empty one restores JapaneseSpeechEngine::Create.
using SpeechEngineFactory =
    std::function<std::unique_ptr<JapaneseSpeechEngine>(const SpeechResources&)>;
void SetSpeechEngineFactory(SpeechEngineFactory factory);

}  // namespace mdlH_Tape
