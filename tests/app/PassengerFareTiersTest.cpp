#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "StartedProgram.h"
#include "app/PassengerDisplayLink.h"
#include "board/DigitCell.h"
#include "board/FareTierAlternation.h"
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
