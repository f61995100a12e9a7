#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "StartedProgram.h"
#include "app/PassengerDisplayLink.h"
#include "board/DigitCell.h"
#include "board/FareTierAlternation.h"
#include "fares/FareCsv.h"
#include "fares/FareFileReader.h"
#include "fares/FareFileWriter.h"
#include "host/Files.h"

using PassengerFareTiers = StartedProgram;

// Route 1 of the samples with IC fares 4 yen below its cash fares: the passenger display
// gets the IC and child fares of each lit cell, and the cash fares also while the board
// shows the IC fares in turn.
TEST_F(PassengerFareTiers, IcAndChildFaresBesideTheCashFaresInBothPhases) {
    QTemporaryDir fares;
    const QString sample = QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.hy3");
    ASSERT_TRUE(QFile::copy(sample, QDir(fares.path()).filePath(u"1.hy3"_qs)));
    std::vector<FareRecord> records =
        fares::ReadFareBytes(host::ReadRegularFile(sample, 1 << 20)).Records;
    for (FareRecord& stop : records) {
        for (qint16& fare : stop.Columns)
            fare = fare > 0 ? static_cast<qint16>(fare - 4) : fare;
    }
    QFile ic(QDir(fares.path()).filePath(u"1ic.hy3"_qs));
    ASSERT_TRUE(ic.open(QIODevice::WriteOnly));
    ic.write(fares::EncodeFareFile(records));
    ic.close();
    options().FareDataFolder = fares.path();
    PassengerDisplayLink link(board(), panel());
    panel().drive().setRoute(u"1"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    panel().drive().stepForward();
    board().fareTiers().setOn(true);

    for (const bool icPhase : {false, true}) {
        SCOPED_TRACE(icPhase ? "IC phase" : "cash phase");
        EXPECT_EQ(board().fareTiers().showsIc(), icPhase);
        const int cash = records[1].Columns[0] + 4;
        EXPECT_EQ(board().fareCell(1).Value(), QVariant(icPhase ? cash - 4 : cash));
        const passenger::PassengerState state = link.BoardState();
        ASSERT_EQ(state.fares.size(), 2U);
        ASSERT_EQ(state.ic.size(), 2U);
        ASSERT_EQ(state.child.size(), 2U);
        EXPECT_EQ(state.fares[0].fare, QString::number(cash));
        EXPECT_EQ(state.ic[0], QString::number(cash - 4));
        EXPECT_EQ(state.child[0], QString::number((cash / 2 + 9) / 10 * 10));
        waits.advance(FareTierAlternation::PhaseMilliseconds);
        board().fareTiers().showPhase();
    }
}

// A wide fare file of 40 tickets: the page lists tickets 33 and on after the board's cells,
// those issued with a fare, each with its child fare; ticket 2 has no fare and is left out.
TEST_F(PassengerFareTiers, TicketsBeyondTheBoardsCellsOfAWideFile) {
    constexpr int Stops = 40;
    QString csv;
    for (int stop = 1; stop <= Stops; ++stop) {
        csv += QStringLiteral("停留所%1,%1").arg(stop);
        for (int column = 1; column <= Stops; ++column)
            csv += QStringLiteral(",%1").arg(column > stop ? 0
                                             : column == 2 ? -1
                                                           : 100 * stop + column + 1);
        csv += QLatin1Char('\n');
    }
    QTemporaryDir fares;
    QFile file(QDir(fares.path()).filePath(u"3.hy3"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fares::ConvertCsvToFareFile(csv.toUtf8()).Bytes);
    file.close();
    options().FareDataFolder = fares.path();
    PassengerDisplayLink link(board(), panel());
    panel().drive().setRoute(u"3"_qs, u"1"_qs);
    ASSERT_TRUE(modal.messages.empty());
    panel().drive().showStop(Stops);

    const passenger::PassengerState state = link.BoardState();
    ASSERT_EQ(state.fares.size(), state.child.size());
    std::vector<QString> wideTickets;
    for (size_t i = 0; i < state.fares.size(); ++i) {
        const int ticket = state.fares[i].ticket.toInt();
        if (ticket <= Options::CellCount)
            continue;
        wideTickets.push_back(state.fares[i].ticket);
        const int fare = 100 * Stops + ticket + 1;
        EXPECT_EQ(state.fares[i].fare, QString::number(fare));
        EXPECT_EQ(state.ic[i], std::nullopt);
        // Half of an odd fare is rounded up too.
        EXPECT_EQ(state.child[i], QString::number(((fare + 1) / 2 + 9) / 10 * 10)) << ticket;
    }
    std::vector<QString> expected;
    for (int ticket = Options::CellCount + 1; ticket <= Stops; ++ticket)
        expected.push_back(QString::number(ticket));
    EXPECT_EQ(wideTickets, expected);

    panel().drive().setDisplayCleared(true);
    EXPECT_TRUE(link.BoardState().fares.empty());
}
