/*
 * Encodes pictures and sound into an MP4 or WebM file with FFmpeg, which hands the finished bytes
 * back to callbacks that write the file. Open prepares the output, both encoders and the header;
 * writeFrame and writeSound then convert their input and pass it to encode, which muxes the
 * packets; finish drains what is held back and closes the container. Both streams share one packet
 * and one muxer without a lock, so calls must not overlap. The first failure stays in m_error, and
 * the writing methods refuse to go on after it.
 */
#include "recording/FfmpegMovie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace recording {
namespace {

constexpr int IoBufferBytes = 64 * 1024;

QString errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // The result can be ignored: for a code it does not know, av_strerror still writes a generic
    // text.
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

}  // namespace

// Sizes are rounded down to even numbers, because YUV420P stores colour at half the width and
// height: 641 by 481 becomes 640 by 480, and the last column and row are left out.
FfmpegMovie::FfmpegMovie(const MovieSettings& settings)
    : m_settings(settings), m_width(settings.width & ~1), m_height(settings.height & ~1) {}

// On failure the half-built movie is destroyed here, which frees what open() had obtained so far;
// only the error text gets out.
std::unique_ptr<FfmpegMovie> FfmpegMovie::Open(const MovieSettings& settings, QString& error) {
    std::unique_ptr<FfmpegMovie> movie(new FfmpegMovie(settings));
    if (!movie->open()) {
        error = movie->m_error;
        return nullptr;
    }
    return movie;
}

// Runs after a failure at any step of open() as well, so members may still be null. It writes no
// trailer: finish() has to be called before for a complete file.
FfmpegMovie::~FfmpegMovie() {
    avcodec_free_context(&m_video);
    avcodec_free_context(&m_audio);
    av_frame_free(&m_picture);
    av_frame_free(&m_sound);
    av_packet_free(&m_packet);
    sws_freeContext(m_scaler);
    swr_free(&m_resampler);
    if (m_soundQueue)
        av_audio_fifo_free(m_soundQueue);
    if (m_format) {
        if (m_format->pb) {
            // avio_context_free leaves the buffer alone, so it is freed first. It is taken from
            // the context because FFmpeg may have replaced the one given to it.
            av_freep(&m_format->pb->buffer);
            avio_context_free(&m_format->pb);
        }
        avformat_free_context(m_format);
    }
    if (m_file >= 0)
        ::close(m_file);
}

// Keeps the first error, since later ones tend to follow from it. The result is false in every
// case, so that callers can return it directly; a `code` of 0 means there is no FFmpeg error to
// add.
bool FfmpegMovie::fail(const QString& what, int code) {
    if (m_error.isEmpty())
        m_error = code ? QStringLiteral("%1: %2").arg(what, errorText(code)) : what;
    return false;
}

bool FfmpegMovie::open() {
    // The size is tested after rounding: a width of 1 has become 0 and is refused.
    if (m_width < 2 || m_height < 2 || m_settings.framesPerSecond <= 0 ||
        m_settings.sampleRate <= 0 || m_settings.channels <= 0)
        return fail(QStringLiteral("no picture or no sound to record"), 0);
    m_packet = av_packet_alloc();
    // The output comes first, because the encoders add their streams to it and read its flags. The
    // header below needs the parameters of both streams.
    if (!m_packet || !openOutput() || !openVideo() || !openAudio())
        return false;
    AVDictionary* options = nullptr;
    if (m_settings.container == Container::Mp4) {
        // A fragment at every key frame, once a second, after a header that needs no index:
        // what is written stays playable.
        av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof+delay_moov",
                    0);
    } else {
        // WebM's counterpart of the fragments: a cluster is closed after 1000 milliseconds at the
        // latest.
        av_dict_set(&options, "cluster_time_limit", "1000", 0);
    }
    const int written = avformat_write_header(m_format, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and on
    // failure.
    av_dict_free(&options);
    if (written < 0)
        return fail(QStringLiteral("the file's header"), written);
    // A trailer may be written only after a header, and finish() goes by this flag.
    m_headerWritten = true;
    return true;
}

