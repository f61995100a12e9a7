#pragma once

#include <memory>

#include "sound/KanaReader.h"
#include "sound/SpeechVoice.h"

// The voice on MeCab and eSpeak NG.
class EspeakVoice : public SpeechVoice {
  public:
    // Nullptr when the folder holds no UTF-8 MeCab dictionary.
    static std::unique_ptr<EspeakVoice> Open(const QString& dictionaryFolder);

    QString Kana(const QString& text) const override;
    bool SelectVoice(const QByteArray& voice) override;
    QByteArray Speak(const QString& kana, const SpeechSettings& settings,
                     const std::function<bool()>& cancelled) override;

  private:
    explicit EspeakVoice(std::unique_ptr<KanaReader> reader) : m_reader(std::move(reader)) {}

    const std::unique_ptr<KanaReader> m_reader;
};
