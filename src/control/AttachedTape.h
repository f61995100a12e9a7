#pragma once

#include <QString>

#include "announce/SpeechTape.h"

class JapaneseSpeechEngine;
namespace drive {
class TapePlayer;
}

// The speech tape's procedures, on the tape the program's window registry attaches (see
// TapePlayer). Without one attached they do nothing and report an empty tape.
namespace control {

void AttachTape(drive::TapePlayer* tape);

void InitSpeech();
void ReleaseSpeech();
void FinishSpeechStart();
bool SpeechAvailable();
JapaneseSpeechEngine* SpeechEngine();
void LoadTapeData(const QString& folder, const QString& route);
void TapeNext();
void TapeBack();
void TapeSpeak(qint32 pos);

qint32 GetTapeCount();
qint32 GetTapePos();
qint16 GetStepFlag(qint32 i);
qint16 GetChimeFlag(qint32 i);
const SpeechTape& Tape();

}  // namespace control
