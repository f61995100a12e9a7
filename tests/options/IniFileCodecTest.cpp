/*
 * Checks the codec that turns an IniImage into the bytes of the options file and back. Offsets and
 * sizes are written out by hand, so the layout is held to fixed numbers and not just to the
 * encoder and decoder agreeing. Table-driven cases cover whole files and files cut inside a field,
 * where decoding falls back on a base image. Single tests then cover damaged counts, trailing
 * bytes and the limit on text length. The hand-written offsets hold while the texts before them
 * are empty, since each text lengthens the file by its encoded bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FailureCode.h"
#include "host/ShiftJis.h"
#include "options/IniFileCodec.h"

using options::DecodeIniImage;
using options::EncodeIniImage;
using options::IniImage;

namespace {

// Offsets in a file whose texts are all empty.
constexpr qsizetype PanelModeAt = 22;
// The offsets follow from the field sizes: two positions of two 32-bit numbers each take 152 to
// 168, 17 colours of 4 bytes reach 236, the count takes 2, and 32 settings of three 16-bit numbers
// take 192, ending at 430.
constexpr qsizetype PanelPositionAt = 152;
constexpr qsizetype CustomColorsAt = 168;
constexpr qsizetype CellCountAt = 236;
constexpr qsizetype CellSettingsAt = 238;

// Builds expected bytes without the codec. The host's own byte order is copied, which is the
// file's order on a little-endian machine.
QByteArray le16(qint16 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 2);
}
QByteArray le32(qint32 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), 4);
}

IniImage withOptions(const std::function<void(Options&)>& change) {
    IniImage image;
    change(image.options);
    return image;
}

IniImage withState(const std::function<void(PersistedState&)>& change) {
    IniImage image;
    change(image.state);
    return image;
}

// Every number of the file set, each to a value of its own; all texts empty.
IniImage busyImage() {
    IniImage image;
    Options& o = image.options;
    o.AutoTicketNumbers = 1;
    o.TicketNumberColors = {0x010203, 0x040506, 0x070809};
    o.TicketNumberScheme = 11;
    o.TicketNumberZeroPad = 1;
    o.PanelMode = {0, -1};
    o.PanelSources = {{{0, -1}, {-1, -1}, {0, 0}}};
    o.DigitColors = {0x112233, 0x445566, 0x778899};
    o.InfoDigits = {1, 31, 1, 1, 30, 1, 29, 1, 149, 28};
    o.StopNameColors = {0x00ABCDEF, 0x00FEDCBA};
    o.StopNameFontMode = 4;
    o.StopNameBold = 1;
    o.StepSound.ByColumnFlags = {0, -1};
    o.StepSound.SyncFlags = {-1, 0};
    o.StepSound.ColumnPosition = 99;
    o.ChimeSound.ByFlagFlags = {0, -1};
    o.ChimeSound.SyncFlags = {0, -1};
    o.UseTicketPreview = 1;
    o.TicketDateModeFlags = {0, 0, -1};
    PersistedState& s = image.state;
    s.Panel = {1, 2000, 3000, 1, 1, {-1500, -30}};
    s.BoardPosition = {12345, 678};
    for (int i = 0; i < 17; ++i)
        s.CustomColors[i] = 0x00100000 + i;
    // The three cycles of 4, 3 and 5 repeat together only after 60 entries, so all 32 settings
    // differ and one read from the wrong place shows. Entry 15, for example, is {3, 0, 1}.
    for (int i = 0; i < 32; ++i)
        s.CellDigitSettings[i] = {qint16(i % 4), qint16(i % 3), qint16(i % 5 + 1)};
    return image;
}

struct RoundTripCase {
    // Also the suffix of the test's name, so it has to be unique in its suite and made of letters,
    // digits or underscores.
    const char* name;
    IniImage image;
    // Size of the whole encoded file: 430 plus the encoded bytes of all texts.
    qsizetype size;
    // Where bytesAt must stand in the encoded file.
    qsizetype at;
    QByteArray bytesAt;
};

// GoogleTest finds this overload by argument type and prints the name in place of a dump of the
// object's bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A round trip alone would pass if encoder and decoder shared the same mistake, so the size and
// one stretch of bytes are compared first. Encoding the decoded image again shows that decoding
// lost nothing the file holds.
TEST_P(IniRoundTrip, DecodesToTheSameImageAndBytes) {
    const RoundTripCase& c = GetParam();
    const QByteArray bytes = EncodeIniImage(c.image);
    ASSERT_EQ(bytes.size(), c.size);
    EXPECT_EQ(bytes.mid(c.at, c.bytesAt.size()), c.bytesAt);
    const IniImage decoded = DecodeIniImage(bytes);
    EXPECT_EQ(decoded, c.image);
    EXPECT_EQ(EncodeIniImage(decoded), bytes);
}

// Four characters of two bytes each, hence the count of 8 and the file size of 438 in the
// KanjiFolder case.
const QByteArray Kanji = ShiftJis::encode(QStringLiteral("運賃資料"));

INSTANTIATE_TEST_SUITE_P(
    Images, IniRoundTrip,
    ::testing::Values(
        RoundTripCase{"Defaults", IniImage{}, 430, CellCountAt, le16(32) + le16(0) + le16(0)},
        RoundTripCase{"KanjiFolder",
                      withOptions([](Options& o) { o.FareDataFolder = u"運賃資料"_qs; }), 438, 0,
                      QByteArray("\x08\x00", 2) + Kanji + QByteArray(2, '\0')},
        RoundTripCase{"TextsInEverySection", withOptions([](Options& o) {
                          // Counts are in Shift-JIS bytes, not characters: this path has 12
                          // characters but 6 + 3 * 2 + 3 = 15 bytes, the 0x0F expected after the
                          // empty first folder's count.
                          o.AnnounceDataFolder = u"/home/運転士/tp"_qs;
                          o.PanelFiles[2] = u"夜.bmp"_qs;
                          o.StepSound.Files[1] = u"b.wav"_qs;
                          o.ChimeSound.File = u"ピンポン.mid"_qs;
                          o.TicketPluginFile = u"券.4SP"_qs;
                          o.TicketFixedDate = u"2026/12/20"_qs;
                      }),
                      430 + 15 + 6 + 5 + 12 + 6 + 10, 0, QByteArray("\0\0\x0F\x00", 4)},
        RoundTripCase{"OddColours", withOptions([](Options& o) {
                          o.DigitColors = {-1, 0x7FFFFFFF, int(0x80000000)};
                          o.TicketNumberColors = {0x00FFFFFF, 1, 0x00FF0000};
                      }),
                      430, 44, le32(-1) + le32(0x7FFFFFFF) + le32(int(0x80000000))},
        RoundTripCase{
            "FlagPairsEveryWay", withOptions([](Options& o) {
                o.PanelMode = {0, 0};
                o.PanelSources = {{{-1, 0}, {0, -1}, {-1, -1}}};
            }),
            430, PanelModeAt,
            le16(0) + le16(0) + le16(-1) + le16(0) + le16(0) + le16(-1) + le16(-1) + le16(-1)},
        RoundTripCase{"NegativePanelPosition", withState([](PersistedState& s) {
                          s.Panel.PanelPosition = {-4500, -15};
                      }),
                      430, PanelPositionAt, le32(-4500) + le32(-15)},
        RoundTripCase{"SeventeenCustomColours", withState([](PersistedState& s) {
                          // The last colour is 17 * 0x00010101 = 0x00111111 at 168 + 64 = 232,
                          // directly followed by the cell count of 32.
                          for (int i = 0; i < 17; ++i)
                              s.CustomColors[i] = 0x00010101 * (i + 1);
                      }),
                      430, CustomColorsAt + 16 * 4, le32(0x00111111) + le16(32)},
        RoundTripCase{"CellSettings", withState([](PersistedState& s) {
                          s.CellDigitSettings[0] = {3, 2, 4};
                          s.CellDigitSettings[31] = {1, 3, 0};
                      }),
                      430, CellSettingsAt, le16(3) + le16(2) + le16(4)},
        RoundTripCase{"EveryNumberSet", busyImage(), 430, 138,
                      le16(1) + le32(2000) + le32(3000) + le16(1) + le16(1)}),
    [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    qsizetype cut;
    // The start of the field the cut falls in: from there on the base's values stay.
    qsizetype fieldAt;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class IniShortFile : public ::testing::TestWithParam<CutCase> {};

// Both images have only empty texts, so their fields share the same offsets and the expected file
// can be spliced from the two. With a cut at 7, bytes 0 to 5 come from the busy image and the
// colour at 6 is the base's, although one of its bytes was there.
TEST_P(IniShortFile, KeepsWholeFieldsAndTheBaseForTheRest) {
    const CutCase& c = GetParam();
    const QByteArray full = EncodeIniImage(busyImage());
    const IniImage base;
    const QByteArray reread = EncodeIniImage(DecodeIniImage(full.left(c.cut), base));
    EXPECT_EQ(reread, full.left(c.fieldAt) + EncodeIniImage(base).mid(c.fieldAt));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, IniShortFile,
    ::testing::Values(CutCase{"Empty", 0, 0}, CutCase{"InsideFolderCount", 1, 0},
                      CutCase{"InsidePanelColours", 7, 6}, CutCase{"InsidePanelFlags", 25, 24},
                      CutCase{"InsideDigitColours", 50, 48}, CutCase{"InsideStopName", 85, 84},
                      CutCase{"InsideSounds", 103, 102}, CutCase{"InsideTicketPreview", 131, 130},
                      CutCase{"InsidePanelState", 142, 140},
                      CutCase{"InsideBoardPosition", 166, 164},
                      CutCase{"InsideCustomColours", 201, 200},
                      CutCase{"InsideCellCount", 237, 236}, CutCase{"InsideCellSettings", 333, 332},
                      CutCase{"BeforeLastField", 429, 428}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniFileCodec, ATextCutShortKeepsTheBase) {
    IniImage base = busyImage();
    base.options.FareDataFolder = u"前の運賃"_qs;
    IniImage stored;
    stored.options.FareDataFolder = u"運賃資料"_qs;
    const QByteArray bytes = EncodeIniImage(stored);
    // Half a count, a count without its text, and 7 of the text's 8 bytes. The whole base has to
    // survive, so the leftover bytes are not read as later fields either.
    for (qsizetype cut : {1, 2, 9}) {
        EXPECT_EQ(DecodeIniImage(bytes.left(cut), base), base) << cut;
    }
    const IniImage whole = DecodeIniImage(bytes.left(10), base);
    EXPECT_EQ(whole.options.FareDataFolder, stored.options.FareDataFolder);
    EXPECT_EQ(whole.options.AnnounceDataFolder, base.options.AnnounceDataFolder);
}

TEST(IniFileCodec, ATextCountPastTheEndKeepsTheBase) {
    IniImage base;
    base.options.FareDataFolder = u"前"_qs;
    // The literal is split because a, b and c are hex digits and would otherwise join the \xFF
    // escape. The count claims 65535 bytes where 3 follow.
    const IniImage image = DecodeIniImage(QByteArray("\xFF\xFF"
                                                     "abc",
                                                     5),
                                          base);
    EXPECT_EQ(image, base);
}

// The decoder fills all 32 settings whatever the count says, so 0 drops none and 33 or -1 shifts
// nothing.
TEST(IniFileCodec, CellCountIsReadAndIgnored) {
    const IniImage image = busyImage();
    for (qint16 count : {qint16(0), qint16(1), qint16(-1), qint16(33), qint16(32767)}) {
        QByteArray bytes = EncodeIniImage(image);
        bytes.replace(CellCountAt, 2, le16(count));
        EXPECT_EQ(DecodeIniImage(bytes), image) << count;
    }
}

TEST(IniFileCodec, BytesPastTheSequenceAreIgnored) {
    const IniImage image = busyImage();
    EXPECT_EQ(DecodeIniImage(EncodeIniImage(image) + QByteArray(1000, '\xFF')), image);
}

TEST(IniFileCodec, EveryTextAtItsLongestMakesTheLongestFile) {
    // The longest length a 16-bit count can hold; each letter encodes to one byte.
    const QString longest(0xFFFF, u'a');
    IniImage image;
    Options& o = image.options;
    for (QString* text :
         {&o.FareDataFolder, &o.AnnounceDataFolder, &o.PanelFiles[0], &o.PanelFiles[1],
          &o.PanelFiles[2], &o.SoundRouteSet, &o.SoundReset, &o.StepSound.File,
          &o.StepSound.Files[0], &o.StepSound.Files[1], &o.StepSound.Files[2], &o.ChimeSound.File,
          &o.ChimeSound.Files[0], &o.ChimeSound.Files[1], &o.ChimeSound.Files[2],
          &o.TicketPluginFile, &o.TicketFixedDate}) {
        *text = longest;
    }
    // With 17 texts this is 430 + 17 * 65535 = 1114525. A text field added to the format has to
    // join the list above, or the sizes no longer match.
    EXPECT_EQ(EncodeIniImage(image).size(), options::LongestFileSize);
}

TEST(IniFileCodec, ALongestTextIsKeptAndALongerOneRefused) {
    IniImage image;
    image.options.SoundReset = QString(0xFFFF, u'a');
    EXPECT_EQ(DecodeIniImage(EncodeIniImage(image)), image);
    // One more byte makes 65536, which no longer fits the count, so encoding fails instead of
    // writing a wrapped count of 0.
    image.options.SoundReset += u'a';
    EXPECT_EQ(failureCode([&] { EncodeIniImage(image); }), Failure::Overflow);
}

}  // namespace
