/*
 * Declares a voice that owns its dictionary reader and reading tables but holds no synthesiser
 * state of its own, since eSpeak NG keeps that for the process.
 */
#pragma once

#include <memory>

#include "sound/KanaReader.h"
#include "sound/ReadingStep.h"
#include "sound/SpeechVoice.h"

// The voice on MeCab and eSpeak NG.
class EspeakVoice : public SpeechVoice {
  public:
    // Nullptr when the folder holds no UTF-8 MeCab dictionary.
    static std::unique_ptr<EspeakVoice> Open(const QString& dictionaryFolder);

    void SetReadings(const std::vector<KnownReading>& user,
                     const std::vector<KnownReading>& vocabulary) override;
    std::vector<SpeechPiece> Pieces(const QString& text) const override;
    std::vector<SpokenWord> Words(const QString& sentence) const override;
    bool SelectVoice(const QByteArray& voice) override;
    QByteArray Speak(const QString& text, const SpeechSettings& settings,
                     const std::function<bool()>& cancelled) override;

  private:
    // `reader` must not be null; Open makes sure of that before constructing.
    explicit EspeakVoice(std::unique_ptr<KanaReader> reader) : m_reader(std::move(reader)) {}

    const std::unique_ptr<KanaReader> m_reader;
    // Replaced as a whole by SetReadings and read by Pieces and Words.
    ReadingStep::Tables m_tables;
};
