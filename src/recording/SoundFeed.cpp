/*
 * Binds a recording's feed to the mixer's open output, or leaves the default format in place when
 * there is none.
 */
#include "recording/SoundFeed.h"

#include "sound/VoiceModules.h"

namespace recording {

SoundFeed SoundFeed::FromMixer() {
    SoundFeed feed;
    const std::shared_ptr<SoundOutput> output = VoiceModules::Output();
    if (!output || !output->IsOpen()) {
        // A callable that does nothing, so setting or clearing the tap needs no test for an empty
        // function.
        feed.setTap = [](const SoundOutput::MixTap&) {};
        return feed;
    }
    feed.rate = output->MixRate();
    feed.channels = output->MixChannels();
    // Holds the mixer open while the feed lives.
    feed.setTap = [output](SoundOutput::MixTap tap) { output->SetMixTap(std::move(tap)); };
    return feed;
}

}  // namespace recording