int FfmpegMovie::writeBytes(void* movie, std::uint8_t* bytes, int size) {
    auto& self = *static_cast<FfmpegMovie*>(movie);
    int allowed = size;
    // Writes up to the limit, then reports a full disk. With a limit of 1000 bytes, 900 written
    // and 300 offered, 100 go out and ENOSPC is returned. A limit of 0 or less means none.
    // m_written adds up the bytes of each write, so bytes rewritten after a seek count again.
    if (self.m_settings.byteLimit > 0)
        allowed = int(std::clamp<qint64>(self.m_settings.byteLimit - self.m_written, 0, size));
    int done = 0;
    while (done < allowed) {
        // write() may take fewer bytes than offered, so the loop carries on from `done`; a call
        // interrupted by a signal is repeated.
        const ssize_t step = ::write(self.m_file, bytes + done, size_t(allowed - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return AVERROR(errno);
        done += int(step);
        self.m_written += step;
    }
    return allowed < size ? AVERROR(ENOSPC) : size;
}

std::int64_t FfmpegMovie::seekBytes(void* movie, std::int64_t offset, int whence) {
    auto& self = *static_cast<FfmpegMovie*>(movie);
    // This asks for the file's size instead of moving; the negative answer says it is not
    // supported.
    if (whence == AVSEEK_SIZE)
        return -1;
    // AVSEEK_FORCE is FFmpeg's own flag, mixed into `whence`; lseek would reject the value with
    // it.
    const off_t place = ::lseek(self.m_file, off_t(offset), whence & ~AVSEEK_FORCE);
    return place < 0 ? AVERROR(errno) : std::int64_t(place);
}

bool FfmpegMovie::openOutput() {
    const bool mp4 = m_settings.container == Container::Mp4;
    const int made =
        avformat_alloc_output_context2(&m_format, nullptr, mp4 ? "mp4" : "webm", nullptr);
    if (made < 0)
        return fail(QStringLiteral("the container"), made);
    // A file already at this path is emptied.
    m_file = ::open(QFile::encodeName(m_settings.path).constData(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_file < 0)
        return fail(m_settings.path, AVERROR(errno));
    auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferBytes));
    // The 1 opens the context for writing, hence no read callback. FFmpeg keeps `this` for the
    // callbacks, so the movie must stay at its address while the context lives.
    m_format->pb = avio_alloc_context(buffer, IoBufferBytes, 1, this, nullptr,
                                      &FfmpegMovie::writeBytes, &FfmpegMovie::seekBytes);
    if (!m_format->pb) {
        // Without a context nothing else owns the buffer, and the destructor would not find it.
        av_free(buffer);
        return fail(QStringLiteral("the file's buffer"), AVERROR(ENOMEM));
    }
    // Every packet reaches the file as it is muxed.
    m_format->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    // The sound encoder's lead-in starts before the first picture: both streams move to start
    // at zero together, which keeps them in step and every frame its own length.
    m_format->avoid_negative_ts = AVFMT_AVOID_NEG_TS_MAKE_ZERO;
    return true;
}

bool FfmpegMovie::openVideo() {
    const bool mp4 = m_settings.container == Container::Mp4;
    const AVCodec* codec = avcodec_find_encoder_by_name(mp4 ? "libx264" : "libvpx-vp9");
    if (!codec)
        return fail(QStringLiteral("no %1 encoder").arg(mp4 ? "H.264" : "VP9"), 0);
    m_video = avcodec_alloc_context3(codec);
    m_videoStream = avformat_new_stream(m_format, nullptr);
    if (!m_video || !m_videoStream)
        return fail(QStringLiteral("the picture's encoder"), AVERROR(ENOMEM));
    const int fps = m_settings.framesPerSecond;
    m_video->width = m_width;
    m_video->height = m_height;
    // One tick is one frame, so a frame's index serves as its time: index 45 at 30 frames a second
    // is 1.5 seconds.
    m_video->time_base = AVRational{1, fps};
    m_video->framerate = AVRational{fps, 1};
    m_video->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame at least once a second. The MP4 fragments begin at key frames, so a longer
    // interval would leave more of the film unwritten at a time.
    m_video->gop_size = fps;
    m_video->max_b_frames = 0;
    // Such containers keep the codec's setup in their header instead of in the packets. The
    // encoder must know this before it is opened.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (mp4) {
        // The board is mostly still: a fast preset keeps the recording light, the quality
        // keeps its digits sharp.
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "crf", "20", 0);
        // Two threads keep up with 30 frames a second of the largest board; more only cost.
        av_dict_set(&options, "threads", "2", 0);
    } else {
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "row-mt", "1", 0);
        // No frames are held back for looking ahead, which suits encoding while recording.
        av_dict_set(&options, "lag-in-frames", "0", 0);
        av_dict_set(&options, "crf", "30", 0);
        // For VP9 a bit rate of 0 makes crf a constant quality; with another rate it would be
        // bound by that rate.
        av_dict_set(&options, "b", "0", 0);
    }
    const int opened = avcodec_open2(m_video, codec, &options);
    av_dict_free(&options);
    if (opened < 0)
        return fail(QStringLiteral("the picture's encoder"), opened);
    // Only a wish: writing the header may give the stream another time base, which is why encode()
    // rescales each packet.
    m_videoStream->time_base = m_video->time_base;
    m_videoStream->avg_frame_rate = m_video->framerate;
    // Copied after opening, when the encoder has filled in its setup data.
    const int copied = avcodec_parameters_from_context(m_videoStream->codecpar, m_video);
    if (copied < 0)
        return fail(QStringLiteral("the picture's stream"), copied);
    m_picture = av_frame_alloc();
    if (!m_picture)
        return fail(QStringLiteral("the picture's frame"), AVERROR(ENOMEM));
    m_picture->format = AV_PIX_FMT_YUV420P;
    m_picture->width = m_width;
    m_picture->height = m_height;
    const int allocated = av_frame_get_buffer(m_picture, 0);
    if (allocated < 0)
        return fail(QStringLiteral("the picture's frame"), allocated);
    // Both sizes are the same, so only the pixel format changes. BGRA is how QImage's 32-bit
    // formats lie in memory on little-endian machines.
    m_scaler = sws_getContext(m_width, m_height, AV_PIX_FMT_BGRA, m_width, m_height,
                              AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return fail(QStringLiteral("the picture's conversion"), 0);
    return true;
}

