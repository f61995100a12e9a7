#include "sound/SentenceSpeech.h"

#include <algorithm>
#include <chrono>

#include "sound/JapaneseSpeechEngine.h"

namespace SentenceSpeech {

bool Speakable(const SpeechPiece& piece) {
    return std::any_of(piece.text.cbegin(), piece.text.cend(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace SentenceSpeech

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
        if (cancelled())
            return;
        const int lengthMs = wave.isEmpty() ? -1 : request.output->PlaySpeech(wave);
        if (lengthMs < 0) {
            m_failed = true;
            return;
        }
        m_sounding = true;
        totalMs += lengthMs;
        m_lastSpeechMs = totalMs;
    }
}

QByteArray JapaneseSpeechEngine::synthesisePiece(const SpeechPiece& piece,
                                                 const SpeechSettings& settings,
                                                 const std::function<bool()>& cancelled) {
    const QByteArray voice =
        piece.language == SpeechLanguage::English ? m_resources.englishVoice : m_resources.voice;
    if (voice != m_selectedVoice) {
        if (!m_voice->SelectVoice(voice))
            return {};
        m_selectedVoice = voice;
    }
    return m_voice->Speak(piece.text, settings, cancelled);
}
