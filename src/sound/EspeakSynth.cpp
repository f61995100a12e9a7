/*
 * Turns kana text into a WAV image in memory with eSpeak NG. SelectVoice must succeed in starting
 * the library before Speak can produce anything, since the sample rate it stores also serves as
 * the "initialised" mark. Speak then runs one synthesis, whose pieces ReceivePiece gathers in a
 * Speech, and puts a header before the result.
 */
#include "sound/EspeakSynth.h"

#include <espeak-ng/speak_lib.h>

#include <QtEndian>

namespace EspeakSynth {
namespace {

// Milliseconds of sound handed over at a time: how often a cancelled speech notices.
constexpr int PieceMs = 50;

// eSpeak NG 1.51 hangs in espeak_Terminate once it has been initialised a second time, so it
// is initialised once and left to the end of the process.
int sampleRate = 0;

struct Speech {
    const std::function<bool()>& cancelled;
    QByteArray samples;
    bool aborted = false;
};

// Returning 1 makes eSpeak stop, 0 lets it go on. `count` is in samples, not bytes, and `samples`
// is null on the closing call.
int ReceivePiece(short* samples, int count, espeak_EVENT* events) {
    auto* speech = static_cast<Speech*>(events->user_data);
    if (speech->cancelled()) {
        speech->aborted = true;
        return 1;
    }
    if (samples && count > 0) {
        speech->samples.append(reinterpret_cast<const char*>(samples),
                               qsizetype(count) * qsizetype(sizeof(short)));
    }
    return 0;
}

template <typename T>
void Append(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes: 1000 samples
// are 2000 bytes, giving 2036.
QByteArray WaveImage(const QByteArray& samples, int rate) {
    QByteArray wave("RIFF");
    Append<quint32>(wave, quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    Append<quint32>(wave, 16);
    Append<quint16>(wave, 1);  // PCM
    Append<quint16>(wave, 1);  // mono
    Append<quint32>(wave, quint32(rate));
    Append<quint32>(wave, quint32(rate * 2));
    Append<quint16>(wave, 2);
    Append<quint16>(wave, 16);
    wave.append("data");
    Append<quint32>(wave, quint32(samples.size()));
    return wave + samples;
}

}  // namespace

bool SelectVoice(const QByteArray& voice) {
    if (sampleRate <= 0) {
        sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, PieceMs, nullptr,
                                       espeakINITIALIZE_DONT_EXIT);
        if (sampleRate <= 0)
            return false;
        espeak_SetSynthCallback(&ReceivePiece);
    }
    return espeak_SetVoiceByName(voice.constData()) == EE_OK;
}

QByteArray Speak(const QString& kana, const SpeechSettings& settings,
                 const std::function<bool()>& cancelled) {
    if (sampleRate <= 0)
        return {};
    espeak_SetParameter(espeakRATE, settings.rate, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetParameter(espeakVOLUME, settings.volume, 0);
    const QByteArray text = kana.toUtf8();
    Speech speech{cancelled, {}};
    // The size includes the terminating zero. Output is synchronous, so the local `speech`
    // outlives every callback that receives it as user_data.
    const espeak_ERROR result = espeak_Synth(text.constData(), size_t(text.size()) + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech);
    // A cancelled speech yields nothing, even if some pieces had arrived.
    if (result != EE_OK || speech.aborted || speech.samples.isEmpty())
        return {};
    return WaveImage(speech.samples, sampleRate);
}

}  // namespace EspeakSynth
