#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "FareToolRun.h"
#include "TestFeed.h"
#include "fares/FareFileReader.h"

namespace {

class WideImport : public FareToolRun {};

}  // namespace

// `faretool gtfs --wide` writes the 40 zones of the test feed's ring whole into 1.hy3, where
// the plain import splits it in two: the file reads back with tickets 1 .. 40.
TEST_F(WideImport, WritesARunOfMoreZonesThanTheBoardIntoOneFile) {
    const QString feed = dir.filePath(QStringLiteral("feed"));
    ASSERT_TRUE(TestFeed::WriteFolder(feed, TestFeed::Files()));
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_EQ(run({"gtfs", feed, "--out", out, "--wide"}), FareTool::Success) << err.toStdString();
    QFile file(QDir(out).filePath(QStringLiteral("1.hy3")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const fares::FareFileContents ring = fares::ReadFareBytes(file.readAll());
    ASSERT_EQ(ring.Records.size(), 41u);
    EXPECT_EQ(ring.Records.back().TicketNumber, 40);
    EXPECT_GT(ring.Records.back().Column(40), 0);

    const QString plain = dir.filePath(QStringLiteral("plain"));
    ASSERT_EQ(run({"gtfs", feed, "--out", plain}), FareTool::Success) << err.toStdString();
    QFile part(QDir(plain).filePath(QStringLiteral("1.hy3")));
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    EXPECT_EQ(fares::ReadFareBytes(part.readAll()).Records.size(), 33u);
}
