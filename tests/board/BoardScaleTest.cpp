#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "StartedProgram.h"
#include "app/SettingsFile.h"
#include "board/BoardLayout.h"
#include "board/BoardScale.h"
#include "board/DigitCell.h"
#include "board/DigitText.h"
#include "host/OwnSettings.h"
#include "desktop/WindowFrame.h"
#include "options/IniFileCodec.h"
#include "stopname/StopNameDisplay.h"

namespace {

// Reads the digits a cell lights, segment by segment: each digit position's unlit 8 (the cell
// drawn blank) gives the seven segments' pixels; a segment is lit when most of its pixels are
// nearer the lit colour than the unlit one.
class SegmentReader {
  public:
    explicit SegmentReader(DigitCell& cell) : m_cell(cell) {
        const QVariant value = cell.Value();
        cell.resetDigits(false);
        m_blank = cell.Surface().convertToFormat(QImage::Format_RGB32);
        cell.setValue(value);
    }

    // The lit text, right-aligned: a digit, '-' for the middle bar alone, ' ' for nothing
    // lit, '?' for a pattern that is none of these.
    QString Read() const {
        const QImage face = m_cell.Surface().convertToFormat(QImage::Format_RGB32);
        QString text;
        const int positions = m_cell.digitCount();
        for (int slot = 0; slot < positions; ++slot)
            text += Decode(Segments(face, slot));
        return text;
    }

  private:
    // a b c d e f g as bits 0 .. 6.
    int Segments(const QImage& face, int slot) const {
        const int width = face.width() / m_cell.digitCount();
        const QColor back = toQColor(m_cell.BackColor());
        QRect ink;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = slot * width; x < (slot + 1) * width; ++x) {
                if (m_blank.pixelColor(x, y) != back)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        int lit[7] = {};
        int all[7] = {};
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                if (m_blank.pixelColor(x, y) != toQColor(m_cell.BaseForeColor()))
                    continue;
                const int segment = SegmentAt((x - ink.left() + 0.5) / ink.width(),
                                              (y - ink.top() + 0.5) / ink.height());
                if (segment < 0)
                    continue;
                ++all[segment];
                lit[segment] += NearerLit(face.pixelColor(x, y)) ? 1 : 0;
            }
        }
        int bits = 0;
        for (int segment = 0; segment < 7; ++segment) {
            if (all[segment] > 0 && lit[segment] * 2 > all[segment])
                bits |= 1 << segment;
        }
        return bits;
    }

    // The segment a place of the 8's box belongs to, -1 for the gaps between them.
    static int SegmentAt(double u, double v) {
        // The limits leave gaps between neighbouring segments, so pixels at the joints, where a
        // neighbour's colour could mislead the vote, are dropped. For example (0.5, 0.5) is g and
        // (0.8, 0.3) is b, while the corner (0.1, 0.05) belongs to none.
        const bool middleColumn = u > 0.3 && u < 0.7;
        if (middleColumn && v < 0.15)
            return 0;  // a
        if (middleColumn && v > 0.85)
            return 3;  // d
        if (middleColumn && v > 0.42 && v < 0.58)
            return 6;  // g
        const bool upper = v > 0.18 && v < 0.42;
        const bool lower = v > 0.58 && v < 0.82;
        if (u > 0.7 && upper)
            return 1;  // b
        if (u > 0.7 && lower)
            return 2;  // c
        if (u < 0.3 && lower)
            return 4;  // e
        if (u < 0.3 && upper)
            return 5;  // f
        return -1;
    }

    bool NearerLit(const QColor& color) const {
        const auto distance = [&](const QColor& to) {
            return qAbs(color.red() - to.red()) + qAbs(color.green() - to.green()) +
                   qAbs(color.blue() - to.blue());
        };
        return distance(toQColor(m_cell.litColor())) < distance(toQColor(m_cell.BaseForeColor()));
    }

    static QChar Decode(int bits) {
        // The index of the matching pattern is the digit itself.
        static const int Digits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        for (int d = 0; d < 10; ++d) {
            // Faces differ in whether 7 has its left upper bar and 6, 9 their tails.
            if (bits == Digits[d] || (d == 7 && bits == 0x27) || (d == 6 && bits == 0x7C) ||
                (d == 9 && bits == 0x67))
                return QChar(u'0' + d);
        }
        if (bits == 0x40)
            return QLatin1Char('-');
        if (bits == 0)
            return QLatin1Char(' ');
        return QLatin1Char('?');
    }

    DigitCell& m_cell;
    QImage m_blank;
};

