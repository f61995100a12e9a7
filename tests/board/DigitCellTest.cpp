/*
 * Checks how a digit cell turns its value, zero rule, zero fill and shift into lit digits over
 * unlit 8s, and when that drawing happens. Most tests build a cell with three far-apart colours,
 * set it up, then classify the pixels of its surface into lit and unlit counts per digit position.
 * Order matters throughout: reading the surface carries out a waiting redraw, and several setters
 * ask for none, so a test sets those before the value. Others compare whole images, run the
 * settings dialog through a fake modal loop, or send mouse events straight to the cell.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "FakeModal.h"
#include "board/DigitCell.h"
#include "desktop/DigitSettingsDialog.h"

namespace {

// Colours far apart, so every pixel of the surface can be told by its nearest colour.
constexpr BgrColor Back = 0x00000000;
// The squared distances between the three colours are 65025 (background to unlit), 130050
// (background to lit) and 195075 (unlit to lit), so a smoothed edge pixel still has a clear
// nearest colour in most blends.
constexpr BgrColor Unlit = 0x00FF0000;
constexpr BgrColor Lit = 0x0000FFFF;

enum class Ink { Back, Unlit, Lit };

// Picks the colour with the smallest squared RGB distance. Squares are enough for comparing, and
// the largest possible sum, 3 * 255 * 255 = 195075, fits an int.
Ink NearestInk(QRgb pixel) {
    const auto distance = [pixel](BgrColor colour) {
        const QColor c = toQColor(colour);
        const int r = qRed(pixel) - c.red(), g = qGreen(pixel) - c.green(),
                  b = qBlue(pixel) - c.blue();
        return r * r + g * g + b * b;
    };
    const int back = distance(Back), unlit = distance(Unlit), lit = distance(Lit);
    // Both comparisons are strict, so a pixel equally far from two colours falls to the less lit
    // one: lit must beat both others, and unlit must beat the background.
    if (lit < unlit && lit < back)
        return Ink::Lit;
    return unlit < back ? Ink::Unlit : Ink::Back;
}

// Pixels of each kind of ink in each digit position of the cell.
struct SlotInk {
    std::vector<int> lit;
    std::vector<int> unlit;
};

// Reads the surface, which also completes a redraw still waiting, and sorts each pixel into the
// digit position its x falls in. Background pixels are not counted.
SlotInk CountInk(const DigitCell& cell) {
    const QImage& surface = cell.Surface();
    const int digitCount = cell.digitCount();
    // The surface width has to be a whole multiple of the digit count. At 52 pixels and 4 digits a
    // position is 13 wide and x = 51 gives index 3; at 54 pixels it would still be 13, and x = 53
    // would give index 4, past the end of the vectors.
    const int digitWidth = surface.width() / digitCount;
    SlotInk ink{std::vector<int>(digitCount), std::vector<int>(digitCount)};
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const Ink kind = NearestInk(surface.pixel(x, y));
            if (kind == Ink::Lit)
                ++ink.lit[x / digitWidth];
            if (kind == Ink::Unlit)
                ++ink.unlit[x / digitWidth];
        }
    }
    return ink;
}

// Where anything at all is drawn over the background.
std::vector<bool> Drawn(const QImage& surface) {
    std::vector<bool> drawn;
    // The comparison is exact rather than by nearest colour, so even a faint smoothed edge pixel
    // counts as drawn. Two results can be compared only for surfaces of the same size, as the
    // flags are listed row by row.
    const QRgb back = toQColor(Back).rgb();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            drawn.push_back(surface.pixel(x, y) != back);
    return drawn;
}

// The lit positions as a text: '#' for a position with lit segments, '_' for none.
QString LitPositions(const DigitCell& cell) {
    QString positions;
    for (int count : CountInk(cell).lit)
        positions += count > 0 ? QLatin1Char('#') : QLatin1Char('_');
    return positions;
}

// Only the colours differ from the layout's defaults, so tests that use this start with four
// digits and zero settings.
DigitCellLayout TestColours() {
    DigitCellLayout layout;
    layout.BackColor = Back;
    layout.BaseForeColor = Unlit;
    layout.litColor = Lit;
    return layout;
}

// Both images are brought to one format first, because QImage treats images of different formats
// as unequal even when their pixels look alike. Different sizes still compare unequal.
bool SameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The same platform can give either style: WindowsNt with major version 4 shares the style of the
// Windows95Family cases, while major version 6 gets the other one.
TEST(DigitCell, TextStyleFollowsTheSystemVersion) {
    using host::OsVersion;
    struct Case {
        OsVersion version;
        DigitTextStyle style;
    };
    const Case cases[] = {
        {{OsVersion::Windows95Family, 4}, {1, false}},
        {{OsVersion::Windows95Family, 10}, {1, false}},
        {{OsVersion::WindowsNt, 4}, {1, false}},
        {{OsVersion::WindowsNt, 6}, {0, true}},
        {{OsVersion::Other, 12}, {0, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigitTextStyle::ForVersion(c.version), c.style)
            << c.version.platformId << "." << c.version.majorVersion;
    }
    // A cell made without any style given must pick the one for the system the test runs on, so
    // this holds on each platform.
    EXPECT_EQ(DigitCell().TextStyle(), DigitTextStyle::ForVersion(host::GetOsVersion()));
}

TEST(DigitCell, NewCellHasTheDefaultsAndShowsOnlyItsBackground) {
    DigitCell cell;
    EXPECT_EQ(cell.BaseForeColor(), 0x00969696);
    EXPECT_EQ(cell.litColor(), 0x0072D2F8);
    EXPECT_EQ(cell.BackColor(), 0x00808080);
    EXPECT_EQ(cell.FillZero(), 0);
    EXPECT_EQ(cell.ZeroMode(), 0);
    EXPECT_EQ(cell.Shift(), 0);
    EXPECT_EQ(cell.digitCount(), 4);
    EXPECT_EQ(cell.digitSize(), 0);
    EXPECT_EQ(cell.digitStyle(), 0);
    EXPECT_EQ(cell.Value(), QVariant(0));
    EXPECT_TRUE(cell.UserSet());
    EXPECT_EQ(cell.dialogOwner(), &cell);
    EXPECT_EQ(cell.size(), QSize(52, 20));
    // A new cell has had no redraw, so not even the unlit 8s may show: its surface must equal a
    // plain image filled with the default background colour.
    QImage background(cell.Surface().size(), QImage::Format_RGB32);
    background.fill(toQColor(0x00808080));
    EXPECT_TRUE(SameImage(cell.Surface(), background));
}

// The layout path differs from the setters: out-of-range values are stored as they are, and
// construction draws no digits, which the zero unlit counts show. Only a later redraw brings the
// digits out.
TEST(DigitCell, LayoutValuesAreTakenWithoutLimitsOrRedraw) {
    DigitCellLayout layout = TestColours();
    layout.FillZero = 30;
    layout.ZeroMode = 7;
    layout.Shift = 9;
    layout.digitCount = 20;
    layout.digitSize = 9;
    layout.digitStyle = 5;
    layout.Value = QStringLiteral("12");
    layout.UserSet = false;
    DigitCell cell(layout, nullptr);
    EXPECT_EQ(cell.FillZero(), 30);
    EXPECT_EQ(cell.ZeroMode(), 7);
    EXPECT_EQ(cell.Shift(), 9);
    EXPECT_EQ(cell.digitCount(), 20);
    EXPECT_EQ(cell.digitSize(), 9);
    EXPECT_EQ(cell.digitStyle(), 5);
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("12")));
    EXPECT_FALSE(cell.UserSet());
    EXPECT_EQ(cell.size(), QSize(20 * 13, 20));  // a size class the setter would correct draws as 0
    EXPECT_EQ(LitPositions(cell), QString(20, QLatin1Char('_')));
    EXPECT_EQ(CountInk(cell).unlit, std::vector<int>(20, 0));

    // The drawing copes with the uncorrected values: zeros filled to 20 digits, nine spaces.
    cell.setBackColor(Back);
    // The text is cut to its rightmost 20 characters. The shift of 9 puts nine spaces at the end,
    // which leaves 20 - 9 = 11 positions for digits.
    EXPECT_EQ(LitPositions(cell), QString(11, QLatin1Char('#')) + QString(9, QLatin1Char('_')));
}

// Each row names a setter and its getter by member pointer, the value passed in and the value
// expected back. The limits are uneven: negative FillZero and ZeroMode values are kept while a
// negative Shift becomes 0, and the digit style has no limit here.
TEST(DigitCell, SettersApplyTheirLimits) {
    struct Case {
        const char* name;
        void (DigitCell::*set)(qint16);
        qint16 (DigitCell::*get)() const;
        qint16 value;
        qint16 stored;
    };
    const Case cases[] = {
        {"Keta", &DigitCell::setDigitCount, &DigitCell::digitCount, 0, 4},
        {"Keta", &DigitCell::setDigitCount, &DigitCell::digitCount, 16, 4},
        {"Keta", &DigitCell::setDigitCount, &DigitCell::digitCount, 15, 15},
        {"Keta", &DigitCell::setDigitCount, &DigitCell::digitCount, 1, 1},
        {"Shift", &DigitCell::setShift, &DigitCell::Shift, 9, 3},
        {"Shift", &DigitCell::setShift, &DigitCell::Shift, -2, 0},
        {"Shift", &DigitCell::setShift, &DigitCell::Shift, 3, 3},
        {"FillZero", &DigitCell::setFillZero, &DigitCell::FillZero, 7, 4},
        {"FillZero", &DigitCell::setFillZero, &DigitCell::FillZero, -3, -3},
        {"ZeroMode", &DigitCell::setZeroMode, &DigitCell::ZeroMode, 5, 0},
        {"ZeroMode", &DigitCell::setZeroMode, &DigitCell::ZeroMode, 4, 0},
        {"ZeroMode", &DigitCell::setZeroMode, &DigitCell::ZeroMode, 3, 3},
        {"ZeroMode", &DigitCell::setZeroMode, &DigitCell::ZeroMode, -1, -1},
        {"DegitSize", &DigitCell::setDigitSize, &DigitCell::digitSize, 9, 0},
        {"DegitSize", &DigitCell::setDigitSize, &DigitCell::digitSize, -1, 0},
        {"DegitSize", &DigitCell::setDigitSize, &DigitCell::digitSize, 3, 3},
        {"DegitStyle", &DigitCell::setDigitStyle, &DigitCell::digitStyle, 77, 77},
    };
    for (const Case& c : cases) {
        // A fresh cell for each row keeps the digit count at its default of 4, which the Shift
        // limit of 3 and the FillZero limit of 4 depend on.
        DigitCell cell;
        (cell.*c.set)(c.value);
        EXPECT_EQ((cell.*c.get)(), c.stored) << c.name << " " << c.value;
    }

    // Limits apply at the moment a value is set. Both values are set while the cell has four
    // digits, so they may end up larger than the later count of two allows.
    DigitCell cell;
    cell.setShift(3);
    cell.setFillZero(4);
    cell.setDigitCount(2);
    EXPECT_EQ(cell.Shift(), 3);  // a smaller digitCount limits neither again
    EXPECT_EQ(cell.FillZero(), 4);
}

// The width is the digit count times a width fixed by the size class: 13, 17, 19 and 11 pixels for
// classes 0 to 3. For example, 15 digits of class 1 give 15 * 17 = 255. The height depends on the
// class alone.
TEST(DigitCell, DigitCountAndSizeClassSetTheCellSize) {
    struct Case {
        qint16 digitCount;
        qint16 digitSize;
        QSize size;
    };
    const Case cases[] = {
        {4, 0, {52, 20}}, {2, 0, {26, 20}}, {4, 1, {68, 26}},
        {4, 2, {76, 29}}, {4, 3, {44, 15}}, {15, 1, {255, 26}},
    };
    for (const Case& c : cases) {
        DigitCell cell;
        cell.setDigitSize(c.digitSize);
        cell.setDigitCount(c.digitCount);
        EXPECT_EQ(cell.size(), c.size) << c.digitCount << " " << c.digitSize;
        EXPECT_EQ(cell.Surface().size(), c.size);
        EXPECT_EQ(CountInk(cell).unlit.size(), size_t(c.digitCount));
    }
}

TEST(DigitCell, LitDigitsLandOnTheirPositions) {
    struct Case {
        QVariant value;
        qint16 zeroMode, shift, fillZero;
        const char* lit;
    };
    // The rows combine the rules: zero is blank under mode 0 but shown under mode 1, and -1 counts
    // as zero under mode 2. 5 filled to three digits is 005, and a shift of one moves it left.
    // 12345 loses its first digit, and a text that is no number is not filled.
    const Case cases[] = {
        {120, 0, 0, 0, "_###"}, {0, 0, 0, 0, "____"},     {0, 1, 0, 0, "___#"},
        {-1, 2, 0, 0, "___#"},  {-1, 0, 0, 0, "__##"},    {5, 0, 0, 3, "_###"},
        {5, 0, 1, 3, "###_"},   {12345, 0, 0, 0, "####"}, {QStringLiteral("--"), 0, 0, 3, "__##"},
    };
    for (const Case& c : cases) {
        DigitCell cell(TestColours(), nullptr);
        cell.setZeroMode(c.zeroMode);
        cell.setShift(c.shift);
        cell.setFillZero(c.fillZero);
        // The value goes last because setting it asks for the redraw; the three setters before it
        // do not, so the other order would show the old settings.
        cell.setValue(c.value);
        EXPECT_EQ(LitPositions(cell), QLatin1String(c.lit)) << c.value.toString().toStdString();
        EXPECT_EQ(cell.Value(), c.value);  // drawing works on a copy
    }
}

TEST(DigitCell, UnlitEightsStayVisibleUnderTheLitDigits) {
    DigitCell cell(TestColours(), nullptr);
    // An empty text under zero mode 0 lights nothing, so this surface holds the bare unlit 8s that
    // the later drawings are measured against.
    cell.setValue(QString());
    const std::vector<bool> eights = Drawn(cell.Surface());
    const SlotInk blank = CountInk(cell);
    for (int count : blank.unlit)
        EXPECT_GT(count, 0);

    // Every segment a digit lights is one of its 8's, so nothing is drawn outside the 8s, and
    // the segments a 1 or a 0 leaves dark still show the unlit colour.
    cell.setValue(110);
    // 110 fills positions 1 to 3 and leaves position 0 empty, so position 0 must keep exactly its
    // blank unlit count.
    EXPECT_EQ(Drawn(cell.Surface()), eights);
    const SlotInk ones = CountInk(cell);
    EXPECT_EQ(ones.unlit[0], blank.unlit[0]);
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_GT(ones.lit[slot], 0);
    EXPECT_GT(ones.unlit[1], ones.lit[1]);  // five of the seven segments of a 1 stay dark
    EXPECT_GT(ones.unlit[2], ones.lit[2]);
    EXPECT_GT(ones.unlit[3], 0);  // the middle segment of the 0
    cell.setValue(QStringLiteral("-8"));
    EXPECT_EQ(Drawn(cell.Surface()), eights);
    EXPECT_GT(CountInk(cell).unlit[2], CountInk(cell).lit[2]);  // all but the middle of the 8
    // An 8 lights every segment, so no pixel in its position may still read as unlit, not even
    // along the edges.
    EXPECT_EQ(CountInk(cell).unlit[3], 0);
}

// Runs 3 styles by 4 sizes. Comparing the drawn pixels with the digits off and then on proves that
// lit and unlit glyphs share one outline, with no offset between them.
TEST(DigitCell, EveryFaceAndSizePutsTheLitEightsExactlyOverTheUnlitOnes) {
    for (qint16 style = 0; style <= 2; ++style) {
        for (qint16 size = 0; size <= 3; ++size) {
            DigitCell cell(TestColours(), nullptr);
            cell.setDigitStyle(style);
            cell.setDigitSize(size);
            cell.resetDigits(false);
            const std::vector<bool> unlit = Drawn(cell.Surface());
            cell.resetDigits(true);
            EXPECT_EQ(Drawn(cell.Surface()), unlit) << style << " " << size;
            const SlotInk lamps = CountInk(cell);
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_GT(lamps.lit[slot], 0) << style << size;

            // The 8s fill the digit positions and stand within the cell's height.
            const QImage& surface = cell.Surface();
            // The smallest box around the drawn pixels. For size class 0, a 52 by 20 surface, it
            // must start below row 0, end above row 19 and be at least 15 high, and its sides must
            // lie within 3 pixels of the cell's left and right edges.
            const QRect ink =
                QRegion(QBitmap::fromImage(surface.createMaskFromColor(toQColor(Back).rgb())))
                    .boundingRect();
            EXPECT_GT(ink.top(), 0) << style << " " << size;
            EXPECT_LT(ink.bottom(), surface.height() - 1) << style << " " << size;
            EXPECT_GE(ink.height(), surface.height() * 3 / 4) << style << " " << size;
            EXPECT_LE(ink.left(), surface.width() / 4 / 4) << style << " " << size;
            EXPECT_GE(ink.right(), surface.width() - surface.width() / 4 / 4)
                << style << " " << size;
        }
    }
}

TEST(DigitCell, ShowingTheCellKeepsWhatWasDrawnWhileHidden) {
    QWidget board;
    DigitCell* cell = new DigitCell(TestColours(), &board);
    cell->setValue(120);
    // A separate copy of the pixels, so that whatever showing the cell does to its surface cannot
    // change the reference.
    const QImage drawn = cell->Surface().copy();
    board.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SameImage(cell->Surface(), drawn));
    // Grabbing renders the widget through its paint event, so this checks what reaches the screen
    // as well as the stored surface.
    EXPECT_TRUE(SameImage(cell->grab().toImage(), drawn));
    EXPECT_EQ(LitPositions(*cell), QStringLiteral("_###"));
}

// Zero mode, shift, fill and UserSet change stored values only. The picture stays blank until a
// value is set, even the same one: 0 then shows under mode 1, is filled to 00 and moves left by
// one.
TEST(DigitCell, ZeroModeAloneWaitsForTheNextRedraw) {
    DigitCell cell(TestColours(), nullptr);
    cell.setValue(0);
    const QImage blank = cell.Surface().copy();
    cell.setZeroMode(1);
    cell.setShift(1);
    cell.setFillZero(2);
    cell.setUserSet(false);
    EXPECT_TRUE(SameImage(cell.Surface(), blank));
    cell.setValue(0);
    EXPECT_EQ(LitPositions(cell), QStringLiteral("_##_"));
}

// A redraw is done when the cell is painted or its surface read: until then the settings it was
// asked with hold, whatever changed since without a redraw.
TEST(DigitCell, ARedrawNotYetShownKeepsTheSettingsAndSizeItWasAskedWith) {
    // This cell supplies the two reference images: a blank zero, and 120 followed by a widening of
    // 20 pixels. Its settings are never touched, so the other cell must match it despite the
    // changes made in between.
    DigitCell shown(TestColours(), nullptr);
    shown.setValue(0);
    const QImage blank = shown.Surface().copy();
    shown.setValue(120);
    shown.resize(shown.width() + 20, shown.height());
    const QImage resized = shown.Surface().copy();

    DigitCell waiting(TestColours(), nullptr);
    waiting.setValue(0);
    waiting.setZeroMode(1);
    waiting.setShift(1);
    waiting.setFillZero(2);
    // The redraw for value 0 was asked for under zero mode 0 and is carried out by this read.
    // Using the current settings instead would light 00 shifted by one.
    EXPECT_TRUE(SameImage(waiting.Surface(), blank));
    waiting.setZeroMode(0);
    waiting.setShift(0);
    waiting.setFillZero(0);
    waiting.setValue(120);
    waiting.resize(waiting.width() + 20, waiting.height());
    EXPECT_TRUE(SameImage(waiting.Surface(), resized));
}

// A stop with the same fare leaves a cell as drawn, yet the same value still shows whatever
// changed since: a colour, or the cell's size.
TEST(DigitCell, TheSameValueAgainShowsWhatChangedSince) {
    // The reference gets its colour and width before its value, so it is drawn once with
    // everything already in place.
    DigitCell expected(TestColours(), nullptr);
    expected.setLitColor(Unlit);
    expected.resize(expected.width() + 20, expected.height());
    expected.setValue(120);

    DigitCell cell(TestColours(), nullptr);
    cell.setValue(120);
    const QImage first = cell.Surface().copy();
    cell.setValue(120);
    EXPECT_TRUE(SameImage(cell.Surface(), first));
    cell.setLitColor(Unlit);
    cell.setValue(120);
    // The lit colour now equals the unlit one, so a proper redraw leaves no pixel that reads as
    // lit.
    EXPECT_EQ(CountInk(cell).lit, std::vector<int>(4, 0));
    cell.resize(cell.width() + 20, cell.height());
    // Resizing alone must not give the expected picture yet; otherwise the last check would pass
    // without the repeated value having done anything.
    ASSERT_FALSE(SameImage(cell.Surface(), expected.Surface()));
    cell.setValue(120);
    EXPECT_TRUE(SameImage(cell.Surface(), expected.Surface()));
}

TEST(DigitCell, ResetDigitsLightsOrBlanksAndKeepsTheSettings) {
    DigitCell cell(TestColours(), nullptr);
    cell.setShift(2);
    cell.setZeroMode(3);
    cell.setFillZero(3);
    cell.setValue(7);

    // Lighting all digits has to bypass the settings: with a shift of 2 in force, the two
    // rightmost positions would stay dark.
    cell.resetDigits(true);
    EXPECT_EQ(LitPositions(cell), QStringLiteral("####"));
    EXPECT_EQ(cell.Value(), QVariant(QStringLiteral("8888")));
    EXPECT_EQ(cell.Shift(), 2);
    EXPECT_EQ(cell.ZeroMode(), 3);
    EXPECT_EQ(cell.FillZero(), 3);

    // Blanking bypasses them too, since zero mode 3 turns an empty text into a shown 0.
    cell.resetDigits(false);
    EXPECT_EQ(LitPositions(cell), QStringLiteral("____"));
    EXPECT_EQ(cell.Value(), QVariant(QString()));
    // The next redraw shows the empty text under the restored settings: 000 shifted by two.
    cell.setLitColor(Lit);
    // Three zeros and two spaces make five characters; the rightmost four are two zeros and two
    // spaces.
    EXPECT_EQ(LitPositions(cell), QStringLiteral("##__"));
}

TEST(DigitCell, ConfirmedDialogStoresTheChoicesAndRedraws) {
    FakeModal modal;
    DigitCell cell(TestColours(), nullptr);
    cell.setValue(5);
    // The handler stands in for the user: it works on the dialog while it is up, and the code it
    // returns decides whether the choices are kept. The cast to a reference throws if another kind
    // of dialog is opened.
    modal.onDialog = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), &cell);
        auto& digits = dynamic_cast<DigitSettingsDialog&>(dialog);
        EXPECT_EQ(digits.zeroMode(), 0);
        digits.setZeroMode(3);
        digits.setShift(1);
        digits.setFillZero(2);
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(cell.showSettingsDialog(), 1);
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(cell.ZeroMode(), 3);
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.FillZero(), 2);
    EXPECT_EQ(LitPositions(cell), QStringLiteral("_##_"));  // 05 shifted by one
}

// The layout holds values the setters would correct, so cancelling must neither take the dialog's
// fill of 4 nor push 9, -1 and 6 through those setters. The unlit 8s prove the redraw, because
// construction alone leaves the surface empty.
TEST(DigitCell, CancelledDialogKeepsTheValuesUnlimitedAndRedraws) {
    FakeModal modal;
    DigitCellLayout layout = TestColours();
    layout.Shift = 9;
    layout.FillZero = -1;
    layout.ZeroMode = 6;
    layout.Value = 0;
    DigitCell cell(layout, nullptr);
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<DigitSettingsDialog&>(dialog).setFillZero(4);
        return static_cast<int>(QDialog::Rejected);
    };
    EXPECT_EQ(cell.showSettingsDialog(), 0);
    EXPECT_EQ(cell.Shift(), 9);
    EXPECT_EQ(cell.FillZero(), -1);
    EXPECT_EQ(cell.ZeroMode(), 6);
    EXPECT_EQ(CountInk(cell).unlit, std::vector<int>(4, CountInk(cell).unlit[0]));
    EXPECT_GT(CountInk(cell).unlit[0], 0);  // redrawn: four spaces over the unlit 8s
    EXPECT_EQ(LitPositions(cell), QStringLiteral("____"));
}

namespace {

// Counts the presses that reach the parent. Qt hands a mouse event on to the parent when a widget
// ignores it, and a double click that gets here counts too, as QWidget's default handler for it
// calls the press handler.
class PressRecorder : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Delivers the event directly and returns once it is handled, so counters can be read straight
// afterwards without running the event loop.
void Send(QWidget& target, QEvent::Type type, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(5, 5), target.mapToGlobal(QPointF(5, 5)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

}  // namespace

TEST(DigitCell, DoubleClicksRaiseDoubleClickedAndPressesStayWithTheCell) {
    PressRecorder board;
    DigitCell* cell = new DigitCell(&board);
    int dblClicks = 0;
    QObject::connect(cell, &DigitCell::doubleClicked, [&] { ++dblClicks; });
    cell->setUserSet(false);  // the board decides what UserSet means; the event always comes
    Send(*cell, QEvent::MouseButtonPress, Qt::LeftButton);
    Send(*cell, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Send(*cell, QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(dblClicks, 2);
    // Covers the press and both double clicks: one that the cell let through would have raised
    // this count.
    EXPECT_EQ(board.presses, 0);
}
