#include "sound/JapaneseSpeechEngine.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "announce/ReadingDictionary.h"
#include "host/Modal.h"
#include "sound/SentenceSpeech.h"
#include "sound/SpeechAdjustDialog.h"
#include "sound/VoiceModules.h"

namespace {

const QString SampleText = QStringLiteral("ご乗車ありがとうございます");

bool Speakable(const std::vector<SpeechPiece>& pieces) {
    return std::any_of(pieces.cbegin(), pieces.cend(),
                       [](const SpeechPiece& piece) { return SentenceSpeech::Speakable(piece); });
}

}  // namespace

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::Create(
    const SpeechResources& resources) {
    const SpeechModuleTable* module = VoiceModules::Speech();
    if (!module)
        return nullptr;
    std::unique_ptr<SpeechVoice> voice = module->OpenVoice(resources.dictionaryFolder);
    if (!voice)
        return nullptr;
    return CreateOn(std::move(voice), resources);
}

std::unique_ptr<JapaneseSpeechEngine> JapaneseSpeechEngine::CreateOn(
    std::unique_ptr<SpeechVoice> voice, const SpeechResources& resources) {
    voice->SetReadings({}, ReadingDictionary::BusVocabulary());
    std::unique_ptr<JapaneseSpeechEngine> engine(
        new JapaneseSpeechEngine(std::move(voice), resources));
    std::promise<bool> started;
    std::future<bool> voiceFound = started.get_future();
    engine->m_worker = std::thread([engine = engine.get(), started = std::move(started)]() mutable {
        engine->synthesise(std::move(started));
    });
    if (!voiceFound.get())
        return nullptr;
    return engine;
}

bool JapaneseSpeechEngine::Installed(const SpeechResources& resources) {
    return QFileInfo(QDir(resources.dictionaryFolder).filePath(QStringLiteral("dicrc"))).isFile() &&
           VoiceModules::SpeechModuleFound();
}

JapaneseSpeechEngine::JapaneseSpeechEngine(std::unique_ptr<SpeechVoice> voice,
                                           const SpeechResources& resources)
    : m_voice(std::move(voice)), m_resources(resources), m_settings(SpeechSettings::Load()) {}

JapaneseSpeechEngine::~JapaneseSpeechEngine() {
    {
        const std::lock_guard lock(m_mutex);
        m_quitting = true;
        stopLocked();
    }
    m_requested.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void JapaneseSpeechEngine::SetUserReadings(const std::vector<KnownReading>& readings) {
    m_voice->SetReadings(readings, ReadingDictionary::BusVocabulary());
}

void JapaneseSpeechEngine::EngineSpeak(const QString& text) {
    speak(text, m_settings);
}

void JapaneseSpeechEngine::speak(const QString& text, const SpeechSettings& settings) {
    std::vector<SpeechPiece> pieces = m_voice->Pieces(text);
    if (!m_output)
        m_output = VoiceModules::Output();
    {
        const std::lock_guard lock(m_mutex);
        stopLocked();
        const bool canSpeak = Speakable(pieces) && m_output && m_output->IsOpen();
        m_failed = !canSpeak;
        if (!canSpeak)
            return;
        m_pending = Request{std::move(pieces), settings, m_generation, m_output};
    }
    m_requested.notify_all();
}

void JapaneseSpeechEngine::EngineStop() {
    const std::lock_guard lock(m_mutex);
    stopLocked();
}

void JapaneseSpeechEngine::stopLocked() {
    ++m_generation;
    m_pending.reset();
    if (!m_sounding)
        return;
    m_output->StopSpeech();
    m_sounding = false;
}

qint32 JapaneseSpeechEngine::EngineFlag() const {
    return m_failed ? -1 : 0;
}

void JapaneseSpeechEngine::EngineAdjustDialog(QWidget* owner, const QString& title) {
    SpeechAdjustDialog dialog(m_settings, title, owner);
    QObject::connect(&dialog, &SpeechAdjustDialog::sampleRequested,
                     [this](const SpeechSettings& settings) { speak(SampleText, settings); });
    if (host::runDialog(dialog) != QDialog::Accepted)
        return;
    m_settings = dialog.settings();
    m_settings.save();
}

bool JapaneseSpeechEngine::Speaking() const {
    const std::lock_guard lock(m_mutex);
    if (m_pending || m_synthesising == m_generation)
        return true;
    return m_sounding && m_output->SpeechPlaying();
}

int JapaneseSpeechEngine::LastSpeechMs() const {
    const std::lock_guard lock(m_mutex);
    return m_lastSpeechMs;
}

// The engine's thread: every call of the voice but SetReadings, Pieces and Words is made here. It
// takes the newest request and drops speech whose generation has passed, also halfway through its
// synthesis.
void JapaneseSpeechEngine::synthesise(std::promise<bool> started) {
    const bool voiceFound = m_voice->SelectVoice(m_resources.voice);
    m_selectedVoice = m_resources.voice;
    started.set_value(voiceFound);
    if (!voiceFound)
        return;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_requested.wait(lock, [this] { return m_quitting || m_pending; });
        if (m_quitting)
            return;
        const Request request = *std::exchange(m_pending, std::nullopt);
        m_synthesising = request.generation;
        speakPieces(request, lock);
        m_synthesising.reset();
    }
}
