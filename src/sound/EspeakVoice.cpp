/*
 * Joins two separate halves: Pieces and Words turn text into readings with the MeCab reader and
 * the reading tables, while SelectVoice and Speak go straight to eSpeak NG's process-wide state.
 */
#include "sound/EspeakVoice.h"

#include "sound/EspeakSynth.h"
#include "sound/SpokenText.h"

std::unique_ptr<EspeakVoice> EspeakVoice::Open(const QString& dictionaryFolder) {
    std::unique_ptr<KanaReader> reader = KanaReader::Open(dictionaryFolder);
    if (!reader)
        return nullptr;
    // Reached with a reader in hand, so Pieces and Words can dereference m_reader without a check.
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(std::move(reader)));
}

void EspeakVoice::SetReadings(const std::vector<KnownReading>& user,
                              const std::vector<KnownReading>& vocabulary) {
    // Replaces both tables at once. No lock guards them, so this must not overlap a call of Pieces
    // or Words.
    m_tables = {ReadingStep::Table(user), ReadingStep::Table(vocabulary)};
}

std::vector<SpeechPiece> EspeakVoice::Pieces(const QString& text) const {
    return SpokenText::Pieces(*m_reader, m_tables, text);
}

std::vector<SpokenWord> EspeakVoice::Words(const QString& sentence) const {
    return SpokenText::Words(*m_reader, m_tables, sentence);
}

bool EspeakVoice::SelectVoice(const QByteArray& voice) {
    return EspeakSynth::SelectVoice(voice);
}

QByteArray EspeakVoice::Speak(const QString& text, const SpeechSettings& settings,
                              const std::function<bool()>& cancelled) {
    return EspeakSynth::Speak(text, settings, cancelled);
}
