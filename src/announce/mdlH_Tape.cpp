#include "announce/mdlH_Tape.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include "announce/ReadingDictionary.h"
#include "board/Windows.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "host/OsInfo.h"
#include "settings/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SpeechEngineStart.h"
#include "sound/mdlSndAPI.h"

namespace mdlH_Tape {
namespace {

std::unique_ptr<JapaneseSpeechEngine> speechEngine;
std::unique_ptr<SpeechEngineStart> speechStart;
// Whether the tape can speak: InitSpeech found the engine installed, and no start has failed
// since. The engine starts only when first needed (an announcement file loaded, or a call that
// needs it), so a run that speaks nothing never loads the dictionary, the voice or their
// libraries.
bool speechExpected = false;
// Tells a ready call of an ended start from the current one's.
quint64 startCount = 0;
// Whether the last file loaded while the engine was starting could be loaded: its effect on
// the group follows the engine's.
std::optional<bool> loadedDuringStart;
SpeechResources speechResources;
SpeechEngineFactory engineFactory;
SpeechTape tape;
QPointer<QGroupBox> tapeGroup;
// The readings.csv of the folder last loaded, until the engine has been given it.
std::optional<std::vector<KnownReading>> newUserReadings;

bool onVista() {
    return ApiLib::GetOsInfo() == QLatin1String("Windows Vista");
}

void playChime(TapeChime chime, const QString& channel) {
    const Options& options = Windows::options();
    const QString file = ChimeFile(options, chime);
    if (!file.isEmpty())
        mdlSndAPI::SndPlay(file, channel, options.ChimeSoundSync(), 0);
}

void showLoad(bool loaded) {
    if (!tapeGroup)
        return;
    if (!loaded) {
        tapeGroup->setEnabled(false);
        return;
    }
    // A button pressed while the engine is still starting waits for it.
    if (!speechExpected)
        return;
    tapeGroup->setEnabled(true);
    // The group holds the four tape buttons and nothing else.
    for (QPushButton* button : tapeGroup->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->setEnabled(true);
}

void showAvailability() {
    if (!tapeGroup)
        return;
    // The tape buttons stay as they are: a loaded announcement file enables them.
    tapeGroup->setEnabled(speechExpected);
    tapeGroup->setTitle(speechExpected ? QStringLiteral("音合使用可")
                                       : QStringLiteral("音合使用不可"));
}

// eSpeak NG holds one state per process: the old engine ends before a new one starts.
void endEngine() {
    speechStart.reset();
    loadedDuringStart.reset();
    speechEngine.reset();
    speechExpected = false;
}

// Starts the engine in the background unless it runs, is starting or cannot start.
void startEngine() {
    if (!speechExpected || speechEngine || speechStart)
        return;
    const SpeechEngineFactory create =
        engineFactory ? engineFactory : SpeechEngineFactory(&JapaneseSpeechEngine::Create);
    speechStart = std::make_unique<SpeechEngineStart>(
        [create, resources = speechResources] { return create(resources); },
        [start = ++startCount] {
            if (start == startCount)
                FinishSpeechStart();
        });
}

}  // namespace

void InitSpeech(QGroupBox& grpH_Tape) {
    tapeGroup = &grpH_Tape;
    endEngine();
    speechExpected = !onVista() && JapaneseSpeechEngine::Installed(speechResources);
    showAvailability();
}

// An engine that could not start after all makes the group unavailable; one that did leaves
// it as the files loaded meanwhile made it.
void FinishSpeechStart() {
    if (!speechStart)
        return;
    speechEngine = speechStart->Take();
    speechStart.reset();
    speechExpected = speechEngine != nullptr;
    showAvailability();
    if (loadedDuringStart)
        showLoad(*loadedDuringStart);
    loadedDuringStart.reset();
}

void ReleaseSpeech() {
    endEngine();
}

bool SpeechAvailable() {
    return speechExpected;
}

JapaneseSpeechEngine* SpeechEngine() {
    startEngine();
    FinishSpeechStart();
    return speechEngine.get();
}

// The user's readings of the announcement folder; its bad lines are shown, and skipped.
void loadUserReadings(const QString& folder) {
    const ReadingList list = ReadingDictionary::ReadUserFolder(folder);
    newUserReadings = list.readings;
    if (list.badLines.isEmpty())
        return;
    host::showMessage(QStringLiteral("読みの辞書 %1 の次の行を読み飛ばしました。\n%2")
                          .arg(ReadingDictionary::UserFileName, list.badLines.join(u'\n')),
                      QString(), host::MessageIcon::Warning);
}

void LoadTapeData(const QString& folder, const QString& route) {
    if (onVista())
        return;
    bool loaded = true;
    try {
        tape.Load(DataIo::ReadAnnouncementFile(folder, route));
    } catch (const Failure&) {
        // An unloadable file leaves no entry of an older one to be spoken once the group
        // is enabled again (display clear gives it back).
        tape.Clear();
        loaded = false;
    }
    // The first file loaded starts the engine; a route set does not wait for it.
    if (loaded) {
        loadUserReadings(folder);
        startEngine();
    }
    if (speechStart)
        loadedDuringStart = loaded;
    showLoad(loaded);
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
    JapaneseSpeechEngine* engine = SpeechEngine();
    if (!engine)
        return;
    if (newUserReadings)
        engine->SetUserReadings(*std::exchange(newUserReadings, std::nullopt));
    engine->EngineStop();
    engine->EngineSpeak(tape.Entry(pos).Text);
    if (engine->EngineFlag() == -1)
        engine->EngineStop();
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

void SetSpeechEngineFactory(SpeechEngineFactory factory) {
    engineFactory = std::move(factory);
}

}  // namespace mdlH_Tape
