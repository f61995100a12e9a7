#include "sound/EspeakVoice.h"

#include "sound/EspeakSynth.h"
#include "sound/SpeakableKana.h"

std::unique_ptr<EspeakVoice> EspeakVoice::Open(const QString& dictionaryFolder) {
    std::unique_ptr<KanaReader> reader = KanaReader::Open(dictionaryFolder);
    if (!reader)
        return nullptr;
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(std::move(reader)));
}

QString EspeakVoice::Kana(const QString& text) const {
    return SpeakableKana::Read(*m_reader, text);
}

bool EspeakVoice::SelectVoice(const QByteArray& voice) {
    return EspeakSynth::SelectVoice(voice);
}

QByteArray EspeakVoice::Speak(const QString& kana, const SpeechSettings& settings,
                              const std::function<bool()>& cancelled) {
    return EspeakSynth::Speak(kana, settings, cancelled);
}
