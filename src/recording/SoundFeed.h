#pragma once

#include <functional>
#include <memory>

#include "sound/SoundOutput.h"

namespace recording {

// Where a recording's sound comes from: what the mixer plays after all its channels and the
// speech are mixed, or a test's stand-in that hands the tap samples of its own.
struct SoundFeed {
    int rate = 44100;
    int channels = 2;
    // Sets the tap that is handed every mixed period; an empty function clears it, after which
    // the tap is no longer called.
    std::function<void(SoundOutput::MixTap)> setTap;

    // The mixer's output, loaded and opened now; a device that cannot be opened feeds nothing
    // (the recorder then records silence).
    static SoundFeed FromMixer();
};

}  // namespace recording
