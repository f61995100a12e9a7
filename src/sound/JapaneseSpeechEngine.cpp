/*
 * Speech passes through two threads here. The calling thread cuts a text into pieces and, under
 * the worker's lock, ends the speech before it and posts one request; the worker then synthesises
 * the pieces in order and hands each to the sound output. The lock also covers the note that
 * speech was handed over and its length, so a stop and the start of a sentence cannot cross. A
 * failure on either thread ends up in one atomic flag, which is read without the lock.
 */
#include "sound/JapaneseSpeechEngine.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <chrono>

#include "announce/ReadingDictionary.h"
#include "sound/SentenceSpeech.h"
#include "sound/VoiceModules.h"

namespace {

const QString SampleText = QStringLiteral("ご乗車ありがとうございます");

// One speakable piece is enough, since speakPieces passes over the others; no pieces at all gives
// false.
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
    // Every call of the voice but SetReadings, Pieces and Words is made on the engine's thread.
    JapaneseSpeechEngine* const speaker = engine.get();
    engine->m_worker.start(
        [speaker](const Request& request, quint64 generation) {
            speaker->speakPieces(request, generation);
        },
        [speaker, started = std::move(started)]() mutable {
            const bool found = speaker->selectStartVoice();
            started.set_value(found);
            return found;
        },
        [] {});
    // Blocks until the worker has tried the start voice, so a caller gets nullptr instead of an
    // engine without its voice.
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
        const auto lock = m_worker.lock();
        stopLocked();
    }
    // The lock is released before this, because speakPieces takes it again after synthesising a
    // piece.
    m_worker.quit();
}

void JapaneseSpeechEngine::SetUserReadings(const std::vector<KnownReading>& readings) {
    m_voice->SetReadings(readings, ReadingDictionary::BusVocabulary());
}

void JapaneseSpeechEngine::EngineSpeak(const QString& text) {
    speak(text, m_settings);
}

void JapaneseSpeechEngine::speak(const QString& text, const SpeechSettings& settings) {
    // The text is cut up before the lock is taken, so the worker is not held up meanwhile; speech
    // already sounding goes on until stopLocked.
    std::vector<SpeechPiece> pieces = m_voice->Pieces(text);
    if (!m_output)
        m_output = VoiceModules::Output();
    const auto lock = m_worker.lock();
    stopLocked();
    const bool canSpeak = Speakable(pieces) && m_output && m_output->IsOpen();
    // Set before the request is posted, so that it cannot overwrite a failure the worker reports
    // for this same text.
    m_failed = !canSpeak;
    if (canSpeak)
        m_worker.postLocked(Request{std::move(pieces), settings, m_output});
}

void JapaneseSpeechEngine::EngineStop() {
    const auto lock = m_worker.lock();
    stopLocked();
}

void JapaneseSpeechEngine::stopLocked() {
    m_worker.cancelLocked();
    // m_sounding is set only after a request's output has played something, so past this check
    // m_output is not null.
    if (!m_sounding)
        return;
    m_output->StopSpeech();
    m_sounding = false;
}

qint32 JapaneseSpeechEngine::EngineFlag() const {
    return m_failed ? -1 : 0;
}

void JapaneseSpeechEngine::SpeakSample(const SpeechSettings& settings) {
    speak(SampleText, settings);
}

void JapaneseSpeechEngine::SetSettings(const SpeechSettings& settings) {
    // A request carries its own copy of the settings, so speech already posted keeps the old ones.
    m_settings = settings;
    m_settings.save();
}

bool JapaneseSpeechEngine::Speaking() const {
    const auto lock = m_worker.lock();
    if (m_worker.busyLocked())
        return true;
    // m_sounding stays true after a sentence has run out, so the output itself has to be asked.
    return m_sounding && m_output->SpeechPlaying();
}

int JapaneseSpeechEngine::LastSpeechMs() const {
    const auto lock = m_worker.lock();
    return m_lastSpeechMs;
}

bool JapaneseSpeechEngine::selectStartVoice() {
    m_selectedVoice = m_resources.voice;
    return m_voice->SelectVoice(m_resources.voice);
}

// Each sentence is synthesised while the one before it sounds and handed to the speech
// channel when that one ends: the first is heard as soon as it alone is ready, and no more
// than two sentences of sound are ever held.
void JapaneseSpeechEngine::speakPieces(const Request& request, quint64 generation) {
    const auto cancelled = [&] { return m_worker.cancelled(generation); };
    int totalMs = 0;
    for (const SpeechPiece& piece : request.pieces) {
        if (!SentenceSpeech::Speakable(piece))
            continue;
        const QByteArray wave = synthesisePiece(piece, request.settings, cancelled);
        auto lock = m_worker.lock();
        while (m_sounding && request.output->SpeechPlaying()) {
            if (!m_worker.pauseLocked(lock, generation,
                                      std::chrono::milliseconds(SentenceSpeech::PollMs)))
                return;
        }
        // Checked with the lock held up to PlaySpeech: a stop needs the same lock, so it comes
        // either before this check or after m_sounding is set, when it can silence the sentence.
        // Leaving here also keeps the empty sound of a cancelled synthesis from counting as a
        // failure.
        if (cancelled())
            return;
        const int lengthMs = wave.isEmpty() ? -1 : request.output->PlaySpeech(wave);
        if (lengthMs < 0) {
            m_failed = true;
            return;
        }
        m_sounding = true;
        totalMs += lengthMs;
        // Grows with each sentence handed over: after sentences of 1200 and 800 ms it reads 1200,
        // then 2000.
        m_lastSpeechMs = totalMs;
    }
}

QByteArray JapaneseSpeechEngine::synthesisePiece(const SpeechPiece& piece,
                                                 const SpeechSettings& settings,
                                                 const std::function<bool()>& cancelled) {
    const QByteArray& voice = m_resources.voiceOf(piece.language);
    if (voice != m_selectedVoice) {
        // The name is remembered only once selecting succeeds, so a voice that failed is tried
        // again for the next piece that needs it.
        if (!m_voice->SelectVoice(voice))
            return {};
        m_selectedVoice = voice;
    }
    return m_voice->Speak(piece.text, settings, cancelled);
}
