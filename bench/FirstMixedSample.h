#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <thread>

// Watches the mixer's output after all channels are mixed: the first sample that is not silence
// marks a sound or speech reaching the mixer.
namespace FirstMixedSample {

using Clock = std::chrono::steady_clock;

inline std::atomic<bool> listening = false;
inline std::atomic<Clock::rep> firstSampleAt = 0;

inline void Watch(void*, Uint8* stream, int length) {
    if (!listening)
        return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < length / 2; ++i) {
        if (samples[i] != 0) {
            firstSampleAt = Clock::now().time_since_epoch().count();
            listening = false;
            return;
        }
    }
}

// Seconds from calling `start` until what it started is mixed.
template <typename Start>
double SecondsUntilHeard(Start start) {
    firstSampleAt = 0;
    listening = true;
    Mix_SetPostMix(&Watch, nullptr);
    const Clock::time_point begin = Clock::now();
    start();
    while (listening)
        std::this_thread::yield();
    Mix_SetPostMix(nullptr, nullptr);
    const Clock::time_point reached{Clock::duration(firstSampleAt.load())};
    return std::chrono::duration<double>(reached - begin).count();
}

}  // namespace FirstMixedSample
