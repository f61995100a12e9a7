/*
 * Checks how a user's own panel picture is taken in, first from bytes and then from files. The
 * byte cases go through Decode, which either returns the picture at its own size or fails with
 * code 481. The file cases go through Read and expect 53 for a missing file and 75 for something
 * that is not a regular file. The last test reads a sample panel and checks that its dark windows
 * lie where the board puts its cells and stop name.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <functional>

#include "FailureCode.h"
#include "NotRegularFiles.h"
#include "board/BoardLayout.h"
#include "board/UserPanelPicture.h"

namespace {

// Encodes a plain one-colour picture in memory. The buffer writes into bytes and must be open
// before the image is saved to it.
QByteArray encoded(const char* format, QSize size = {40, 30}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Qt writes no GIF, so a 2 x 1 one is spelled out: header, two-colour table, one image.
QByteArray gif() {
    static const unsigned char bytes[] = {'G',  'I',  'F',  '8',  '7',  'a',  0x02, 0x00, 0x01,
                                          0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                          0xFF, ',',  0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01,
                                          0x00, 0x00, 0x02, 0x02, 0x44, 0x0A, 0x00, ';'};
    // The length is passed because the data contains zero bytes, which would end a plain C string
    // early.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A BMP whose header claims a picture far larger than its bytes.
QByteArray bmpClaimingHugeSize() {
    QByteArray bytes = encoded("BMP");
    const qint32 side = 100000;
    // In a BMP the width follows the 14-byte file header and a 4-byte size field, so it is at
    // offset 18, with the height at 22. The claim of 100000 x 100000 is ten thousand million
    // pixels, while the data still holds 40 x 30.
    memcpy(bytes.data() + 18, &side, 4);
    memcpy(bytes.data() + 22, &side, 4);
    return bytes;
}

// The bytes come from a function, so pictures are encoded when a case runs and not while the table
// is being registered.
struct DecodeCase {
    const char* name;
    std::function<QByteArray()> bytes;
    QSize size;  // empty: refused as not a picture
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << c.name;
}

class PanelPictureBytes : public ::testing::TestWithParam<DecodeCase> {};

}  // namespace

TEST_P(PanelPictureBytes, DecodeOrRefuse) {
    const DecodeCase& c = GetParam();
    const QByteArray bytes = c.bytes();
    // A size written as {} is QSize's default of -1 x -1, which counts as empty and so marks a
    // refusal.
    if (c.size.isEmpty()) {
        EXPECT_EQ(failureCode([&] { UserPanelPicture::Decode(bytes); }), 481);
        return;
    }
    EXPECT_EQ(UserPanelPicture::Decode(bytes).size(), c.size);
}

// The refused cases differ in what is wrong. The PPM is a sound picture in a format that is not
// accepted, and the PNG is cut after 40 bytes. The oversized file is a good BMP with MaxFileBytes
// zeros behind it, so it passes the limit by the BMP's own length.
INSTANTIATE_TEST_SUITE_P(
    , PanelPictureBytes,
    ::testing::Values(
        DecodeCase{"Bmp", [] { return encoded("BMP"); }, {40, 30}}, DecodeCase{"Gif", gif, {2, 1}},
        DecodeCase{"Jpeg", [] { return encoded("JPEG"); }, {40, 30}},
        DecodeCase{"Png",
                   [] {
                       // Larger than the board on purpose: Decode hands the picture back unscaled.
                       return encoded("PNG", {700, 300});
                   },
                   {700, 300}},
        DecodeCase{"Empty", [] { return QByteArray(); }, {}},
        DecodeCase{"Text", [] { return QByteArray("a note, not a picture"); }, {}},
        DecodeCase{"TruncatedPng", [] { return encoded("PNG").left(40); }, {}},
        DecodeCase{"HeaderClaimsHugeSize", bmpClaimingHugeSize, {}},
        // Announces a 12 x 5 frame but decodes to its 65036 pixel wide screen.
        DecodeCase{"GifScreenWiderThanAnySide",
                   [] {
                       return QByteArray::fromBase64(
                           "R0lGODlhDP4EAPIAAP8AAL8AQEAAvwAA/4AAgAAAAAAAAAAAACH5BAAAAAAALAAAAAAMAAU"
                           "AAAMRCLoQEBAQEBAQEBAQEBAQEAAAOw==");
                   },
                   {}},
        DecodeCase{"OtherFormat", [] { return encoded("PPM"); }, {}},
        DecodeCase{"OversizedFile",
                   [] { return encoded("BMP") + QByteArray(UserPanelPicture::MaxFileBytes, '\0'); },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelPictureFile, FileFailuresHaveTheirCodes) {
    QTemporaryDir dir;
    // A missing file and a folder must be told apart: 53 for the first, 75 for the second.
    EXPECT_EQ(failureCode([&] { UserPanelPicture::Read(dir.filePath("gone.bmp")); }), 53);
    EXPECT_EQ(failureCode([&] { UserPanelPicture::Read(dir.path()); }), 75);
    // Neither waited for nor read without end.
    for (const NotRegularFile kind : {NotRegularFile::Fifo, NotRegularFile::LinkToZeroDevice}) {
        const QString path = dir.filePath(kind == NotRegularFile::Fifo ? "fifo.bmp" : "zero.bmp");
        ASSERT_TRUE(MakeNotRegularFile(kind, path));
        // Set up before the read and asked after it: Released() must still be false, so Read has
        // to come back without that help.
        const FifoRelease release(path);
        EXPECT_EQ(failureCode([&] { UserPanelPicture::Read(path); }), 75) << path.toStdString();
        EXPECT_FALSE(release.Released());
    }
}

TEST(SamplePanel, FitsTheBoardWithWindowsAtTheCells) {
    const QImage panel =
        UserPanelPicture::Read(QStringLiteral(FAREBOARD_SAMPLES_DIR "/panels/night.bmp"));
    // The pixel checks below use board coordinates, so they mean nothing unless the sizes agree.
    ASSERT_EQ(panel.size(), QSize(BoardLayout::Width, BoardLayout::Height));
    for (int cell : {1, 8, 25, 32})
        EXPECT_LT(qGray(panel.pixel(BoardLayout::CellRect(cell).center())), 20) << cell;
    EXPECT_LT(qGray(panel.pixel(BoardLayout::StopNameRect.center())), 20);
    EXPECT_GT(qGray(panel.pixel(2, 2)), 100);
}
