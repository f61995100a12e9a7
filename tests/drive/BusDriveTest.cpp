#include <QCoreApplication>

#include "DriveTest.h"
#include "announce/AnnouncementFileWriter.h"

namespace {

using drive::BusPart;
using drive::BusParts;
using drive::BusState;
using drive::CellShow;

class Drive : public DriveTest {};

}  // namespace

// The lamp test lights every segment under "系統設定" for three seconds, then every cell shows
// 0, the route takes clicks, and the start stop follows: its cells and ticket, then its name.
TEST_F(Drive, ARouteSetRunsTheLampTestThenShowsTheStartStop) {
    write(u"3.hy3"_qs, FareBytes::route(5));
    drive.setRoute(u"3"_qs, u"2"_qs);

    EXPECT_EQ(waits.sleeps, std::vector<int>{3000});
    std::vector<BusParts> parts;
    for (const auto& change : changes) {
        if (!(change.second & BusPart::Tape))
            parts.push_back(change.second);
    }
    const std::vector<BusParts> expected = {
        BusPart::Route,
        BusPart::StopName | BusPart::Cells | BusPart::LampTest,
        BusPart::Cells | BusPart::LampTest | BusPart::Route,
        BusPart::Cells | BusPart::Ticket,
        BusPart::StopName,
    };
    EXPECT_EQ(parts, expected);

    const auto changeWith = [&](BusParts wanted) {
        return std::find_if(changes.begin(), changes.end(),
                            [&](const auto& change) { return change.second == wanted; })
            ->first;
    };
    const BusState lampTest = changeWith(BusPart::StopName | BusPart::Cells | BusPart::LampTest);
    EXPECT_TRUE(lampTest.lampTest);
    EXPECT_FALSE(lampTest.routeSet);
    EXPECT_EQ(lampTest.stopName, u"系統設定"_qs);
    for (int n = 1; n <= Options::CellCount; ++n)
        EXPECT_EQ(lampTest.cells[n].kind, CellShow::Kind::AllSegments) << n;
    const BusState afterTest = changeWith(BusPart::Cells | BusPart::LampTest | BusPart::Route);
    EXPECT_FALSE(afterTest.lampTest);
    EXPECT_TRUE(afterTest.routeSet);
    EXPECT_EQ(afterTest.cells[1], (CellShow{CellShow::Kind::Value, 0}));

    // Cells below the start section keep the 0 of the lamp test's end.
    EXPECT_EQ(cell(1), QVariant(0));
    EXPECT_EQ(cell(2), QVariant(22));
    EXPECT_EQ(cell(3), QVariant(23));
    EXPECT_EQ(drive.state().stopName, u"停留所2"_qs);
}

TEST_F(Drive, SteppingStopsAtBothEndsWithoutShowingAgain) {
    setRoute(3);
    drive.stepBack();
    EXPECT_TRUE(changes.empty());
    drive.stepForward();
    drive.stepForward();
    EXPECT_EQ(drive.route().CurrentStop, 3);
    EXPECT_EQ(cell(1), QVariant(31));
    EXPECT_EQ(drive.state().stopName, u"停留所3"_qs);
    changes.clear();
    // The last record is never stepped onto past: a route of 3 records ends at stop 3.
    drive.stepForward();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(drive.route().CurrentStop, 3);
    drive.stepBack();
    EXPECT_EQ(drive.route().CurrentStop, 2);
    EXPECT_EQ(cell(1), QVariant(21));
}

// The night switch changes no cell at once: the next stop shown doubles its fares, and the
// marker −1 stays as it is.
TEST_F(Drive, NightFareDoublesFromTheNextStopShown) {
    FareBytes file;
    file.count(3);
    file.record(u"一"_qs, 1, {5, -1});
    file.record(u"二"_qs, 2, {7, -1, -2});
    file.record(u"三"_qs, 3, {9});
    write(u"3.hy3"_qs, file.bytes());
    drive.setRoute(u"3"_qs, u"1"_qs);
    changes.clear();

    drive.setNightFare(true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, BusParts(BusPart::NightFare));
    EXPECT_TRUE(drive.state().nightFare);
    EXPECT_EQ(cell(1), QVariant(5));
    drive.setNightFare(true);
    EXPECT_EQ(changes.size(), 1u);

    drive.stepForward();
    EXPECT_EQ(cell(1), QVariant(14));
    EXPECT_EQ(cell(2), QVariant(-1));
    EXPECT_EQ(cell(3), QVariant(-4));
}

