#include "sound/ChannelFeed.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <utility>

ChannelFeed::~ChannelFeed() {
    clear();
}

namespace {

// A frame of silence of up to eight 16-bit channels.
constexpr Sint16 SilentFrame[8] = {};

}  // namespace

bool ChannelFeed::begin(SDL_AudioStream* converter, int frameBytes) {
    const std::lock_guard lock(m_mutex);
    if (m_converter)
        SDL_FreeAudioStream(m_converter);
    m_converter = converter;
    m_frameBytes = std::min(frameBytes, int(sizeof SilentFrame));
    m_inputEnded = false;
    return m_converter != nullptr;
}

void ChannelFeed::clear() {
    SDL_AudioStream* converter = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        converter = std::exchange(m_converter, nullptr);
    }
    if (converter)
        SDL_FreeAudioStream(converter);
}

void ChannelFeed::put(const void* samples, int bytes) {
    const std::lock_guard lock(m_mutex);
    if (m_converter)
        SDL_AudioStreamPut(m_converter, samples, bytes);
}

void ChannelFeed::endInput() {
    const std::lock_guard lock(m_mutex);
    m_inputEnded = true;
    if (!m_converter)
        return;
    // SDL 2.26 lets out the samples its resampler holds back only when part of a block waits
    // beside them: one frame of silence does, and the sound ends whole.
    SDL_AudioStreamPut(m_converter, SilentFrame, m_frameBytes);
    SDL_AudioStreamFlush(m_converter);
}

int ChannelFeed::bufferedBytes() const {
    const std::lock_guard lock(m_mutex);
    return m_converter ? SDL_AudioStreamAvailable(m_converter) : 0;
}

bool ChannelFeed::drained() const {
    const std::lock_guard lock(m_mutex);
    return m_inputEnded && (!m_converter || SDL_AudioStreamAvailable(m_converter) == 0);
}

bool ChannelFeed::attach(int channel) {
    return Mix_RegisterEffect(channel, &ChannelFeed::mix, nullptr, this) != 0;
}

// On the audio thread, with the mixer locked: `stream` holds the carrier's silence.
void ChannelFeed::mix(int, void* stream, int length, void* feed) {
    auto* self = static_cast<ChannelFeed*>(feed);
    int taken = 0;
    {
        const std::lock_guard lock(self->m_mutex);
        if (self->m_converter)
            taken = SDL_AudioStreamGet(self->m_converter, stream, length);
    }
    taken = std::max(taken, 0);
    std::memset(static_cast<Uint8*>(stream) + taken, 0, size_t(length - taken));
}
