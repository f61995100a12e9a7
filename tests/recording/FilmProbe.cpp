/*
 * Runs ffprobe and ffmpeg as child processes and turns what they print into values a test can
 * compare. Probe parses ffprobe's JSON once, and Codec, StartTime and Duration only look things up
 * in that object. FrameTimes, Frame and Sound each start a process of their own on the film's
 * path. Psnr starts none and compares two images in memory. Failures come back as empty or zero
 * results, so callers check sizes and values.
 */
#include "FilmProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cmath>

namespace FilmProbe {
namespace {

// Blocks for at most 60 seconds. A program that does not start, runs over the time or crashes
// gives an empty array, while one that ends with a non-zero exit code still gives whatever it
// printed.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

}  // namespace

QJsonObject Probe(const QString& path) {
    // Empty output parses to a null document, whose object() is empty, so a failed run needs no
    // branch of its own.
    return QJsonDocument::fromJson(
               run(QStringLiteral("ffprobe"),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                    QStringLiteral("-show_format"), QStringLiteral("-of"), QStringLiteral("json"),
                    path}))
        .object();
}

QString Codec(const QJsonObject& probe, const QString& type) {
    for (const QJsonValue& stream : probe.value(QStringLiteral("streams")).toArray()) {
        if (stream[QStringLiteral("codec_type")].toString() == type)
            return stream[QStringLiteral("codec_name")].toString();
    }
    return {};
}

double StartTime(const QJsonObject& probe, const QString& type) {
    for (const QJsonValue& stream : probe.value(QStringLiteral("streams")).toArray()) {
        if (stream[QStringLiteral("codec_type")].toString() == type)
            return stream[QStringLiteral("start_time")].toString().toDouble();
    }
    return 0;
}

double Duration(const QJsonObject& probe) {
    return probe.value(QStringLiteral("format"))[QStringLiteral("duration")].toString().toDouble();
}

std::vector<double> FrameTimes(const QString& path) {
    const QByteArray text = run(
        QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
         QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time"),
         QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    std::vector<double> times;
    // The newline after the last packet leaves an empty piece, which would otherwise count as a
    // frame at 0.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.trimmed().isEmpty())
            times.push_back(line.trimmed().toDouble());
    }
    // Packets are listed in the order they are stored, which differs from the order of showing
    // when frames refer to later ones.
    std::sort(times.begin(), times.end());
    return times;
}

QImage Frame(const QString& path, int index, QSize size) {
    const QByteArray bytes =
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
             QStringLiteral("-vf"), QStringLiteral("select=eq(n\\,%1)").arg(index),
             QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-f"),
             QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"),
             QStringLiteral("-")});
    // Exactly one frame of three bytes a pixel must have arrived: 320 by 240 needs 230400 bytes.
    // An index past the end prints nothing and fails here.
    if (bytes.size() != qsizetype(size.width()) * size.height() * 3)
        return {};
    QImage frame(size, QImage::Format_RGB888);
    // Copied row by row because QImage pads its lines to four bytes: a width of 5 has 15 bytes of
    // pixels in a line of 16.
    for (int y = 0; y < size.height(); ++y)
        std::copy_n(bytes.constData() + qsizetype(y) * size.width() * 3, size.width() * 3,
                    frame.scanLine(y));
    return frame;
}

std::vector<qint16> Sound(const QString& path, int rate) {
    const QByteArray bytes =
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
             QStringLiteral("-vn"), QStringLiteral("-ac"), QStringLiteral("1"),
             QStringLiteral("-ar"), QString::number(rate), QStringLiteral("-f"),
             QStringLiteral("s16le"), QStringLiteral("-")});
    std::vector<qint16> samples(size_t(bytes.size()) / sizeof(qint16));
    std::copy_n(bytes.constData(), samples.size() * sizeof(qint16),
                reinterpret_cast<char*>(samples.data()));
    return samples;
}

double Psnr(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_RGB888);
    const QImage second = b.convertToFormat(QImage::Format_RGB888);
    if (first.size() != second.size() || first.isNull())
        return 0;
    double squares = 0;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* p = first.constScanLine(y);
        const uchar* q = second.constScanLine(y);
        for (int x = 0; x < first.width() * 3; ++x)
            squares += double(p[x] - q[x]) * double(p[x] - q[x]);
    }
    const double mean = squares / (double(first.width()) * first.height() * 3);
    // Equal images have no error to divide by and get 99. A mean squared error of 65.025 gives 10
    // * log10(1000), which is 30 dB.
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace FilmProbe