// Display clear blanks the board; ending it shows the stop in use again.
TEST_F(Drive, DisplayClearBlanksTheBoardAndShowsTheStopAgainAfter) {
    setRoute(4, 2);
    drive.stepForward();
    drive.setDisplayCleared(true);
    EXPECT_TRUE(drive.state().cleared);
    EXPECT_EQ(drive.state().stopName, QString());
    for (int n = 1; n <= Options::CellCount; ++n)
        EXPECT_EQ(drive.state().cells[n].kind, CellShow::Kind::Dark) << n;

    drive.setDisplayCleared(false);
    EXPECT_FALSE(drive.state().cleared);
    EXPECT_EQ(drive.state().stopName, u"停留所3"_qs);
    EXPECT_EQ(cell(2), QVariant(32));
    // The cell below the start section, which no stop writes, stays dark.
    EXPECT_EQ(drive.state().cells[1].kind, CellShow::Kind::Dark);
}

// A step that arrives while a stop's display lets events run shows the newer stop: the older
// stop's name is never given to the display.
TEST_F(Drive, ANewerStopShownMeanwhileKeepsItsName) {
    setRoute(5);
    QMetaObject::invokeMethod(
        &drive, [this] { drive.stepForward(); }, Qt::QueuedConnection);
    drive.stepForward();
    EXPECT_EQ(drive.route().CurrentStop, 3);
    EXPECT_EQ(drive.state().stopName, u"停留所3"_qs);
    EXPECT_EQ(cell(1), QVariant(31));
    QStringList namesShown;
    for (const auto& change : changes) {
        if (change.second & BusPart::StopName)
            namesShown << change.first.stopName;
    }
    EXPECT_EQ(namesShown, QStringList{u"停留所3"_qs});
}

// The ticket the preview draws: the stop's name and numbers, the chosen company, the date of
// the route set; none while the preview is off.
TEST_F(Drive, TheTicketFollowsTheStopAndTheCompany) {
    options.UseTicketPreview = 1;
    setRoute(4);
    drive.setCompany(2);
    EXPECT_TRUE(changes.empty());
    drive.stepForward();
    ASSERT_TRUE(drive.state().ticket);
    const drive::TicketShow ticket = *drive.state().ticket;
    EXPECT_EQ(ticket.stopName, u"停留所2"_qs);
    EXPECT_EQ(ticket.route, 3);
    EXPECT_EQ(ticket.ticketNumber, 2);
    EXPECT_EQ(ticket.stopIndex, 2);
    EXPECT_EQ(ticket.company, 2);
    EXPECT_FALSE(ticket.date.isEmpty());

    options.UseTicketPreview = 0;
    drive.redrawTicket();
    EXPECT_FALSE(drive.state().ticket);
}

// The tape's steps: an entry whose step flag is 1 steps the bus, in either direction.
TEST_F(Drive, TapeEntriesWithTheStepFlagStepTheBus) {
    write(u"3tp.csv"_qs, announce::EncodeAnnouncementFile({{u"発車します"_qs, 0, 0},
                                                           {u"次は停留所2です"_qs, 1, 0},
                                                           {u"まもなく停留所2です"_qs, 0, 0}}));
    setRoute(4);
    const auto expectAt = [&](int position, int stop) {
        EXPECT_EQ(drive.state().tape.position, position);
        EXPECT_EQ(drive.route().CurrentStop, stop);
    };
    drive.tapeForward();
    expectAt(1, 1);
    drive.tapeForward();
    expectAt(2, 2);
    drive.tapeForward();
    expectAt(3, 2);
    // At the end the tape stays, and its entry's flag is read again.
    drive.tapeForward();
    expectAt(3, 2);
    drive.tapeBack();
    expectAt(2, 1);
}

// With a stop the model gives where the route goes and the stops still to come; with the tape
// the entry it stands on, sentence by sentence in its language.
TEST_F(Drive, AStopShownNamesTheHeadsignTheStopsAfterItAndTheTapesSentences) {
    write(u"routes.csv"_qs, "route,headsign\n3,星見台営業所\n");
    write(u"3tp.csv"_qs, announce::EncodeAnnouncementFile(
                             {{u"次は停留所2です。The next stop is Teiryujo 2."_qs, 0, 0}}));
    setRoute(4);
    drive.stepForward();
    EXPECT_EQ(drive.state().headsign, u"星見台営業所"_qs);
    EXPECT_EQ(drive.state().stopsAfter, (QStringList{u"停留所3"_qs, u"停留所4"_qs}));
    drive.stepForward();
    drive.stepForward();
    EXPECT_TRUE(drive.state().stopsAfter.isEmpty());

    EXPECT_TRUE(drive.state().tape.sentences.empty());
    drive.tapeForward();
    ASSERT_EQ(drive.state().tape.entries.size(), 1u);
    const std::vector<SentenceSplit::Sentence> expected = {
        {u"次は停留所2です。"_qs, SpeechLanguage::Japanese},
        {u"The next stop is Teiryujo 2."_qs, SpeechLanguage::English}};
    EXPECT_EQ(drive.state().tape.sentences, expected);
}
