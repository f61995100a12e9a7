#include "drive/TapePlayer.h"

#include "announce/AnnouncementFileReader.h"
#include "announce/RubyNotation.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "host/OsInfo.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechEngineStart.h"

namespace drive {
namespace {

SpeechResources& speechResources() {
    static SpeechResources resources;
    return resources;
}

TapePlayer::EngineFactory& engineFactory() {
    static TapePlayer::EngineFactory factory;
    return factory;
}

bool onVista() {
    return host::OsName() == QLatin1String("Windows Vista");
}

}  // namespace

TapePlayer::TapePlayer(const Options& options)
    : m_options(options), m_alive(std::make_shared<bool>(true)) {}

TapePlayer::~TapePlayer() {
    endEngine();
}

void TapePlayer::publish() {
    m_show.entries = m_tape.TapeEntries();
    m_show.position = m_tape.TapePos();
    m_show.sentences = SentenceSplit::Split(m_tape.Entry(m_show.position).Text);
    emit changed(m_show);
}

void TapePlayer::enableGroup() {
    m_show.groupEnabled = m_speechExpected;
    publish();
}

void TapePlayer::SetSpeechResources(const SpeechResources& resources) {
    speechResources() = resources;
}

void TapePlayer::SetSpeechEngineFactory(EngineFactory factory) {
    engineFactory() = std::move(factory);
}

void TapePlayer::playChime(TapeChime chime, const QString& channel) {
    const QString file = ChimeFile(m_options, chime);
    if (!file.isEmpty())
        sound::Play(file, channel, m_options.ChimeSoundSync(), 0);
}

void TapePlayer::showLoad(bool loaded) {
    if (!loaded) {
        m_show.groupEnabled = false;
        return;
    }
    // A button pressed while the engine is still starting waits for it.
    if (!m_speechExpected)
        return;
    m_show.groupEnabled = true;
    m_show.buttonsEnabled = true;
}

void TapePlayer::showAvailability() {
    // The tape buttons stay as they are: a loaded announcement file enables them.
    m_show.groupEnabled = m_speechExpected;
    m_show.speechAvailable = m_speechExpected;
}

// eSpeak NG holds one state per process: the old engine ends before a new one starts.
void TapePlayer::endEngine() {
    m_start.reset();
    m_loadedDuringStart.reset();
    m_engine.reset();
    m_speechExpected = false;
}

// Starts the engine in the background unless it runs, is starting or cannot start.
void TapePlayer::startEngine() {
    if (!m_speechExpected || m_engine || m_start)
        return;
    const EngineFactory create =
        engineFactory() ? engineFactory() : EngineFactory(&JapaneseSpeechEngine::Create);
    // The ready call comes from the event loop: it finds this player only while it lives.
    m_start = std::make_unique<SpeechEngineStart>(
        [create, resources = speechResources()] { return create(resources); },
        [this, alive = std::weak_ptr<bool>(m_alive), start = ++m_startCount] {
            if (alive.lock() && start == m_startCount)
                FinishSpeechStart();
        });
}

void TapePlayer::InitSpeech() {
    endEngine();
    m_speechExpected = !onVista() && JapaneseSpeechEngine::Installed(speechResources());
    showAvailability();
    publish();
}

// An engine that could not start after all makes the group unavailable; one that did leaves
// it as the files loaded meanwhile made it.
void TapePlayer::FinishSpeechStart() {
    if (!m_start)
        return;
    m_engine = m_start->Take();
    m_start.reset();
    m_speechExpected = m_engine != nullptr;
    showAvailability();
    if (m_loadedDuringStart)
        showLoad(*m_loadedDuringStart);
    m_loadedDuringStart.reset();
    publish();
}

void TapePlayer::ReleaseSpeech() {
    endEngine();
}

JapaneseSpeechEngine* TapePlayer::SpeechEngine() {
    startEngine();
    FinishSpeechStart();
    return m_engine.get();
}

void TapePlayer::LoadTapeData(const QString& folder, const QString& route) {
    TakeTapeData(ReadTapeData(folder, route));
}

TapePlayer::TapeData TapePlayer::ReadTapeData(const QString& folder, const QString& route) {
    TapeData data{folder, std::nullopt, QString()};
    if (onVista())
        return data;
    try {
        data.file = announce::ReadAnnouncementFile(folder, route);
    } catch (const Failure& failure) {
        data.refusal = QStringLiteral("放送データを読み込めません: ") + failure.description();
    }
    return data;
}

void TapePlayer::TakeTapeData(TapeData data) {
    if (onVista())
        return;
    const bool loaded = data.file.has_value();
    // An unloadable file leaves no entry of an older one to be spoken once the group is
    // enabled again (display clear gives it back).
    if (loaded) {
        showRefusedReadings(*data.file);
        m_tape.Load(std::move(*data.file));
    } else
        m_tape.Clear();
    // The load fails silently: the group's tool tip alone says which file was refused and
    // why, until a file loads.
    m_show.refusal = data.refusal;
    // The first file loaded starts the engine; a route set does not wait for it.
    if (loaded) {
        loadUserReadings(data.folder);
        startEngine();
    }
    if (m_start)
        m_loadedDuringStart = loaded;
    showLoad(loaded);
    publish();
}

// The user's readings of the announcement folder; its bad lines are shown, and skipped.
void TapePlayer::loadUserReadings(const QString& folder) {
    const ReadingList list = ReadingDictionary::ReadUserFolder(folder);
    m_newUserReadings = list.readings;
    if (list.badLines.isEmpty())
        return;
    host::showMessage(QStringLiteral("読みの辞書 %1 の次の行を読み飛ばしました。\n%2")
                          .arg(ReadingDictionary::UserFileName, list.badLines.join(u'\n')),
                      QString(), host::MessageIcon::Warning);
}

// Readings written in the entries that are not kana are shown as the readings file's bad
// lines are; the entries are spoken as if they were not written.
void TapePlayer::showRefusedReadings(const announce::AnnouncementFile& file) {
    QStringList lines;
    for (size_t i = 0; i < file.entries.size(); ++i) {
        for (const QString& notation : RubyNotation::Refused(file.entries[i].Text))
            lines << QStringLiteral("%1行目: %2").arg(i + 1).arg(notation);
    }
    if (lines.isEmpty())
        return;
    host::showMessage(QStringLiteral("放送データの次の読みはかなではないので読み飛ばしました。\n%1")
                          .arg(lines.join(u'\n')),
                      QString(), host::MessageIcon::Warning);
}

void TapePlayer::TapeNext() {
    try {
        const std::optional<TapeMove> move = m_tape.Next(!m_options.ChimeSoundByFlag());
        publish();
        if (!move)
            return;
        playChime(move->chime, QStringLiteral("S3"));
        TapeSpeak(move->pos);
    } catch (const std::exception&) {
        // The tape keeps the position it took; a chime or the engine failing says nothing.
    }
}

void TapePlayer::TapeBack() {
    try {
        const std::optional<TapeMove> move = m_tape.Back();
        publish();
        if (!move)
            return;
        playChime(move->chime, QStringLiteral("S2"));
        TapeSpeak(move->pos);
    } catch (const std::exception&) {
        // The tape keeps the position it took; a chime or the engine failing says nothing.
    }
}

void TapePlayer::TapeSpeak(qint32 pos) {
    SpeakText(m_tape.Entry(pos).Text);
}

void TapePlayer::SpeakText(const QString& text) {
    JapaneseSpeechEngine* engine = SpeechEngine();
    if (!engine)
        return;
    if (m_newUserReadings)
        engine->SetUserReadings(*std::exchange(m_newUserReadings, std::nullopt));
    engine->EngineStop();
    engine->EngineSpeak(text);
    if (engine->EngineFlag() == -1)
        engine->EngineStop();
}

void TapePlayer::StopSpeaking() {
    if (JapaneseSpeechEngine* engine = SpeechEngine())
        engine->EngineStop();
}

QString TapePlayer::ChimeFile(const Options& options, TapeChime chime) {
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

}  // namespace drive
