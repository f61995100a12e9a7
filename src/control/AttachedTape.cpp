/*
 * Forwards the speech tape's procedures to one attached player held in a file-wide pointer.
 * Commands are dropped while the pointer is null, and the read-outs go through Tape(), which then
 * answers with an empty tape.
 */
#include "control/AttachedTape.h"

#include "drive/TapePlayer.h"

namespace control {
namespace {

// Not owned: nothing here deletes it. Attach nullptr before the player is destroyed, or later
// calls reach a dead object.
drive::TapePlayer* attached = nullptr;

const SpeechTape& emptyTape() {
    // Static because Tape() hands out a reference, which must stay valid after the call.
    static const SpeechTape tape;
    return tape;
}

}  // namespace

void AttachTape(drive::TapePlayer* tape) {
    attached = tape;
}

void InitSpeech() {
    if (attached)
        attached->InitSpeech();
}

void ReleaseSpeech() {
    if (attached)
        attached->ReleaseSpeech();
}

void FinishSpeechStart() {
    if (attached)
        attached->FinishSpeechStart();
}

bool SpeechAvailable() {
    return attached && attached->SpeechAvailable();
}

JapaneseSpeechEngine* SpeechEngine() {
    return attached ? attached->SpeechEngine() : nullptr;
}

void LoadTapeData(const QString& folder, const QString& route) {
    if (attached)
        attached->LoadTapeData(folder, route);
}

void TapeNext() {
    if (attached)
        attached->TapeNext();
}

void TapeBack() {
    if (attached)
        attached->TapeBack();
}

void TapeSpeak(qint32 pos) {
    if (attached)
        attached->TapeSpeak(pos);
}

const SpeechTape& Tape() {
    return attached ? attached->Tape() : emptyTape();
}

qint32 GetTapeCount() {
    return Tape().TapeCount();
}

qint32 GetTapePos() {
    return Tape().TapePos();
}

qint16 GetStepFlag(qint32 i) {
    return Tape().GetStepFlag(i);
}

qint16 GetChimeFlag(qint32 i) {
    return Tape().GetChimeFlag(i);
}

}  // namespace control
