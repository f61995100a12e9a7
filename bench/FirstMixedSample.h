#pragma once

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// Watches the mixer's output after all channels are mixed: the first sample that is not silence
// marks a sound or speech reaching the mixer. The benchmarks do not link SDL2_mixer: the
// program's mixer module loads it on first use, and that load is part of what they measure.
namespace FirstMixedSample {

using Clock = std::chrono::steady_clock;
using PostMixSetter = void (*)(void (*)(void*, Uint8*, int), void*);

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

// Mix_SetPostMix once the mixer is in the process, else nullptr. The module keeps its
// libraries to itself, so the mixer is asked for by name.
inline PostMixSetter LoadedPostMixSetter() {
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!mixer)
        return nullptr;
    const auto setter = reinterpret_cast<PostMixSetter>(dlsym(mixer, "Mix_SetPostMix"));
    // The module holds the library; this look-up need not.
    dlclose(mixer);
    return setter;
}

// Seconds from calling `start` until what it started is mixed. When `start` is what loads the
// mixer, the watch begins as it returns: the sound or speech it started is still being decoded
// or synthesised then, so its first sample is not missed.
template <typename Start>
double SecondsUntilHeard(Start start) {
    firstSampleAt = 0;
    listening = true;
    PostMixSetter setPostMix = LoadedPostMixSetter();
    if (setPostMix)
        setPostMix(&Watch, nullptr);
    const Clock::time_point begin = Clock::now();
    start();
    if (!setPostMix) {
        setPostMix = LoadedPostMixSetter();
        if (!setPostMix) {
            std::fputs("the mixer module did not load\n", stderr);
            std::exit(1);
        }
        setPostMix(&Watch, nullptr);
    }
    while (listening)
        std::this_thread::yield();
    setPostMix(nullptr, nullptr);
    const Clock::time_point reached{Clock::duration(firstSampleAt.load())};
    return std::chrono::duration<double>(reached - begin).count();
}

}  // namespace FirstMixedSample
