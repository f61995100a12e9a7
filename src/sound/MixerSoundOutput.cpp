/*
 * Routes plays by channel index to objects that each stream their own file, and plays speech
 * itself as one chunk loaded whole. The sound channels have no lock here and belong to one thread,
 * while the speech state is a single chunk pointer under a mutex. The method ending in Locked
 * expects its caller to hold that mutex.
 */
#include "sound/MixerSoundOutput.h"

#include <SDL_mixer.h>

MixerSoundOutput::MixerSoundOutput(const QStringList& channelAliases)
    : m_device(AudioDevice::instance()), m_aliases(channelAliases) {}

MixerSoundOutput::~MixerSoundOutput() {
    const std::lock_guard lock(m_speechMutex);
    stopSpeechLocked();
}

bool MixerSoundOutput::IsOpen() const {
    return m_device->isOpen();
}

void MixerSoundOutput::SetSoundFont(const QString& path) {
    m_device->setSoundFont(path);
}

bool MixerSoundOutput::MidiAvailable() const {
    return m_device->midiAvailable();
}

SoundChannel& MixerSoundOutput::channel(int index) {
    if (!m_channels[index]) {
        m_channels[index] = std::make_unique<SoundChannel>(m_device, index, m_aliases.value(index));
    }
    return *m_channels[index];
}

void MixerSoundOutput::Close(int channel) {
    if (m_channels[channel])
        m_channels[channel]->close();
}

void MixerSoundOutput::PlaySync(int index, const QByteArray& path, bool midi) {
    channel(index).playSync(path, midi);
}

void MixerSoundOutput::PlayAsync(int index, const QByteArray& path, bool midi) {
    channel(index).playAsync(path, midi);
}

bool MixerSoundOutput::Playing(int channel) const {
    return m_channels[channel] && m_channels[channel]->playing();
}

int MixerSoundOutput::PlaySpeech(const QByteArray& wave) {
    // Loaded before the lock is taken, so other speech calls don't wait for it.
    Mix_Chunk* chunk = m_device->loadMemory(wave);
    const std::lock_guard lock(m_speechMutex);
    // The earlier speech ends even when the new wave could not be loaded.
    stopSpeechLocked();
    if (!chunk)
        return -1;
    if (Mix_PlayChannel(SpeechChannel, chunk, 0) < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    m_speech = chunk;
    return m_device->lengthMs(*chunk);
}

void MixerSoundOutput::StopSpeech() {
    const std::lock_guard lock(m_speechMutex);
    stopSpeechLocked();
}

void MixerSoundOutput::stopSpeechLocked() {
    if (!m_speech)
        return;
    // The halt comes first because the mixer reads the chunk's samples while it plays.
    Mix_HaltChannel(SpeechChannel);
    Mix_FreeChunk(std::exchange(m_speech, nullptr));
}

bool MixerSoundOutput::SpeechPlaying() const {
    const std::lock_guard lock(m_speechMutex);
    // The chunk stays held after its last sample, so the pointer alone doesn't show that speech is
    // sounding.
    return m_speech && Mix_Playing(SpeechChannel);
}

void MixerSoundOutput::SetMixTap(MixTap tap) {
    m_device->setMixTap(std::move(tap));
}

int MixerSoundOutput::MixRate() const {
    return m_device->frequency();
}

int MixerSoundOutput::MixChannels() const {
    return m_device->channels();
}
