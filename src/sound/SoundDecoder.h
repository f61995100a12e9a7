#pragma once

#include <QtGlobal>

// A sound file read from the start, block by block, as 16-bit samples with the channels
// interleaved, at the file's own rate.
class SoundDecoder {
  public:
    virtual ~SoundDecoder() = default;

    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Decodes up to `frames` frames into `samples`; fewer only at the end of the sound.
    virtual int read(qint16* samples, int frames) = 0;
};
