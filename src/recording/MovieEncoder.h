#pragma once

#include <QImage>
#include <QString>

// The film a recording is written as, and what writes it: the encoder module's side
// (RecorderModuleTable.h). Pictures and sound come in from the program's threads; the encoding
// and the writing run on a thread of the encoder's own, so the board never waits for them.
namespace recording {

enum class Container { Mp4, WebM };

struct MovieSettings {
    QString path;
    // H.264 and AAC in fragmented MP4, or VP9 and Opus in WebM.
    Container container = Container::Mp4;
    // Every frame's size; odd sides lose their last row or column.
    int width = 0;
    int height = 0;
    int framesPerSecond = 30;
    // The sound as it comes in: interleaved 16-bit samples.
    int sampleRate = 44100;
    int channels = 2;
    // The bytes the file may take before a write fails as on a full disk; 0 for no bound
    // but the disk's.
    qint64 byteLimit = 0;
    // For films made faster than real time (tests, tools): a frame that finds the queue full
    // waits for room instead of being dropped.
    bool waitWhenFull = false;
};

// How a recording ended.
struct MovieSummary {
    qint64 frames = 0;
    // Frames that came too late or found the queue full: the picture before stands for them.
    qint64 dropped = 0;
    // Empty unless writing failed (a full disk): the file holds what came before it.
    QString error;
};

class MovieEncoder {
  public:
    virtual ~MovieEncoder() = default;

    // Frame `index` (from 0, at framesPerSecond) of the film; frames between the last one and
    // this are counted as dropped and show the picture before. Returns at once.
    virtual void AddFrame(const QImage& picture, qint64 index) = 0;
    // Sound that follows what came before, from the film's start. Safe on any thread.
    virtual void AddSound(const qint16* samples, int frames) = 0;
    // Empty while writing goes well; once it fails, what it says (and nothing more is written).
    virtual QString Error() const = 0;
    // Encodes what is queued and ends the file. Called once; nothing is added after it.
    virtual MovieSummary Finish() = 0;
};

}  // namespace recording
