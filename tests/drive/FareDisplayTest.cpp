/*
 * Checks how one stop's fare record becomes a list of cell writes, and which sound file a step
 * plays. CellWrites takes the record, the stop's number, the route, the options and the night
 * switch. Its list is ordered: a cell may be written twice and the later write counts, which is
 * how information digits replace fares.
 */
#include <gtest/gtest.h>

#include "drive/FareDisplay.h"
#include "options/Options.h"

namespace {

using drive::CellWrite;

FareRecord stopWithFares() {
    FareRecord stop;
    stop.StopName = QStringLiteral("市役所前");
    stop.TicketNumber = 7;
    // Columns count from 0 and cells from 1: cell c takes column c - 1, here the fare 10 c, so a
    // value tells which column it came from.
    for (int c = 1; c <= 32; ++c)
        stop.Columns[c - 1] = static_cast<qint16>(c * 10);
    return stop;
}

// The value a cell ends up with: the last write to it wins. A cell with no write gives an invalid
// QVariant, which equals none of the expected values.
QVariant valueOf(const std::vector<CellWrite>& writes, int cell) {
    QVariant last;
    for (const CellWrite& write : writes) {
        if (write.cell == cell)
            last = write.value;
    }
    return last;
}

}  // namespace

TEST(FareDisplay, FaresFromTheStartSectionUpToCell32) {
    RouteState route;
    route.StartSection = 7;
    const std::vector<CellWrite> writes =
        drive::CellWrites(stopWithFares(), 3, route, Options(), false);
    // Cells 7 to 32 are 32 - 7 + 1 = 26 writes; the cells below the start section get none.
    ASSERT_EQ(writes.size(), 26u);
    EXPECT_EQ(writes.front(), (CellWrite{7, 70}));
    EXPECT_EQ(writes.back(), (CellWrite{32, 320}));
    // A start section past the last cell leaves nothing to write.
    route.StartSection = 33;
    EXPECT_TRUE(drive::CellWrites(stopWithFares(), 3, route, Options(), false).empty());
}

TEST(FareDisplay, NightFareDoublesAllButTheMarker) {
    struct Case {
        qint16 fare;
        // Wider than the fare, since 20000 doubled is 40000 and a qint16 ends at 32767.
        int shown;
    };
    // Any other negative fare is doubled too; a doubled fare beyond 16 bits is shown as it is.
    const Case cases[] = {{180, 360}, {0, 0}, {-1, -1}, {-2, -4}, {-5, -10}, {20000, 40000}};
    FareRecord stop;
    for (size_t i = 0; i < std::size(cases); ++i)
        stop.Columns[i] = cases[i].fare;
    RouteState route;
    route.StartSection = 1;
    const std::vector<CellWrite> writes = drive::CellWrites(stop, 1, route, Options(), true);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(valueOf(writes, int(i) + 1), QVariant(cases[i].shown))
            << "fare " << cases[i].fare;
}

TEST(FareDisplay, InformationDigitsOverrideInTheirOrder) {
    Options options;
    options.InfoDigits.StopOrderOn = 1;
    // Positions count from 0, for cells and columns alike.
    options.InfoDigits.StopOrderCellPosition = 4;  // cell 5
    options.InfoDigits.TicketNumberOn = 1;
    options.InfoDigits.TicketNumberCellPosition = 5;
    options.InfoDigits.RouteNumberOn = 1;
    options.InfoDigits.RouteNumberCellPosition = 6;
    options.InfoDigits.ColumnValueOn = 1;
    options.InfoDigits.ColumnValueColumnPosition = 1;  // column 2
    options.InfoDigits.ColumnValueCellPosition = 6;    // the same cell as the route number
    RouteState route;
    route.StartSection = 1;
    route.RouteText = QStringLiteral("00012");
    std::vector<CellWrite> writes = drive::CellWrites(stopWithFares(), 1, route, options, false);
    EXPECT_EQ(valueOf(writes, 5), QVariant(1));
    EXPECT_EQ(valueOf(writes, 6), QVariant(7));
    EXPECT_EQ(valueOf(writes, 7), QVariant(20));  // the column value wins over the route
    EXPECT_EQ(writes.back(), (CellWrite{7, 20}));

    // Without the column value, cell 7 shows the route number, as text that keeps its leading
    // zeros.
    options.InfoDigits.ColumnValueOn = 0;
    // Counting from zero shows stop 1 as 0.
    options.InfoDigits.StopOrderFromZero = 1;
    writes = drive::CellWrites(stopWithFares(), 1, route, options, false);
    EXPECT_EQ(valueOf(writes, 5), QVariant(0));
    EXPECT_EQ(valueOf(writes, 7), QVariant(QStringLiteral("00012")));
}

TEST(FareDisplay, StepSoundByFileOrByColumnValue) {
    Options options;
    options.StepSound.File = QStringLiteral("step.wav");
    options.StepSound.Files = {QStringLiteral("one.wav"), QStringLiteral("two.wav"),
                               QStringLiteral("three.wav")};
    FareRecord stop;
    stop.Columns[4] = 2;
    EXPECT_EQ(drive::StepSoundFile(options, stop), QStringLiteral("step.wav"));
    // With the second flag set, the value in the chosen column picks the file and StepSound.File
    // is passed over.
    options.StepSound.ByColumnFlags = {0, -1};
    options.StepSound.ColumnPosition = 4;
    // The value counts from 1: Columns[4] holds 2, which picks Files[1].
    EXPECT_EQ(drive::StepSoundFile(options, stop), QStringLiteral("two.wav"));
    // Values outside 1 to 3 match none of the three files, and the result is nullopt, with no fall
    // back to step.wav.
    for (qint16 value : {0, 4, -1}) {
        stop.Columns[4] = value;
        EXPECT_EQ(drive::StepSoundFile(options, stop), std::nullopt) << value;
    }
}
