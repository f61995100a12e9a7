#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <vector>

// What FFmpeg's own tools read in a film: ffprobe's streams and format, the times of a stream's
// packets, a decoded frame, the decoded sound.
namespace FilmProbe {

// ffprobe's "streams" and "format", or an empty object when it cannot read the file.
QJsonObject Probe(const QString& path);
// The codec name of the first stream of `type` ("video", "audio"); empty when there is none.
QString Codec(const QJsonObject& probe, const QString& type);
double Duration(const QJsonObject& probe);
// Where the first stream of `type` starts, in seconds.
double StartTime(const QJsonObject& probe, const QString& type);
// The presentation times of the video packets, in seconds, in order.
std::vector<double> FrameTimes(const QString& path);
// Frame `index`, decoded, at `size`; a null image when there is none.
QImage Frame(const QString& path, int index, QSize size);
// The sound decoded to mono 16-bit samples at `rate`.
std::vector<qint16> Sound(const QString& path, int rate);

// The peak signal-to-noise ratio of `a` against `b` over their red, green and blue, in dB.
double Psnr(const QImage& a, const QImage& b);

}  // namespace FilmProbe
