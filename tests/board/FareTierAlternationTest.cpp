#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>

#include "FareBytes.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "board/FareTierAlternation.h"

namespace {

// Route 3 at stop 1 with 4 stops, lighting 11, 12, 13 in cash and, when asked, 8, 9, 10 by
// IC card in cells 1 .. 3.
class BoardAlternation : public StartedProgram {
  protected:
    void setRoute(bool withIc) {
        options().FareDataFolder = folder.path();
        options().AnnounceDataFolder = folder.path();
        write(u"3.hy3"_qs, FareBytes::route(4));
        QFile::remove(folder.filePath(u"3ic.hy3"_qs));
        if (withIc) {
            FareBytes ic;
            ic.count(4);
            for (qint16 k = 1; k <= 4; ++k) {
                const auto base = static_cast<qint16>(10 * k - 3);
                ic.record(QStringLiteral("停留所%1").arg(k), k,
                          {static_cast<qint16>(base + 1), static_cast<qint16>(base + 2),
                           static_cast<qint16>(base + 3)});
            }
            write(u"3ic.hy3"_qs, ic.bytes());
        }
        panel().drive().setRoute(u"3"_qs, u"1"_qs);
        ASSERT_TRUE(modal.messages.empty());
        ASSERT_TRUE(panel().drive().state().routeSet);
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QImage picture() { return board().grab().toImage(); }
    QImage cells() {
        const QRect first = board().fareCell(1).geometry().united(board().fareCell(3).geometry());
        return picture().copy(first);
    }
    FareTierAlternation& tiers() { return board().fareTiers(); }
};

}  // namespace

// Off (as by default), a route with IC fares looks exactly as one without them.
TEST_F(BoardAlternation, OffTheBoardShowsCashAsItAlwaysHas) {
    ASSERT_FALSE(tiers().isOn());
    setRoute(false);
    const QImage cashOnly = picture();
    setRoute(true);
    EXPECT_EQ(picture(), cashOnly);
    EXPECT_FALSE(tiers().mark().isVisibleTo(&board()));
    EXPECT_FALSE(tiers().timer().isActive());
    waits.advance(FareTierAlternation::PhaseMilliseconds);
    tiers().showPhase();
    EXPECT_EQ(picture(), cashOnly);
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(11));
}

// On, cash and IC fares take turns every 3 s of the program's clock, with the mark beside the
// title saying which; the cash fares stay known while the IC fares are lit.
TEST_F(BoardAlternation, CashAndIcTakeTurnsEveryThreeSeconds) {
    setRoute(true);
    const QImage cashBoard = picture();
    const QImage cashCells = cells();
    tiers().setOn(true);
    EXPECT_TRUE(tiers().mark().isVisibleTo(&board()));
    EXPECT_EQ(tiers().mark().text(), u"現金"_qs);
    EXPECT_EQ(cells(), cashCells);
    EXPECT_NE(picture(), cashBoard);
    EXPECT_TRUE(tiers().timer().isActive());
    EXPECT_EQ(tiers().timer().interval(), FareTierAlternation::PhaseMilliseconds);
    const QImage cashPhase = picture();

    waits.advance(FareTierAlternation::PhaseMilliseconds - 1);
    tiers().showPhase();
    EXPECT_EQ(picture(), cashPhase);
    EXPECT_EQ(tiers().timer().interval(), 1);

    waits.advance(1);
    tiers().showPhase();
    EXPECT_TRUE(tiers().showsIc());
    EXPECT_EQ(tiers().mark().text(), u"IC"_qs);
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(8));
    EXPECT_EQ(board().fareCell(3).Value(), QVariant(10));
    EXPECT_EQ(tiers().cashValue(1), QVariant(11));
    const QImage icCells = cells();
    EXPECT_NE(icCells, cashCells);
    // Cells without an IC fare keep their cash fare: cell 4 lights 0 in both.
    EXPECT_EQ(board().fareCell(4).Value(), QVariant(0));

    waits.advance(FareTierAlternation::PhaseMilliseconds);
    tiers().showPhase();
    EXPECT_FALSE(tiers().showsIc());
    EXPECT_EQ(picture(), cashPhase);

    // A step in the IC phase lights the new stop's IC fares at once.
    waits.advance(FareTierAlternation::PhaseMilliseconds);
    tiers().showPhase();
    panel().drive().stepForward();
    EXPECT_TRUE(tiers().showsIc());
    EXPECT_EQ(board().fareCell(1).Value(), QVariant(18));
    EXPECT_EQ(tiers().cashValue(1), QVariant(21));

    // Turned off, the board is as it was before, at once.
    panel().drive().stepBack();
    tiers().setOn(false);
    EXPECT_EQ(picture(), cashBoard);
    EXPECT_FALSE(tiers().timer().isActive());
}

// A route without IC fares has nothing to alternate: no mark, cash alone.
TEST_F(BoardAlternation, WithoutIcFaresThereIsNoMark) {
    setRoute(false);
    const QImage cashBoard = picture();
    tiers().setOn(true);
    EXPECT_FALSE(tiers().mark().isVisibleTo(&board()));
    waits.advance(FareTierAlternation::PhaseMilliseconds);
    tiers().showPhase();
    EXPECT_EQ(picture(), cashBoard);
}
