/*
 * Checks the sample files of two routes against each other and against the rules their data
 * follows. A route has a fare CSV, the binary .hy3 converted from it and a tape CSV, with names
 * that start with the route number. The .hy3 is compared byte for byte with a new conversion, so
 * an edited CSV needs its .hy3 made again. The tape is then walked alongside the stops, which ties
 * its texts to the stop names.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "announce/AnnouncementFileReader.h"
#include "announce/RubyNotation.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "fares/FareFileReader.h"

namespace {

// Gives an empty array when the file cannot be opened. A missing sample still fails its test: at
// the isEmpty check, in ReadFareBytes for want of a count, or at the check for the final line end.
QByteArray sample(const QString& name) {
    QFile file(QStringLiteral(FAREBOARD_SAMPLES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString SampleRoutes[] = {QStringLiteral("1"), QStringLiteral("31")};

}  // namespace

TEST(Samples, EachFareFileIsTheConversionOfItsCsv) {
    for (const QString& route : SampleRoutes) {
        SCOPED_TRACE(route.toStdString());
        const QByteArray hy3 = sample(route + QStringLiteral(".hy3"));
        ASSERT_FALSE(hy3.isEmpty());
        const fares::FareConversion conversion =
            fares::ConvertCsvToFareFile(sample(route + QStringLiteral(".csv")));
        ASSERT_TRUE(conversion.ok()) << conversion.Errors.join('\n').toStdString();
        EXPECT_EQ(conversion.Bytes, hy3);
        EXPECT_TRUE(fares::CheckFareFile(hy3).ok());
    }
}

// Column c of stop k is the fare at stop k for ticket c: 0 before the stop that issues
// ticket c, then whole tens that never fall.
TEST(Samples, FaresRiseInTensFromTheStopThatIssuesTheTicket) {
    for (const QString& route : SampleRoutes) {
        SCOPED_TRACE(route.toStdString());
        const std::vector<FareRecord> stops =
            fares::ReadFareBytes(sample(route + QStringLiteral(".hy3"))).Records;
        ASSERT_GE(stops.size(), 2u);
        for (int c = 1; c <= 32; ++c) {
            // Stays true from the issuing stop to the last one. A ticket that no stop issues must
            // have a column of zeros.
            bool issued = false;
            // Starting from 0 also rules out a negative fare.
            qint16 previous = 0;
            for (const FareRecord& stop : stops) {
                issued = issued || stop.TicketNumber == c;
                const qint16 fare = stop.Column(c);
                EXPECT_EQ(fare != 0, issued) << stop.StopName.toStdString() << " ticket " << c;
                EXPECT_EQ(fare % 10, 0);
                EXPECT_GE(fare, previous);
                previous = fare;
            }
        }
    }
}

// Driven by "送り" alone from the first stop, each sample tape names the stop it steps to and
// ends at the terminal.
TEST(Samples, EachTapeAnnouncesTheStopItStepsTo) {
    for (const QString& route : SampleRoutes) {
        SCOPED_TRACE(route.toStdString());
        const std::vector<FareRecord> stops =
            fares::ReadFareBytes(sample(route + QStringLiteral(".hy3"))).Records;
        const QByteArray bytes = sample(route + QStringLiteral("tp.csv"));
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        const announce::AnnouncementFile tape = announce::DecodeAnnouncementFile(bytes);
        EXPECT_EQ(size_t(tape.lineCount), tape.entries.size());
        // Index 0 is the first stop, where the tape starts and which no step announces: a route of
        // 5 stops needs 4 entries with StepFlag 1.
        size_t stop = 0;
        for (const TapeEntry& entry : tape.entries) {
            if (entry.StepFlag != 1)
                continue;
            ++stop;
            // Ends the test before a tape with too many steps makes the code below index past the
            // end of stops.
            ASSERT_LT(stop, stops.size());
            EXPECT_TRUE(entry.Text.startsWith(QStringLiteral("次は、")));
            EXPECT_TRUE(RubyNotation::Plain(entry.Text).contains(stops[stop].StopName))
                << entry.Text.toStdString();
            EXPECT_EQ(entry.ChimeFlag, 1);
        }
        EXPECT_EQ(stop, stops.size() - 1);
    }
}
