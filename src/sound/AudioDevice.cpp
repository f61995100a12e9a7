#include "sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

namespace {

// The device's callback for finished channels has no context argument.
std::atomic<AudioDevice*> openDevice = nullptr;

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
// About 23 ms per period: short enough for speech to start quickly, long enough for a
// loaded machine.
constexpr int PeriodFrames = 1024;

// Below this a 16-bit sample is about 72 dB under full scale: not heard.
constexpr int SilenceLevel = 8;

// The device was opened for 16-bit stereo, so every chunk is in that format.
void TrimSilentTail(Mix_Chunk& chunk) {
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    Uint32 count = chunk.alen / sizeof(Sint16);
    while (count > 0 && std::abs(samples[count - 1]) <= SilenceLevel)
        --count;
    count -= count % OutputChannels;
    chunk.alen = count * sizeof(Sint16);
}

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
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    m_open = openMixer();
    if (!m_open) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        m_open = openMixer();
    }
    if (!m_open)
        return;
    int frequency = Frequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = OutputChannels;
    Mix_QuerySpec(&frequency, &format, &channels);
    m_bytesPerMs = std::max(1, frequency * channels * int(SDL_AUDIO_BITSIZE(format)) / 8 / 1000);
    Mix_AllocateChannels(ChannelCount);
    setSoundFont(SoundOutput::DefaultSoundFont);
    openDevice = this;
    Mix_ChannelFinished(&AudioDevice::channelFinished);
}

AudioDevice::~AudioDevice() {
    if (!m_open)
        return;
    Mix_ChannelFinished(nullptr);
    openDevice = nullptr;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setSoundFont(const QString& path) {
    {
        const std::lock_guard lock(m_mutex);
        m_soundFont = path;
    }
    Mix_SetSoundFonts(QFile::encodeName(path).constData());
}

bool AudioDevice::midiAvailable() const {
    const std::lock_guard lock(m_mutex);
    return QFileInfo(m_soundFont).isFile();
}

Mix_Chunk* AudioDevice::loadFile(const QByteArray& path, bool trimSilentTail) const {
    if (!m_open)
        return nullptr;
    const std::lock_guard lock(m_decodeMutex);
    Mix_Chunk* chunk = Mix_LoadWAV(path.constData());
    if (chunk && trimSilentTail)
        TrimSilentTail(*chunk);
    return chunk;
}

Mix_Chunk* AudioDevice::loadMemory(const QByteArray& data) const {
    if (!m_open)
        return nullptr;
    const std::lock_guard lock(m_decodeMutex);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), int(data.size())), 1);
}

int AudioDevice::lengthMs(const Mix_Chunk& chunk) const {
    return int(chunk.alen / m_bytesPerMs);
}

quint64 AudioDevice::finishCount(int channel) const {
    const std::lock_guard lock(m_mutex);
    return m_finishCounts[channel];
}

void AudioDevice::waitForFinish(int channel, quint64 seen, int timeoutMs) const {
    std::unique_lock lock(m_mutex);
    m_finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                        [&] { return m_finishCounts[channel] != seen; });
}

// Runs on the audio thread, or inside a halt on the halting thread, with the mixer locked:
// it must not call back into the mixer.
void AudioDevice::channelFinished(int channel) {
    AudioDevice* device = openDevice;
    if (!device || channel < 0 || channel >= ChannelCount)
        return;
    {
        const std::lock_guard lock(device->m_mutex);
        ++device->m_finishCounts[channel];
    }
    device->m_finished.notify_all();
}
