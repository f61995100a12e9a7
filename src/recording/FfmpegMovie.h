#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

#include "recording/MovieEncoder.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace recording {

// One film written with FFmpeg's libraries, on the calling thread: the picture encoded H.264
// (VP9), the sound resampled and encoded AAC (Opus), both muxed into fragmented MP4 (WebM
// clusters) and flushed to the file packet by packet, so that the file as it stands plays up
// to its last whole fragment whatever ends the process.
class FfmpegMovie {
  public:
    // Nullptr with `error` set when the file or an encoder cannot be opened.
    static std::unique_ptr<FfmpegMovie> Open(const MovieSettings& settings, QString& error);
    ~FfmpegMovie();
    FfmpegMovie(const FfmpegMovie&) = delete;
    FfmpegMovie& operator=(const FfmpegMovie&) = delete;

    // Frame `index` at the film's frame rate, or the picture before again for a null one; false
    // once writing has failed.
    bool writeFrame(const QImage& picture, qint64 index);
    // Interleaved 16-bit samples at the settings' rate and channels, after those before.
    bool writeSound(const qint16* samples, int frames);
    // Drains the encoders and ends the file; false when writing failed.
    bool finish();
    QString error() const { return m_error; }
    // The sound's channels as it comes in.
    int channels() const { return m_settings.channels; }

  private:
    explicit FfmpegMovie(const MovieSettings& settings);
    bool open();
    bool openOutput();
    bool openVideo();
    bool openAudio();
    bool encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame);
    bool encodeQueuedSound(bool all);
    bool fail(const QString& what, int code);

    static int writeBytes(void* movie, std::uint8_t* bytes, int size);
    static std::int64_t seekBytes(void* movie, std::int64_t offset, int whence);

    const MovieSettings m_settings;
    int m_width = 0;
    int m_height = 0;
    int m_file = -1;
    qint64 m_written = 0;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVFrame* m_picture = nullptr;
    AVFrame* m_sound = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    SwrContext* m_resampler = nullptr;
    AVAudioFifo* m_soundQueue = nullptr;
    qint64 m_samplesEncoded = 0;
    // The picture m_picture holds the conversion of.
    QImage m_lastSource;
    bool m_headerWritten = false;
    QString m_error;
};

}  // namespace recording
