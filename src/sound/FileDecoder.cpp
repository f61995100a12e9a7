/*
 * Opens a sound file with libsndfile, turns away channel counts and rates outside the limits
 * below, and hands out 16-bit samples block by block.
 */
#include "sound/FileDecoder.h"

#include <sndfile.h>

namespace {

// What the mixer's converter takes.
constexpr int MaximumChannels = 8;
constexpr int MaximumRate = 384000;

}  // namespace

std::unique_ptr<FileDecoder> FileDecoder::open(const QByteArray& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    if (info.channels < 1 || info.channels > MaximumChannels || info.samplerate < 1 ||
        info.samplerate > MaximumRate) {
        // No FileDecoder owns the handle yet, so it is closed by hand.
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<FileDecoder>(new FileDecoder(file, info.samplerate, info.channels));
}

FileDecoder::FileDecoder(SNDFILE* file, int rate, int channels)
    : m_file(file), m_rate(rate), m_channels(channels) {}

FileDecoder::~FileDecoder() {
    sf_close(m_file);
}

// Counts are in frames: 512 stereo frames fill 1024 samples. Returns 0 at the end.
int FileDecoder::read(qint16* samples, int frames) {
    return int(sf_readf_short(m_file, samples, frames));
}