// Adds nothing to the base; it gives these tests a suite name of their own.
class BoardScaleTest : public StartedProgram {};

// The screens of Screens.json: the large one first and primary, the other of 1920 x 1080 to
// its right.
const QRect MainScreen(0, 0, 2560, 1440);
const QRect SideScreen(2560, 0, 1920, 1080);

}  // namespace

TEST(BoardScaleRule, StoredScaleOrTheScreensDefault) {
    struct Case {
        const char* name;
        QVariant stored;  // null: no key
        qreal ratio;
        int scale;
    };
    // A stored whole number from 1 to 4 wins over the screen's ratio. Anything else, such as 0, 5,
    // 2.5 or a word, counts as not stored, and then a ratio of 2 or more gives 2 and a smaller one
    // gives 1.
    const Case cases[] = {
        {"none at ratio 1", {}, 1.0, 1}, {"none at ratio 1.5", {}, 1.5, 1},
        {"none at ratio 2", {}, 2.0, 2}, {"none at ratio 3", {}, 3.0, 2},
        {"kept 3", 3, 2.0, 3},           {"kept 1 at ratio 2", 1, 2.0, 1},
        {"kept 4", u"4"_qs, 1.0, 4},     {"kept 0", 0, 1.0, 1},
        {"kept 5", 5, 2.0, 2},           {"kept text", u"big"_qs, 1.0, 1},
        {"kept 2.5", u"2.5"_qs, 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's key from reaching the next. It is declared
        // before the settings, so they are destroyed, and write their file, while the folder still
        // exists.
        QTemporaryDir folder;
        QSettings settings(folder.filePath(u"714.ini"_qs), QSettings::IniFormat);
        if (!c.stored.isNull())
            settings.setValue(u"board/scale"_qs, c.stored);
        EXPECT_EQ(BoardScale::Stored(settings, c.ratio), c.scale);
    }
}

TEST(BoardScaleRule, TheLargestThatLiesOnTheScreenAndClearOfThePanel) {
    struct Case {
        const char* name;
        int wanted;
        QPoint place;
        QRect area;
        QRect panel;
        int scale;
    };
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect cornerOfFullHd(1563, 886, 357, 194);
    const Case cases[] = {
        {"4 on 1920 x 1080", 4, {0, 0}, fullHd, cornerOfFullHd, 3},
        {"4 on 2560 x 1440", 4, {0, 0}, MainScreen, {2203, 1246, 357, 194}, 4},
        {"3 running off the right edge", 3, {200, 0}, fullHd, cornerOfFullHd, 2},
        {"2 where it stands", 2, {300, 300}, fullHd, cornerOfFullHd, 2},
        {"4 over the panel at every scale above 1",
         4,
         {0, 0},
         MainScreen,
         {1000, 300, 357, 194},
         1},
        {"3 over the panel, 2 clear of it", 3, {0, 0}, MainScreen, {1300, 600, 357, 194}, 2},
        {"on the second screen", 4, {2560, 0}, SideScreen, {4123, 886, 357, 194}, 3},
        {"nothing fits", 2, {0, 0}, {0, 0, 500, 200}, {}, 1},
        {"1 as kept", 1, {0, 0}, fullHd, cornerOfFullHd, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoardScale::LargestFitting(c.wanted, c.place, c.area, c.panel), c.scale);
    }
}

// At each scale every element stands at k times its place and size, the region follows the
// window and the labels' type is k times as large.
TEST_F(BoardScaleTest, GeometryAtEachScale) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        board().ScaleAction(k).trigger();
        ASSERT_EQ(board().Scale(), k);
        EXPECT_EQ(board().size(), QSize(596, 244) * k);
        for (int i = 1; i <= 32; ++i) {
            EXPECT_EQ(board().fareCell(i).geometry(),
                      BoardScale::Scaled(BoardLayout::CellRect(i), k));
            EXPECT_EQ(board().fareCell(i).Surface().size(), QSize(52, 20) * k);
            EXPECT_EQ(board().ticketNumberLabel(i).geometry(),
                      BoardScale::Scaled(BoardLayout::LabelRect(i), k));
            EXPECT_EQ(board().ticketNumberLabel(i).font().pointSizeF(), 12.75 * k);
        }
        EXPECT_EQ(board().stopNameDisplay().geometry(),
                  BoardScale::Scaled(BoardLayout::StopNameRect, k));
        const QRegion region = board().mask();
        EXPECT_EQ(region.boundingRect(), board().rect());
        const int far = 596 * k - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(far, 0), QPoint(k, k)})
            EXPECT_FALSE(region.contains(corner)) << corner.x() << "," << corner.y();
        for (const QPoint inside : {QPoint(6 * k, 0), QPoint(0, 6 * k), QPoint(far - 6 * k, 0)})
            EXPECT_TRUE(region.contains(inside)) << inside.x() << "," << inside.y();
        EXPECT_TRUE(board().ScaleAction(k).isChecked());
    }
}

