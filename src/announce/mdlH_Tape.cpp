#include "announce/mdlH_Tape.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include "board/Windows.h"
#include "host/Failure.h"
#include "host/OsInfo.h"
#include "settings/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/mdlSndAPI.h"

namespace mdlH_Tape {
namespace {

std::unique_ptr<JapaneseSpeechEngine> speechEngine;
SpeechResources speechResources;
SpeechTape tape;
QPointer<QGroupBox> tapeGroup;

bool onVista() {
    return ApiLib::GetOsInfo() == QLatin1String("Windows Vista");
}

void playChime(TapeChime chime, const QString& channel) {
    const Options& options = Windows::options();
    const QString file = ChimeFile(options, chime);
    if (!file.isEmpty())
        mdlSndAPI::SndPlay(file, channel, options.ChimeSoundSync(), 0);
}

}  // namespace

void InitSpeech(QGroupBox& grpH_Tape) {
    tapeGroup = &grpH_Tape;
    // eSpeak NG holds one state per process: the old engine goes before a new one starts.
    speechEngine.reset();
    if (!onVista())
        speechEngine = JapaneseSpeechEngine::Create(speechResources);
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

void LoadTapeData(const QString& folder, const QString& route) {
    if (onVista())
        return;
    try {
        tape.Load(DataIo::ReadAnnouncementFile(folder, route));
    } catch (const Failure&) {
        // An unloadable file leaves no entry of an older one to be spoken once the group
        // is enabled again (display clear gives it back).
        tape.Clear();
        if (tapeGroup)
            tapeGroup->setEnabled(false);
        return;
    }
    if (SpeechAvailable() && tapeGroup) {
        tapeGroup->setEnabled(true);
        // The group holds the four tape buttons and nothing else.
        for (QPushButton* button :
             tapeGroup->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            button->setEnabled(true);
        }
    }
}

void TapeNext() {
    try {
        const std::optional<TapeMove> move = tape.Next(!Windows::options().ChimeSoundByFlag());
        if (!move)
            return;
        playChime(move->chime, QStringLiteral("S3"));
        TapeSpeak(move->pos);
    } catch (const std::exception&) {
        // The tape keeps the position it took; a chime or the engine failing says nothing.
    }
}

void TapeBack() {
    try {
        const std::optional<TapeMove> move = tape.Back();
        if (!move)
            return;
        playChime(move->chime, QStringLiteral("S2"));
        TapeSpeak(move->pos);
    } catch (const std::exception&) {
        // The tape keeps the position it took; a chime or the engine failing says nothing.
    }
}

void TapeSpeak(qint32 pos) {
    if (!speechEngine)
        return;
    speechEngine->EngineStop();
    speechEngine->EngineSpeak(tape.Entry(pos).Text);
    if (speechEngine->EngineFlag() == -1)
        speechEngine->EngineStop();
}

qint32 GetTapeCount() {
    return tape.TapeCount();
}

qint32 GetTapePos() {
    return tape.TapePos();
}

qint16 GetStepFlag(qint32 i) {
    return tape.GetStepFlag(i);
}

qint16 GetChimeFlag(qint32 i) {
    return tape.GetChimeFlag(i);
}

const SpeechTape& Tape() {
    return tape;
}

QString ChimeFile(const Options& options, TapeChime chime) {
    switch (chime) {
        case TapeChime::None:
            return {};
        case TapeChime::Always:
            return options.ChimeSound.File;
        case TapeChime::Flag1:
            return options.ChimeSound.Files[0];
        case TapeChime::Flag2:
            return options.ChimeSound.Files[1];
        case TapeChime::Flag3:
            return options.ChimeSound.Files[2];
    }
    return {};
}

void SetSpeechResources(const SpeechResources& resources) {
    speechResources = resources;
}

}  // namespace mdlH_Tape