bool FfmpegMovie::openAudio() {
    const bool mp4 = m_settings.container == Container::Mp4;
    const AVCodec* codec = avcodec_find_encoder_by_name(mp4 ? "aac" : "libopus");
    if (!codec)
        return fail(QStringLiteral("no %1 encoder").arg(mp4 ? "AAC" : "Opus"), 0);
    m_audio = avcodec_alloc_context3(codec);
    m_audioStream = avformat_new_stream(m_format, nullptr);
    if (!m_audio || !m_audioStream)
        return fail(QStringLiteral("the sound's encoder"), AVERROR(ENOMEM));
    // Opus takes 48 kHz alone; AAC takes the mixer's usual 44.1 kHz as it is.
    const int rate = !mp4 || m_settings.sampleRate != 44100 ? 48000 : 44100;
    // The encoder's first listed format is taken, which may be planar or interleaved; writeSound
    // asks which and lays out its buffers to match.
    m_audio->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    m_audio->sample_rate = rate;
    m_audio->time_base = AVRational{1, rate};
    m_audio->bit_rate = mp4 ? 160000 : 128000;
    // The film has two channels whatever the input has; the resampler converts between the two
    // layouts.
    av_channel_layout_default(&m_audio->ch_layout, 2);
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* audioOptions = nullptr;
    // The fast coder takes a fraction of the default one's time, and chimes and speech do not
    // need more.
    if (mp4)
        av_dict_set(&audioOptions, "aac_coder", "fast", 0);
    const int opened = avcodec_open2(m_audio, codec, &audioOptions);
    av_dict_free(&audioOptions);
    if (opened < 0)
        return fail(QStringLiteral("the sound's encoder"), opened);
    m_audioStream->time_base = m_audio->time_base;
    const int copied = avcodec_parameters_from_context(m_audioStream->codecpar, m_audio);
    if (copied < 0)
        return fail(QStringLiteral("the sound's stream"), copied);

    AVChannelLayout input;
    av_channel_layout_default(&input, m_settings.channels);
    const int made =
        swr_alloc_set_opts2(&m_resampler, &m_audio->ch_layout, m_audio->sample_fmt, rate, &input,
                            AV_SAMPLE_FMT_S16, m_settings.sampleRate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (made < 0 || swr_init(m_resampler) < 0)
        return fail(QStringLiteral("the sound's conversion"), made);
    // Room for one second to start with; av_audio_fifo_write enlarges the queue when more is
    // waiting.
    m_soundQueue = av_audio_fifo_alloc(m_audio->sample_fmt, m_audio->ch_layout.nb_channels, rate);
    m_sound = av_frame_alloc();
    if (!m_soundQueue || !m_sound)
        return fail(QStringLiteral("the sound's frames"), AVERROR(ENOMEM));
    return true;
}

// Sends one frame and writes each packet the encoder has ready, which may be none or several. A
// null frame tells the encoder that no more will come, so it gives up its delayed packets and
// takes no frames afterwards.
bool FfmpegMovie::encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    int result = avcodec_send_frame(codec, frame);
    if (result < 0)
        return fail(QStringLiteral("encoding"), result);
    while ((result = avcodec_receive_packet(codec, m_packet)) >= 0) {
        av_packet_rescale_ts(m_packet, codec->time_base, stream->time_base);
        m_packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves m_packet blank, ready for the next
        // round.
        const int written = av_interleaved_write_frame(m_format, m_packet);
        if (written < 0)
            return fail(QStringLiteral("writing the file"), written);
    }
    // EAGAIN means the encoder wants another frame first, EOF that it is drained. Both are the
    // normal end of the loop.
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        return fail(QStringLiteral("encoding"), result);
    return true;
}