// The dot matrix at k times is the display at 1 with every pixel a k x k square: square dots,
// nothing smoothed.
TEST_F(BoardScaleTest, StopNameDotsStaySquare) {
    board().stopNameDisplay().showStopName(u"市役所前"_qs);
    const QImage one =
        board().stopNameDisplay().grab().toImage().convertToFormat(QImage::Format_RGB32);
    int dots = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            dots += one.pixelColor(x, y) == toQColor(board().stopNameDisplay().ForeColor()) ? 1 : 0;
    }
    ASSERT_GT(dots, 50);
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        board().setScale(k);
        const QImage scaled =
            board().stopNameDisplay().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(scaled,
                  one.scaled(one.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// The segments lit at 2 spell what they spell at 1, and that is the cell's text.
TEST_F(BoardScaleTest, LitSegmentsAtTwoSpellTheSameFares) {
    const QVariant fares[] = {1234, 560, 8, 90, 0, -1, 7, 3250, u"-"_qs, 46, 1000, 9999};
    const auto read = [&] {
        QStringList texts;
        for (int i = 0; i < int(std::size(fares)); ++i) {
            DigitCell& cell = board().fareCell(i + 1);
            cell.setValue(fares[i]);
            texts << SegmentReader(cell).Read();
        }
        return texts;
    };
    const QStringList atOne = read();
    for (int i = 0; i < int(std::size(fares)); ++i) {
        const DigitCell& cell = board().fareCell(i + 1);
        const QString expected = DigitText(
            fares[i], {cell.ZeroMode(), cell.Shift(), cell.FillZero(), cell.digitCount()});
        EXPECT_EQ(atOne[i], expected.rightJustified(cell.digitCount()))
            << fares[i].toString().toStdString();
    }
    board().setScale(2);
    EXPECT_EQ(read(), atOne);
}

TEST_F(BoardScaleTest, KeptFromRunToRunInTheProgramsOwnSettings) {
    board().ScaleMenu().actions().at(2)->trigger();
    EXPECT_EQ(board().Scale(), 3);
    EXPECT_EQ(host::OwnSettings()->value(u"board/scale"_qs).toInt(), 3);
    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    EXPECT_EQ(board().Scale(), 3);
    EXPECT_EQ(board().size(), QSize(596, 244) * 3);
}

TEST_F(BoardScaleTest, ControlPlusAndMinusInEitherWindow) {
    board().show();
    const auto type = [](QWidget& window, QKeySequence key) {
        window.activateWindow();
        // A failed assertion here leaves only the lambda, not the test; the scale checks that
        // follow then report the missing key press.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, key);
    };
    type(board(), QKeySequence::ZoomIn);
    EXPECT_EQ(board().Scale(), 2);
    type(panel(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(board().Scale(), 3);
    type(panel(), QKeySequence::ZoomIn);
    // The panel's key press before this one has already reached 4, so this one checks that the
    // scale stops there.
    type(board(), QKeySequence::ZoomIn);
    EXPECT_EQ(board().Scale(), 4);
    // Four steps from 4 pass through 3, 2 and 1, and the last must leave it at 1.
    for (int i = 0; i < 4; ++i)
        type(board(), QKeySequence::ZoomOut);
    EXPECT_EQ(board().Scale(), 1);
    EXPECT_EQ(host::OwnSettings()->value(u"board/scale"_qs).toInt(), 1);
}

// On the screen of 1920 x 1080 the board offers 1x to 3x alone, in its menu and with Ctrl + "+";
// back on the large screen, 4x again.
TEST_F(BoardScaleTest, OffersOnlyTheScalesThatFitTheScreenItStandsOn) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), MainScreen);
    board().show();
    board().move(SideScreen.topLeft() + QPoint(10, 10));
    ASSERT_EQ(board().ScreenArea(), SideScreen);
    for (int k = 1; k <= 4; ++k) {
        // The right-click menu lists the board's actions.
        EXPECT_TRUE(board().actions().contains(&board().ScaleAction(k))) << k;
        EXPECT_EQ(board().ScaleAction(k).isEnabled(), k <= 3) << k;
    }
    board().ScaleAction(4).trigger();
    EXPECT_EQ(board().Scale(), 1);
    board().chooseScale(4);
    EXPECT_EQ(board().Scale(), 1);
    board().ScaleAction(3).trigger();
    EXPECT_EQ(board().Scale(), 3);
    EXPECT_FALSE(board().ScaleKeys().at(0)->isEnabled());
    board().ScaleKeys().at(0)->trigger();
    EXPECT_EQ(board().Scale(), 3);
    EXPECT_EQ(host::OwnSettings()->value(u"board/scale"_qs).toInt(), 3);

    board().move(10, 10);
    EXPECT_TRUE(board().ScaleAction(4).isEnabled());
    EXPECT_TRUE(board().ScaleKeys().at(0)->isEnabled());
}

// A scale taken near the screen's edge brings the whole board onto its screen.
TEST_F(BoardScaleTest, AChosenScaleKeepsTheBoardOnItsScreen) {
    board().move(1000, 900);
    board().chooseScale(4);
    EXPECT_EQ(board().Scale(), 4);
    EXPECT_EQ(board().geometry(), QRect(QPoint(2560 - 2384, 1440 - 976), QSize(2384, 976)));
}

namespace {

struct StartCase {
    const char* name;
    int kept;
    QPoint board;  // where the settings file puts it
    QPoint panel;  // the panel's frame corner it keeps
    int scale;
};

void PrintTo(const StartCase& row, std::ostream* out) {
    *out << row.name;
}

class BoardScaleAtStart : public BoardScaleTest, public testing::WithParamInterface<StartCase> {};

}  // namespace

// A kept scale that does not fit the board's screen, or would cover the panel, opens the board at
// the largest that does; the kept scale stays kept, and the board stands where it was.
TEST_P(BoardScaleAtStart, OpensAtTheLargestScaleThatFits) {
    const StartCase& c = GetParam();
    ProgramWindows::destroyAll();
    BoardScale::Store(*host::OwnSettings(), c.kept);
    options::IniImage image;
    image.options = DefaultOptions();
    image.state.BoardPosition = {c.board.x() * 15, c.board.y() * 15};
    image.state.Panel.PanelPosition = {c.panel.x() * 15, c.panel.y() * 15};
    QFile file(app::IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(options::EncodeIniImage(image)), 0);
    file.close();

    ProgramWindows::board().startUp();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(board().Scale(), c.scale);
    EXPECT_EQ(board().pos(), c.board);
    EXPECT_FALSE(board().geometry().intersects(desktop::FrameGeometry(panel())));
    EXPECT_EQ(host::OwnSettings()->value(u"board/scale"_qs).toInt(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BoardScaleAtStart,
    testing::Values(StartCase{"FourOnTheLargeScreen", 4, {0, 0}, {2100, 1200}, 4},
                    StartCase{"FourOnTheFullHdScreen", 4, {2560, 0}, {4100, 850}, 3},
                    StartCase{"FourOverThePanel", 4, {0, 0}, {1500, 600}, 2},
                    StartCase{"ThreeOffTheEdge", 3, {1000, 0}, {2100, 1200}, 2}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });
