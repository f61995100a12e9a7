#include "sound/mdlH_Tape.h"

#include <QGroupBox>

#include "host/OsInfo.h"
#include "sound/JapaneseSpeechEngine.h"

namespace mdlH_Tape {
namespace {

std::unique_ptr<JapaneseSpeechEngine> speechEngine;
SpeechResources speechResources;

}  // namespace

void InitSpeech(QGroupBox& grpH_Tape) {
    // eSpeak NG holds one state per process: the old engine goes before a new one starts.
    speechEngine.reset();
    if (ApiLib::GetOsInfo() != QLatin1String("Windows Vista")) {
        speechEngine = JapaneseSpeechEngine::Create(speechResources);
    }
    // The tape buttons stay as they are: a loaded announcement file enables them.
    grpH_Tape.setEnabled(SpeechAvailable());
    grpH_Tape.setTitle(SpeechAvailable() ? QStringLiteral("音合使用可")
                                         : QStringLiteral("音合使用不可"));
}

void ReleaseSpeech() {
    speechEngine.reset();
}

bool SpeechAvailable() {
    return speechEngine != nullptr;
}

JapaneseSpeechEngine* SpeechEngine() {
    return speechEngine.get();
}

void SetSpeechResources(const SpeechResources& resources) {
    speechResources = resources;
}

}  // namespace mdlH_Tape
