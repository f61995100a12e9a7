#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "StartedProgram.h"
#include "board/BoardLayout.h"
#include "board/BoardScale.h"
#include "board/DigitCell.h"
#include "board/DigitText.h"
#include "host/OwnSettings.h"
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

class BoardScaleTest : public StartedProgram {};

}  // namespace

TEST(BoardScaleRule, StoredScaleOrTheScreensDefault) {
    struct Case {
        const char* name;
        QVariant stored;  // null: no key
        qreal ratio;
        int scale;
    };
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
        QTemporaryDir folder;
        QSettings settings(folder.filePath(u"714.ini"_qs), QSettings::IniFormat);
        if (!c.stored.isNull())
            settings.setValue(u"board/scale"_qs, c.stored);
        EXPECT_EQ(BoardScale::Stored(settings, c.ratio), c.scale);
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
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keySequence(&window, key);
    };
    type(board(), QKeySequence::ZoomIn);
    EXPECT_EQ(board().Scale(), 2);
    type(panel(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(board().Scale(), 3);
    type(panel(), QKeySequence::ZoomIn);
    type(board(), QKeySequence::ZoomIn);
    EXPECT_EQ(board().Scale(), 4);
    for (int i = 0; i < 4; ++i)
        type(board(), QKeySequence::ZoomOut);
    EXPECT_EQ(board().Scale(), 1);
    EXPECT_EQ(host::OwnSettings()->value(u"board/scale"_qs).toInt(), 1);
}
