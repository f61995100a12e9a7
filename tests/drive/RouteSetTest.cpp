#include "DriveTest.h"
#include "fares/FareFileReader.h"
#include "host/Failure.h"
#include "host/Modal.h"

namespace {

class RouteSet : public DriveTest {};

const QString NoData = QStringLiteral("指定した系統のデータがありません...");
const QString CountZero =
    QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
const QString SectionTooLarge = QStringLiteral(
    "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");

}  // namespace

// Each way a route set ends: the message it shows and the state it leaves. A refused route
// set takes nothing of the new route: the state stays that of a drive with no route set.
TEST_F(RouteSet, OutcomesAgainstMessageAndState) {
    struct Case {
        const char* name;
        QByteArray file;  // none: the file is missing
        QString section;
        QString message;  // empty: the route set succeeds
        qint16 stopCount;
        qint16 currentStop;
        QString reason;  // the details' reason; empty: no details
    };
    QByteArray truncated = FareBytes::route(3);
    truncated.chop(10);
    // A 302nd record that is cut off is never read: the table is full before it.
    QByteArray cutAfter301 = FareBytes::route(302);
    cutAfter301.chop(10);
    // Five good records and then zeros up to one byte more than 301 records with names of
    // 65,535 bytes can take: no route the table holds is this large.
    QByteArray largerThanAnyRoute = FareBytes::route(5);
    largerThanAnyRoute.resize(2 + 301 * (2 + 65535 + 302) + 1, '\0');
    const QString missing = Failure::describe(Failure::FileNotFound);
    const QString tooMany = Failure::describe(Failure::IndexOutOfRange);
    const QString cutShort = fares::TruncatedFareDataDescription();
    const Case cases[] = {
        {"missing file", {}, u"1"_qs, NoData, 0, 1, missing},
        {"count 0", FareBytes().count(0).bytes(), u"1"_qs, CountZero, 0, 1,
         u"データの数が0です"_qs},
        {"one record", FareBytes::route(1), u"1"_qs, SectionTooLarge, 0, 1,
         u"停留所が1つだけで、区間を設定できません"_qs},
        {"section N - 1", FareBytes::route(5), u"4"_qs, {}, 5, 4, {}},
        {"section N", FareBytes::route(5), u"5"_qs, SectionTooLarge, 0, 1, {}},
        {"negative count", FareBytes().count(-3).bytes(), u"1"_qs, SectionTooLarge, 0, 1,
         u"データの数が負の値です (-3)"_qs},
        // Random bytes: their first two read as a count of -6985.
        {"random bytes", QByteArray::fromHex("b7e41f0a93c25d68e1"), u"1"_qs, SectionTooLarge, 0, 1,
         u"データの数が負の値です (-6985)"_qs},
        {"301 records", FareBytes::route(301), u"300"_qs, {}, 301, 300, {}},
        {"302 records", FareBytes::route(302), u"2"_qs, tooMany, 0, 1, tooMany},
        {"302nd record cut off", cutAfter301, u"2"_qs, tooMany, 0, 1, tooMany},
        {"larger than any route", largerThanAnyRoute, u"2"_qs, tooMany, 0, 1, tooMany},
        {"truncated", truncated, u"1"_qs, cutShort, 0, 1, cutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.filePath(u"7.hy3"_qs));
        if (!c.file.isNull())
            write(u"7.hy3"_qs, c.file);
        modal.messages.clear();
        drive::TapePlayer freshTape(options);
        drive::BusDrive fresh(options, freshTape);
        int refused = 0;
        QObject::connect(&fresh, &drive::BusDrive::routeRefused, [&] { ++refused; });
        fresh.setRoute(u"007"_qs, c.section);

        const bool succeeds = c.message.isEmpty();
        const RouteState& route = fresh.route();
        EXPECT_EQ(route.RouteText, succeeds ? u"007"_qs : QString());
        EXPECT_EQ(route.StartSection, succeeds ? c.section.toShort() : 0);
        EXPECT_EQ(route.StopCount, c.stopCount);
        EXPECT_EQ(route.CurrentStop, c.currentStop);
        EXPECT_EQ(fresh.state().routeSet, succeeds);
        EXPECT_EQ(refused, succeeds ? 0 : 1);
        EXPECT_EQ(lastMessage(), c.message);
        if (!succeeds) {
            EXPECT_EQ(modal.messages.back().title, u"ヴェルタRov4"_qs);
            EXPECT_EQ(modal.messages.back().buttons, host::MessageButtons::Ok);
            EXPECT_EQ(fresh.table().Slot(1).StopName, QString());
            EXPECT_EQ(modal.messages.back().details,
                      c.reason.isEmpty()
                          ? QString()
                          : host::FileFailureDetails(folder.path() + u"/7.hy3"_qs, c.reason));
        }
    }
}

// A refused route set leaves the route in use, its table and what the board shows as they
// were: a table too large for any route, a missing file.
TEST_F(RouteSet, ARefusedRouteLeavesTheRouteInUse) {
    write(u"1.hy3"_qs, FareBytes::route(4));
    drive.setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    drive.stepForward();
    const drive::BusState before = drive.state();

    QByteArray huge = FareBytes::route(302);
    huge.resize(2 + 301 * (2 + 65535 + 302) + 1, '\0');
    write(u"2.hy3"_qs, huge);
    write(u"9.hy3"_qs, FareBytes::route(302));
    for (const QString& route : {u"2"_qs, u"9"_qs, u"5"_qs}) {
        SCOPED_TRACE(route.toStdString());
        drive.setRoute(route, u"2"_qs);
        EXPECT_EQ(lastMessage(),
                  route == u"5"_qs ? NoData : Failure::describe(Failure::IndexOutOfRange));
        EXPECT_EQ(drive.table().Slot(1).StopName, u"停留所1"_qs);
        EXPECT_EQ(drive.table().Slot(5).StopName, QString());
        EXPECT_EQ(drive.route().RouteText, u"1"_qs);
        EXPECT_EQ(drive.route().StopCount, 4);
        EXPECT_EQ(drive.state().cells, before.cells);
        EXPECT_EQ(drive.state().stopName, before.stopName);
    }
    EXPECT_EQ(refusals, 3);
    drive.stepBack();
    EXPECT_EQ(drive.state().stopName, u"停留所1"_qs);
}

TEST_F(RouteSet, SectionRoundingAndTheDateOfTheTickets) {
    write(u"0.hy3"_qs, FareBytes::route(301));
    options.TicketDateModeFlags = {0, 0, -1};
    options.TicketFixedDate = u"2009/04/09"_qs;
    drive.setRoute(QString(), QString());
    EXPECT_EQ(drive.route().StartSection, 1);  // empty section is 0, which becomes 1
    drive.setRoute(QString(), u"999"_qs);
    EXPECT_EQ(drive.route().StartSection, 300);
    write(u"0.hy3"_qs, FareBytes::route(20));
    drive.setRoute(u"0"_qs, u"000"_qs);
    EXPECT_EQ(drive.route().StartSection, 1);
    EXPECT_EQ(drive.routeSetDate(), u"2009/04/09"_qs);

    clock.time = QDateTime(QDate(2009, 4, 9), QTime(10, 0));
    options.TicketDateModeFlags = {-1, 0, 0};
    drive.setRoute(u"0"_qs, u"2"_qs);
    EXPECT_EQ(drive.routeSetDate(), u"04-09-2009"_qs);
}