// `index` must rise from call to call, as encoders demand rising times; a skipped index leaves the
// frame before it on screen longer. A null picture repeats the last one.
bool FfmpegMovie::writeFrame(const QImage& picture, qint64 index) {
    if (!m_error.isEmpty())
        return false;
    // The encoder may still hold the last frame's buffer. In that case this makes a copy, with its
    // contents, so an unchanged picture need not be converted again.
    const int made = av_frame_make_writable(m_picture);
    if (made < 0)
        return fail(QStringLiteral("the picture's frame"), made);
    // The board is still most of the time: an unchanged picture keeps its conversion.
    if (!picture.isNull() && picture != m_lastSource) {
        const QImage source =
            picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                ? picture
                : picture.convertToFormat(QImage::Format_RGB32);
        // A larger picture is accepted: only its top left m_width by m_height pixels are read.
        if (source.width() < m_width || source.height() < m_height)
            return fail(QStringLiteral("a picture smaller than the film"), 0);
        const std::uint8_t* planes[] = {source.constBits()};
        const int strides[] = {int(source.bytesPerLine())};
        sws_scale(m_scaler, planes, strides, 0, m_height, m_picture->data, m_picture->linesize);
        // A copy of its own, so that the recorder may draw the next frame over its picture.
        m_lastSource = picture.copy();
    }
    m_picture->pts = index;
    return encode(m_video, m_videoStream, m_picture);
}

