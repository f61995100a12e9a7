#include "DriveTest.h"
#include "fares/FareFileReader.h"
#include "host/Modal.h"

namespace {

class IcFares : public DriveTest {
  protected:
    // IC fares for route 3 of FareBytes::route: stop k is named `names[k - 1]` and lights
    // 10 k + c - 3 in cell c (1 .. 3), so an IC fare is 3 yen below the cash fare.
    static QByteArray icFile(const QStringList& names) {
        FareBytes file;
        file.count(static_cast<qint16>(names.size()));
        for (int k = 1; k <= names.size(); ++k) {
            const auto base = static_cast<qint16>(10 * k - 3);
            file.record(names[k - 1], static_cast<qint16>(k),
                        {static_cast<qint16>(base + 1), static_cast<qint16>(base + 2),
                         static_cast<qint16>(base + 3)});
        }
        return file.bytes();
    }
    static QStringList stops(int n) {
        QStringList names;
        for (int k = 1; k <= n; ++k)
            names << QStringLiteral("停留所%1").arg(k);
        return names;
    }
    const drive::CellFares& fares(int cell) const { return drive.state().otherFares[cell]; }
};

const QString IcRefused =
    QStringLiteral("IC運賃のデータが現金運賃のデータと合いません。現金運賃だけを表示します。");

}  // namespace

TEST_F(IcFares, AFittingFileGivesEachCellItsIcAndChildFares) {
    write(u"3ic.hy3"_qs, icFile(stops(4)));
    setRoute(4);
    EXPECT_TRUE(modal.messages.empty());
    ASSERT_NE(drive.icTable(), nullptr);
    drive.showStop(2);
    // Stop 2 lights cash 21, 22, 23; IC 18, 19, 20; children pay half rounded up to 10 yen.
    EXPECT_EQ(cell(1), QVariant(21));
    EXPECT_EQ(fares(1), (drive::CellFares{18, 20, 10}));
    EXPECT_EQ(fares(3), (drive::CellFares{20, 20, 10}));
    // Columns past the third hold 0: a fare of 0 for both, a child fare of 0.
    EXPECT_EQ(fares(4), (drive::CellFares{0, 0, 0}));
    EXPECT_EQ(fares(0), drive::CellFares{});

    // The night switch doubles the IC fare, and the child fares after doubling.
    drive.setNightFare(true);
    drive.setFareTiers({1, false});
    drive.showStop(2);
    EXPECT_EQ(cell(1), QVariant(42));
    EXPECT_EQ(fares(1), (drive::CellFares{36, 21, 18}));
}

TEST_F(IcFares, WithoutAFileOnlyTheChildFares) {
    setRoute(4);
    EXPECT_EQ(drive.icTable(), nullptr);
    drive.showStop(3);
    EXPECT_EQ(fares(2), (drive::CellFares{std::nullopt, 20, std::nullopt}));
}

// An information digit is no fare: its cell has no other fares.
TEST_F(IcFares, AnInformationDigitHasNone) {
    write(u"3ic.hy3"_qs, icFile(stops(4)));
    options.InfoDigits.StopOrderOn = 1;
    options.InfoDigits.StopOrderCellPosition = 1;
    setRoute(4);
    drive.showStop(2);
    EXPECT_EQ(fares(2), drive::CellFares{});
    EXPECT_EQ(fares(1), (drive::CellFares{18, 20, 10}));
}

// A file of other stops, of more or of fewer is refused with the first stop that differs:
// the route still sets, with its cash fares alone.
TEST_F(IcFares, AFileOfOtherStopsIsRefusedAndTheCashRouteSets) {
    QStringList renamed = stops(4);
    renamed[2] = u"港"_qs;
    const struct {
        const char* name;
        QByteArray file;
        QString reason;
    } cases[] = {
        {"other stops", icFile(renamed),
         u"3番目の停留所が現金運賃の「停留所3」ではなく「港」です"_qs},
        {"more stops", icFile(stops(5)),
         u"停留所の数が現金運賃の4ではなく5です (5番目の「停留所5」は現金運賃にありません)"_qs},
        {"fewer stops", icFile(stops(3)),
         u"停留所の数が現金運賃の4ではなく3です (4番目の「停留所4」がありません)"_qs},
        {"no stops", FareBytes().count(0).bytes(),
         u"停留所の数が現金運賃の4ではなく0です (1番目の「停留所1」がありません)"_qs},
        {"negative count", FareBytes().count(-2).bytes(), u"データの数が負の値です (-2)"_qs},
        {"cut short", icFile(stops(4)).chopped(7), fares::TruncatedFareDataDescription()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modal.messages.clear();
        refusals = 0;
        write(u"3ic.hy3"_qs, c.file);
        write(u"3.hy3"_qs, FareBytes::route(4));
        drive.setRoute(u"3"_qs, u"1"_qs);
        ASSERT_EQ(modal.messages.size(), 1U);
        EXPECT_EQ(lastMessage(), IcRefused);
        EXPECT_EQ(modal.messages.back().details,
                  host::FileFailureDetails(folder.path() + u"/3ic.hy3"_qs, c.reason));
        EXPECT_EQ(refusals, 0);
        EXPECT_TRUE(drive.state().routeSet);
        EXPECT_EQ(drive.route().StopCount, 4);
        EXPECT_EQ(drive.icTable(), nullptr);
        EXPECT_EQ(cell(1), QVariant(11));
        EXPECT_EQ(fares(1), (drive::CellFares{std::nullopt, 10, std::nullopt}));
    }
}

// The ticket carries the fares of its own cell: stop 2 has ticket number 2.
TEST_F(IcFares, TheTicketCarriesItsCellsFares) {
    write(u"3ic.hy3"_qs, icFile(stops(4)));
    options.UseTicketPreview = 1;
    setRoute(4);
    drive.showStop(2);
    ASSERT_TRUE(drive.state().ticket);
    EXPECT_EQ(drive.state().ticket->icFare, 19);
    EXPECT_EQ(drive.state().ticket->childFare, 20);
}
