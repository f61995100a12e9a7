#include <functional>

#include "DriveTest.h"
#include "fares/FareCsv.h"

namespace {

// A route of `stops` stops: stop k has ticket number k and column c holds 100 k + c for the
// tickets issued by then (c <= k), 0 after them; ticket 2 has no fare (-1) anywhere.
QByteArray wideRoute(int stops) {
    QString csv;
    for (int stop = 1; stop <= stops; ++stop) {
        csv += QStringLiteral("停留所%1,%1").arg(stop);
        for (int column = 1; column <= 150; ++column) {
            const int fare = column > stop ? 0 : column == 2 ? -1 : 100 * stop + column;
            csv += QStringLiteral(",%1").arg(fare);
        }
        csv += QLatin1Char('\n');
    }
    return fares::ConvertCsvToFareFile(csv.toUtf8()).Bytes;
}

// The fares the state carries after a route set of `stops` stops at `section` and `act`.
struct FaresCase {
    const char* name;
    int stops;
    int section;
    std::function<void(drive::BusDrive&)> act;
    std::vector<int> fares;
};

void PrintTo(const FaresCase& test, std::ostream* out) {
    *out << test.name;
}

class TicketFares : public DriveTest, public testing::WithParamInterface<FaresCase> {};

std::vector<int> issued(int stop, int tickets, int section = 1, int factor = 1) {
    std::vector<int> fares;
    for (int ticket = 1; ticket <= tickets; ++ticket) {
        const int fare = ticket < section || ticket > stop ? 0
                         : ticket == 2                     ? -1
                                                           : factor * (100 * stop + ticket);
        fares.push_back(fare);
    }
    return fares;
}

}  // namespace

// Every ticket the file carries, up to its highest ticket number, with its cash fare at the stop
// shown; none while the board is dark.
TEST_P(TicketFares, FollowTheStopShown) {
    const FaresCase& test = GetParam();
    write(u"3.hy3"_qs, wideRoute(test.stops));
    drive.setRoute(u"3"_qs, QString::number(test.section));
    ASSERT_TRUE(drive.state().routeSet);
    test.act(drive);
    EXPECT_EQ(drive.state().fares, test.fares);
}

INSTANTIATE_TEST_SUITE_P(
    Drive, TicketFares,
    testing::Values(
        FaresCase{"RouteSet", 5, 1, [](drive::BusDrive&) {}, issued(1, 5)},
        FaresCase{"Steps", 5, 1,
                  [](drive::BusDrive& bus) {
                      bus.stepForward();
                      bus.stepForward();
                      bus.stepForward();
                      bus.stepBack();
                  },
                  issued(3, 5)},
        FaresCase{"StartSection", 5, 3, [](drive::BusDrive& bus) { bus.showStop(4); },
                  issued(4, 5, 3)},
        FaresCase{"Night", 5, 1,
                  [](drive::BusDrive& bus) {
                      bus.setNightFare(true);
                      bus.showStop(4);
                  },
                  issued(4, 5, 1, 2)},
        FaresCase{"Cleared", 5, 1, [](drive::BusDrive& bus) { bus.setDisplayCleared(true); }, {}},
        FaresCase{"ClearEnded", 5, 1,
                  [](drive::BusDrive& bus) {
                      bus.stepForward();
                      bus.setDisplayCleared(true);
                      bus.setDisplayCleared(false);
                  },
                  issued(2, 5)},
        FaresCase{"SixtyTickets", 60, 1, [](drive::BusDrive& bus) { bus.showStop(60); },
                  issued(60, 60)}),
    [](const testing::TestParamInfo<FaresCase>& info) { return std::string(info.param.name); });

// The board still shows tickets 1 .. 32 of a wide route; the state carries the rest beside them.
TEST_F(DriveTest, AWideRouteKeepsTheBoardsThirtyTwoCells) {
    write(u"3.hy3"_qs, wideRoute(60));
    drive.setRoute(u"3"_qs, u"1"_qs);
    drive.showStop(60);
    EXPECT_EQ(cell(32), QVariant(6032));
    EXPECT_EQ(drive.state().fares.size(), 60u);
    EXPECT_EQ(drive.state().fares[59], 6060);
}
