#pragma once

#include <QString>

#include "announce/SpeechTape.h"

class JapaneseSpeechEngine;
class QGroupBox;
struct Options;
struct SpeechResources;

// The speech tape: the announcement entries of the route, the tape position and the speech
// engine's life. Everything here fails silently: at worst the tape group is disabled.
namespace mdlH_Tape {

// Creates the engine and sets the tape group's caption and enabled state. The group is
// remembered: loading a file enables it and its buttons.
void InitSpeech(QGroupBox& grpH_Tape);
// Ends the engine: no speech after it, no thread left running.
void ReleaseSpeech();
// True while an engine exists: from a successful InitSpeech to ReleaseSpeech.
bool SpeechAvailable();
// The engine, or nullptr when there is none.
JapaneseSpeechEngine* SpeechEngine();

// Loads folder + route + "tp.csv" onto the tape and enables the tape buttons; a file that
// cannot be loaded empties the tape and disables the group.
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

// Where the next InitSpeech looks for the dictionary and the voice (tests point it elsewhere).
void SetSpeechResources(const SpeechResources& resources);

}  // namespace mdlH_Tape
