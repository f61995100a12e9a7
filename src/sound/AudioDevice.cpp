#include "sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
// About 23 ms per period: short enough for speech to start quickly, long enough for a
// loaded machine.
constexpr int PeriodFrames = 1024;

// The carrier of streamed channels: a period of 16-bit silence, of up to eight channels.
Uint8 Silence[PeriodFrames * 8 * sizeof(Sint16)] = {};

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::instance() {
    static const std::shared_ptr<AudioDevice> device(new AudioDevice);
    return device;
}

bool AudioDevice::openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, OutputChannels, PeriodFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

AudioDevice::AudioDevice() {
    // The program ends itself on SIGTERM and SIGINT; SDL's own handlers would only queue an
    // event that nothing reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_open = openMixer();
    if (!m_open) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        m_open = openMixer();
    }
    if (!m_open)
        return;
    m_frequency = Frequency;
    Uint16 format = AUDIO_S16SYS;
    m_channels = OutputChannels;
    Mix_QuerySpec(&m_frequency, &format, &m_channels);
    // The mixer converts to the card's format itself: channels always mix 16-bit samples.
    m_bytesPerMs = std::max(1, m_frequency * m_channels * int(sizeof(Sint16)) / 1000);
    Mix_AllocateChannels(ChannelCount);
    m_carrier = Mix_QuickLoad_RAW(Silence, Uint32(PeriodFrames * m_channels * sizeof(Sint16)));
    setSoundFont(SoundOutput::DefaultSoundFont);
}

AudioDevice::~AudioDevice() {
    if (!m_open)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    if (m_carrier)
        Mix_FreeChunk(m_carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setSoundFont(const QString& path) {
    const std::lock_guard lock(m_mutex);
    m_soundFont = path;
}

QString AudioDevice::soundFont() const {
    const std::lock_guard lock(m_mutex);
    return m_soundFont;
}

bool AudioDevice::midiAvailable() const {
    const std::lock_guard lock(m_mutex);
    return QFileInfo(m_soundFont).isFile();
}

Mix_Chunk* AudioDevice::loadMemory(const QByteArray& data) const {
    if (!m_open)
        return nullptr;
    const std::lock_guard lock(m_conversionMutex);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), int(data.size())), 1);
}

int AudioDevice::lengthMs(const Mix_Chunk& chunk) const {
    return int(chunk.alen / m_bytesPerMs);
}

SDL_AudioStream* AudioDevice::newConverter(int rate, int channels) const {
    if (!m_open)
        return nullptr;
    const std::lock_guard lock(m_conversionMutex);
    return SDL_NewAudioStream(AUDIO_S16SYS, Uint8(channels), rate, AUDIO_S16SYS, Uint8(m_channels),
                              m_frequency);
}

void AudioDevice::setMixTap(SoundOutput::MixTap tap) {
    if (!m_open)
        return;
    const bool tapping = bool(tap);
    {
        const std::lock_guard lock(m_tapMutex);
        m_tap = std::move(tap);
    }
    // The mixer holds the audio thread while it changes its hook.
    Mix_SetPostMix(tapping ? &AudioDevice::postMix : nullptr, tapping ? this : nullptr);
}

void AudioDevice::postMix(void* device, std::uint8_t* stream, int length) {
    auto& self = *static_cast<AudioDevice*>(device);
    const std::lock_guard lock(self.m_tapMutex);
    if (self.m_tap && self.m_channels > 0)
        self.m_tap(reinterpret_cast<const qint16*>(stream),
                   length / int(sizeof(Sint16)) / self.m_channels);
}