// `frames` counts samples per channel. Null `samples` with 0 frames draws out what the resampler
// still holds, as finish() does.
bool FfmpegMovie::writeSound(const qint16* samples, int frames) {
    if (!m_error.isEmpty())
        return false;
    // An upper bound that includes samples kept from earlier calls; the conversion may give fewer.
    const int room = swr_get_out_samples(m_resampler, frames);
    if (room < 0)
        return fail(QStringLiteral("the sound's conversion"), room);
    const int channels = m_audio->ch_layout.nb_channels;
    const int sampleBytes = av_get_bytes_per_sample(m_audio->sample_fmt);
    const bool planar = av_sample_fmt_is_planar(m_audio->sample_fmt);
    std::vector<std::vector<std::uint8_t>> buffers(planar ? channels : 1);
    std::vector<std::uint8_t*> planes;
    for (auto& buffer : buffers) {
        // Planar sound has a buffer per channel, interleaved sound one for all of them. For 1024
        // samples of stereo float that is two buffers of 1025 * 4 = 4100 bytes, or one of 8200.
        // The extra sample keeps a buffer from being empty when `room` is 0.
        buffer.resize(size_t(room + 1) * size_t(sampleBytes) * size_t(planar ? 1 : channels));
        planes.push_back(buffer.data());
    }
    const auto* input = reinterpret_cast<const std::uint8_t*>(samples);
    const int converted =
        swr_convert(m_resampler, planes.data(), room, samples ? &input : nullptr, frames);
    if (converted < 0)
        return fail(QStringLiteral("the sound's conversion"), converted);
    if (av_audio_fifo_write(m_soundQueue, reinterpret_cast<void**>(planes.data()), converted) <
        converted)
        return fail(QStringLiteral("the sound's queue"), AVERROR(ENOMEM));
    // Only full encoder frames go out now; the rest waits for the next call.
    return encodeQueuedSound(false);
}

// Encoders with a fixed frame size accept a shorter frame only as the last one, so `all` belongs
// to the end. With a frame size of 1024 and 2500 samples queued, two frames go out and 452 samples
// stay; with `all` they form a third frame.
bool FfmpegMovie::encodeQueuedSound(bool all) {
    // A frame size of 0 means the encoder takes any length, and 1024 is used.
    const int frameSize = m_audio->frame_size > 0 ? m_audio->frame_size : 1024;
    while (av_audio_fifo_size(m_soundQueue) >= frameSize ||
           (all && av_audio_fifo_size(m_soundQueue) > 0)) {
        const int count = std::min(frameSize, av_audio_fifo_size(m_soundQueue));
        // Lets go of the last buffer, which the encoder may still be using, and resets the frame's
        // fields; hence they are set anew on each round.
        av_frame_unref(m_sound);
        m_sound->nb_samples = count;
        m_sound->format = m_audio->sample_fmt;
        m_sound->sample_rate = m_audio->sample_rate;
        if (av_channel_layout_copy(&m_sound->ch_layout, &m_audio->ch_layout) < 0 ||
            av_frame_get_buffer(m_sound, 0) < 0)
            return fail(QStringLiteral("the sound's frames"), AVERROR(ENOMEM));
        av_audio_fifo_read(m_soundQueue, reinterpret_cast<void**>(m_sound->data), count);
        // The audio time base is one sample, so the count of samples sent so far is the frame's
        // start: 48000 at 48 kHz is one second.
        m_sound->pts = m_samplesEncoded;
        m_samplesEncoded += count;
        if (!encode(m_audio, m_audioStream, m_sound))
            return false;
    }
    return true;
}

// Returns false after any earlier failure. The order matters: the resampler's rest goes into the
// queue, the queue into the encoder, and the encoders are drained before the trailer closes the
// container.
bool FfmpegMovie::finish() {
    if (!m_error.isEmpty() || !m_headerWritten)
        return false;
    // What the resampler holds back, then the encoders' delayed packets.
    if (!writeSound(nullptr, 0) || !encodeQueuedSound(true) ||
        !encode(m_video, m_videoStream, nullptr) || !encode(m_audio, m_audioStream, nullptr))
        return false;
    const int ended = av_write_trailer(m_format);
    if (ended < 0)
        return fail(QStringLiteral("the file's end"), ended);
    // The last bytes may still be in the buffer, and avio_flush returns nothing, so a failed write
    // shows only in the context's error field.
    avio_flush(m_format->pb);
    if (m_format->pb->error < 0)
        return fail(QStringLiteral("writing the file"), m_format->pb->error);
    return true;
}

}  // namespace recording
