/*
 * Checks how a GTFS feed is read, from the bytes of a zip archive to the files that faretool
 * writes. ReadFeedArchive turns an archive into a map of file names to bytes, ImportFeed turns
 * such a map into routes, and the tests of the gtfs verb run the whole command on real paths. The
 * table of faulty feeds works on copies of the good files of TestFeed, each changed in one
 * respect. The line numbers in its messages therefore depend on how many rows those files have: a
 * row added to TestFeed moves them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "FareToolRun.h"
#include "FeedZip.h"
#include "NotRegularFiles.h"
#include "TestFeed.h"
#include "announce/AnnouncementFileReader.h"
#include "faretool/FareTool.h"
#include "host/Failure.h"
#include "opendata/FeedArchive.h"
#include "opendata/FeedTable.h"
#include "opendata/GtfsImport.h"

namespace {

using opendata::FeedFiles;

// Files are keyed by their bare name, whatever folder the archive keeps them in:
// feed/old/stops.txt comes back as stops.txt. That is why the zipped map can be compared with the
// map it was made from.
TEST(FeedArchive, HoldsWhatTheFolderHoldsAtTheRootOrInAFolder) {
    const FeedFiles folder = TestFeed::Files();
    ASSERT_EQ(folder.size(), 8u);  // agency.txt is not read
    EXPECT_EQ(opendata::ReadFeedArchive(ZipFeed(folder)), folder);
    // A stops.txt unlike the one of the good feed: finding these very bytes again shows that the
    // entry two folders down was read.
    FeedFiles nested = folder;
    nested[QStringLiteral("stops.txt")] = "stop_id,stop_name\n";
    QByteArray zip = ZipFeed(nested, QStringLiteral("feed/old"));
    // The copy at the root wins over the one in a folder.
    EXPECT_EQ(opendata::ReadFeedArchive(ZipFeed(folder, QStringLiteral("feed"))), folder);
    // A missing name makes at() throw, which fails the test as well.
    EXPECT_EQ(opendata::ReadFeedArchive(zip).at(QStringLiteral("stops.txt")),
              "stop_id,stop_name\n");
}

// Each faulty feed is refused with a message that says what is wrong where.
struct BadFeedCase {
    const char* name;
    // A function and not a finished map, so that a feed is built only when its test runs; one of
    // them holds a field of two megabytes.
    std::function<FeedFiles()> feed;
    // The full description of the Failure, compared for equality: a change of wording in the
    // import has to be repeated here.
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the name when a case
// fails; without it, it would dump the bytes of the struct.
void PrintTo(const BadFeedCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Replaces the whole content of one file and leaves the rest of the good feed as it is. A name the
// feed lacks would be added.
FeedFiles withFile(const char* name, const QByteArray& bytes) {
    FeedFiles files = TestFeed::Files();
    files[QString::fromUtf8(name)] = bytes;
    return files;
}

FeedFiles withLine(const char* name, const QByteArray& line) {
    FeedFiles files = TestFeed::Files();
    files[QString::fromUtf8(name)] += line;
    return files;
}

// Holds no state of its own; it only ties the cases to the test below.
class BadFeeds : public testing::TestWithParam<BadFeedCase> {};

// Only a Failure is caught: an exception of another type escapes to GoogleTest, which reports it
// as a failed test.
TEST_P(BadFeeds, AreRefusedWithTheirFault) {
    try {
        opendata::ImportFeed(GetParam().feed());
        // Without this, a feed that is wrongly accepted would pass the test, since nothing else is
        // checked when no exception comes.
        ADD_FAILURE() << "imported";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(), QString::fromUtf8(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadFeeds,
    testing::Values(
        BadFeedCase{"MissingStopTimes",
                    [] {
                        FeedFiles files = TestFeed::Files();
                        files.erase(QStringLiteral("stop_times.txt"));
                        return files;
                    },
                    "the feed has no stop_times.txt"},
        BadFeedCase{"MissingColumn",
                    [] { return withFile("stops.txt", "stop_id,zone_id\nS1,Z1\n"); },
                    "stops.txt has no column stop_name"},
        BadFeedCase{"UnknownStop",
                    [] { return withLine("stop_times.txt", "T1,12:00:00,12:00:00,S9,5\r\n"); },
                    "stop_times.txt line 55: unknown stop_id \"S9\""},
        BadFeedCase{"TripOfMoreStopsThanABusMakes",
                    [] {
                        FeedFiles files = TestFeed::Files();
                        // A reference, so that the rows are appended to the file in the map and
                        // not to a copy. The sequence numbers run from 100 to 1099 without a
                        // repeat, which keeps the check for a stop_sequence given twice out of the
                        // way of the limit under test.
                        QByteArray& times = files[QStringLiteral("stop_times.txt")];
                        // T1 has four stops above; its 1 001st is on line 55 + 996.
                        for (int i = 0; i < 1000; ++i)
                            times +=
                                "T1,12:00:00,12:00:00,S1," + QByteArray::number(100 + i) + "\n";
                        return files;
                    },
                    "stop_times.txt line 1051: trip_id \"T1\" visits more than 1000 stops"},
        // Two stops at one place in a trip leave its order to chance.
        BadFeedCase{"StopSequenceGivenTwiceInATrip",
                    [] { return withLine("stop_times.txt", "T2,12:00:00,12:00:00,S1,030\r\n"); },
                    "stop_times.txt line 55: trip_id \"T2\" gives stop_sequence 30 a second time"},
        BadFeedCase{"UnknownTrip",
                    [] { return withLine("stop_times.txt", "T9,12:00:00,12:00:00,S1,1\r\n"); },
                    "stop_times.txt line 55: unknown trip_id \"T9\""},
        BadFeedCase{"UnknownFare", [] { return withLine("fare_rules.txt", "F999,R10,Z2,Z3,\n"); },
                    "fare_rules.txt line 13: unknown fare_id \"F999\""},
        BadFeedCase{"PriceNotWholeYen",
                    [] { return withLine("fare_attributes.txt", "F1,12.5,JPY,0,0\n"); },
                    "fare_attributes.txt line 7: price \"12.5\" is not a whole number of yen from "
                    "0 to 32767"},
        BadFeedCase{"SequenceNotANumber",
                    [] { return withLine("stop_times.txt", "T1,12:00:00,12:00:00,S1,x\r\n"); },
                    "stop_times.txt line 55: stop_sequence \"x\" is not a whole number"},
        BadFeedCase{"StopNameTooLongForAFareFile",
                    [] {
                        FeedFiles files = TestFeed::Files();
                        // The name grows to 40004 bytes in Shift_JIS, two for each kanji, which is
                        // above 32767. In UTF-8 it has 40006 bytes, far below the 1048576 a field
                        // may have, so the row itself is read and the fault is found in the name.
                        files[QStringLiteral("stops.txt")].replace(
                            "駅前,", "駅前" + QByteArray(40000, 'x') + ",");
                        return files;
                    },
                    "stop \"S1\": a name or reading of more than 32767 Shift_JIS bytes"},
        // What the feed says is shown as it is, whatever placeholders it holds.
        BadFeedCase{"StopIdOfAPlaceholderNamedTooLong",
                    [] {
                        FeedFiles files = TestFeed::Files();
                        // Chained calls of QString::arg would take a %1 that came in with the id
                        // for a place to fill, and the message would show something else than the
                        // id.
                        files[QStringLiteral("stops.txt")].replace(
                            "S1,駅前,", "%1,駅前" + QByteArray(40000, 'x') + ",");
                        // The id has to change here too: otherwise these rows would name a stop
                        // that stops.txt no longer has, which is another fault.
                        files[QStringLiteral("stop_times.txt")].replace(",S1,", ",%1,");
                        return files;
                    },
                    "stop \"%1\": a name or reading of more than 32767 Shift_JIS bytes"},
        // Rules of four fields under a header of two: read by position they would set a
        // fare nobody meant.
        BadFeedCase{"RowLongerThanTheHeader",
                    [] {
                        // Both rows are too long; the message names the first.
                        return withFile("fare_rules.txt",
                                        "fare_id,route_id\nF170,R10,Z1,Z1\nF200,R10,Z1,Z2\n");
                    },
                    "fare_rules.txt line 2: 4 fields where the header names 2"},
        BadFeedCase{"RowShorterThanTheHeader", [] { return withLine("trips.txt", "R10,WD,T5\n"); },
                    "trips.txt line 6: 3 fields where the header names 5"},
        // The header is read first: the missing column is found before the faulty row.
        BadFeedCase{"MissingColumnBeforeAnyRow",
                    [] { return withFile("stops.txt", "stop_id,zone_id\nS\"1,Z1\n"); },
                    "stops.txt has no column stop_name"},
        BadFeedCase{"MoreColumnsThanTheFormatDefines",
                    [] {
                        return withFile("fare_rules.txt",
                                        "\xEF\xBB\xBF\nfare_id,route_id,origin_id,destination_id,"
                                        "contains_id,a\nF170,R10,Z1,Z1,,\n");
                    },
                    "fare_rules.txt line 2: more than the 5 columns a feed's fare_rules.txt has"},
        BadFeedCase{"FieldLongerThanAnyFeedHas",
                    [] {
                        FeedFiles files = TestFeed::Files();
                        files[QStringLiteral("stops.txt")].replace(
                            "S3,市役所前,", "S3,市役所前" + QByteArray(2 * 1024 * 1024, 'x') + ",");
                        return files;
                    },
                    "stops.txt line 4: a field of more than 1048576 bytes"},
        BadFeedCase{"QuoteInsideAField", [] { return withLine("trips.txt", "R10,WD,T\"5,x,0\n"); },
                    "trips.txt line 6: a quote in the middle of a field"}),
    [](const testing::TestParamInfo<BadFeedCase>& info) { return std::string(info.param.name); });

// Feeds ship optional files they do not fill as files of no bytes: such a file is as good as
// none, and the import says it found it empty.
TEST(EmptyFeedFiles, AreReadAsAbsentAndNamed) {
    // The names stand in the order in which the import must report them, since lists are compared
    // with their order.
    const std::vector<QStringList> cases = {
        {u"translations.txt"_qs},
        {u"fare_rules.txt"_qs},
        {u"fare_attributes.txt"_qs, u"fare_rules.txt"_qs},
    };
    for (const QStringList& names : cases) {
        SCOPED_TRACE(names.join(u' ').toStdString());
        FeedFiles empty = TestFeed::Files();
        // Copied before anything is changed, so the two feeds differ only in the named files: here
        // they are missing, there they are empty.
        FeedFiles absent = empty;
        for (const QString& name : names) {
            // A byte order mark and a line end count as empty just like no bytes at all: there is
            // no header to read.
            empty[name] = name == u"fare_rules.txt"_qs ? "\xEF\xBB\xBF\r\n" : "";
            absent.erase(name);
        }
        const opendata::FeedImport imported = opendata::ImportFeed(empty);
        // The import of the empty files must differ from the other in this list alone, as far as
        // the routes below tell.
        EXPECT_EQ(imported.EmptyFiles, names);
        const opendata::FeedImport expected = opendata::ImportFeed(absent);
        EXPECT_TRUE(expected.EmptyFiles.isEmpty());
        // Ends the test on a difference, because the loop uses one index for both lists.
        ASSERT_EQ(imported.Routes.size(), expected.Routes.size());
        for (size_t i = 0; i < imported.Routes.size(); ++i) {
            EXPECT_EQ(imported.Routes[i].Stops, expected.Routes[i].Stops);
            EXPECT_EQ(imported.Routes[i].Announcements, expected.Routes[i].Announcements);
        }
    }
}

// What each row keeps costs memory: a feed may hold so many rows, all its files together.
TEST(FeedTable, RowsPastWhatIsLeftAreRefused) {
    const FeedFiles files{{u"stops.txt"_qs, "stop_id\nS1\nS2\nS3\n"}};
    // The table takes this count by reference and lowers it by one for each row; the header costs
    // nothing. Three rows bring it from 3 to 0.
    qsizetype rowsLeft = 3;
    opendata::FeedTable first(opendata::HeldFeedFiles(files), u"stops.txt"_qs, true, rowsLeft);
    first.read([](const opendata::FeedRow&) {});
    EXPECT_EQ(rowsLeft, 0);
    opendata::FeedTable second(opendata::HeldFeedFiles(files), u"stops.txt"_qs, true, rowsLeft);
    try {
        second.read([](const opendata::FeedRow&) {});
        ADD_FAILURE() << "read";
    } catch (const Failure& failure) {
        // The message gives the fixed limit for a whole feed, not the 3 this test started with.
        EXPECT_EQ(failure.description(),
                  u"stops.txt line 2: more than 1000000 rows in the feed's files besides "
                  u"stop_times.txt"_qs);
    }
}

struct BadArchiveCase {
    const char* name;
    // Finished bytes, unlike the feeds above: the archives are built when the cases are
    // registered, before the first test runs.
    QByteArray zip;
    // The most bytes that one entry may inflate to.
    qsizetype limit;
    // Only the beginning of the description; what follows it is not compared.
    const char* message;
};

void PrintTo(const BadArchiveCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class BadArchives : public testing::TestWithParam<BadArchiveCase> {};

TEST_P(BadArchives, AreRefusedWithoutInflatingPastTheLimit) {
    try {
        opendata::ReadFeedArchive(GetParam().zip, GetParam().limit);
        ADD_FAILURE() << "read";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.description().startsWith(QString::fromUtf8(GetParam().message)))
            << failure.description().toStdString();
    }
}

// A zip archive has its directory at the end, so the first 200 bytes of one cannot be opened. The
// 5000 equal bytes of the last case shrink to far less than 4096 when packed: only a check of the
// inflated size can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadArchives,
    testing::Values(BadArchiveCase{"NotAZip", "stop_id,stop_name\n", opendata::MaxFeedFileBytes,
                                   "not a zip archive"},
                    BadArchiveCase{"TruncatedZip", ZipFeed(TestFeed::Files()).left(200),
                                   opendata::MaxFeedFileBytes, "not a zip archive"},
                    BadArchiveCase{"EntryAboveTheLimit",
                                   ZipFeed({{QStringLiteral("stops.txt"), QByteArray(5000, 'a')}}),
                                   4096,
                                   "stops.txt in the archive inflates to more than 4096 bytes"}),
    [](const testing::TestParamInfo<BadArchiveCase>& info) {
        return std::string(info.param.name);
    });

using GtfsVerb = FareToolRun;

// The same feed goes in once as a folder and once as an archive, and the two output folders are
// compared file by file.
TEST_F(GtfsVerb, ZipAndFolderWriteTheSameFilesAndPrintTheTable) {
    const QString zipPath = dir.filePath(QStringLiteral("feed.zip"));
    QFile zip(zipPath);
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write(ZipFeed(TestFeed::Files()));
    // Writes out what QFile still buffers, before the tool opens the file by its path.
    zip.close();

    ASSERT_EQ(run({"gtfs", TestFeed::Folder(), "--out", dir.filePath("folder")}), FareTool::Success)
        << err.toStdString();
    // Kept aside, because the next run writes to the same member.
    const QString folderTable = out;
    ASSERT_EQ(run({"gtfs", zipPath, "--out", dir.filePath("zip")}), FareTool::Success)
        << err.toStdString();
    // The printed text begins with the content of routes.csv; remarks may follow, hence no test
    // for equality.
    EXPECT_TRUE(folderTable.startsWith(QString::fromUtf8(read("folder/routes.csv"))));
    EXPECT_TRUE(out.startsWith(QString::fromUtf8(read("zip/routes.csv"))));
    EXPECT_TRUE(out.contains(
        QStringLiteral("\n2,RC,循環,市内循環線,環状33番,環状41番,循環,9,9,2/2,0,0,0,0,\n")));
    // Sorted by name, so that the two lists can be compared directly.
    const QStringList written = QDir(dir.filePath("zip")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QDir(dir.filePath("folder")).entryList(QDir::Files, QDir::Name));
    EXPECT_EQ(written.size(), 14);
    for (const QString& name : written)
        EXPECT_EQ(read("zip/" + name), read("folder/" + name)) << name.toStdString();
    // Shift_JIS "次は、" and CR LF line ends.
    EXPECT_TRUE(read("zip/10tp.csv").startsWith("\x8E\x9F\x82\xCD\x81\x41"));
    EXPECT_EQ(read("zip/10tp.csv").count("\r\n"), 3);
}

TEST_F(GtfsVerb, EnglishAddsTheEnglishSentenceToEveryAnnouncement) {
    ASSERT_EQ(run({"gtfs", TestFeed::Folder(), "--out", dir.filePath("ja")}), FareTool::Success);
    ASSERT_EQ(run({"gtfs", "--english", TestFeed::Folder(), "--out", dir.filePath("en")}),
              FareTool::Success)
        << err.toStdString();
    const announce::AnnouncementFile japanese =
        announce::DecodeAnnouncementFile(read("ja/50010tp.csv"));
    const announce::AnnouncementFile english =
        announce::DecodeAnnouncementFile(read("en/50010tp.csv"));
    // The loop and the call of back() rely on this: both files are walked with one index.
    ASSERT_EQ(english.entries.size(), japanese.entries.size());
    for (size_t i = 0; i < english.entries.size(); ++i) {
        EXPECT_TRUE(
            english.entries[i].Text.startsWith(japanese.entries[i].Text + u"The next stop is "_qs))
            << english.entries[i].Text.toStdString();
    }
    // The feed names 駅前 in English; the terminal of the way back.
    EXPECT_TRUE(
        english.entries.back().Text.endsWith(u"The next stop is Ekimae, the last stop."_qs));
    // The option changes the announcements only: the .hy3 file stays the same to the byte.
    EXPECT_EQ(read("en/50010.hy3"), read("ja/50010.hy3"));
}

// An empty optional file is no error: the run succeeds and the remark goes to the normal output,
// not to the error output.
TEST_F(GtfsVerb, SaysWhichFilesItFoundEmpty) {
    FeedFiles files = TestFeed::Files();
    files[u"translations.txt"_qs] = "";
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    ASSERT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    EXPECT_TRUE(out.contains(u"\ntranslations.txt is empty: read as if the feed had none\n"_qs))
        << out.toStdString();
}

TEST_F(GtfsVerb, NamesTheRoutesOfCellsWithoutFare) {
    ASSERT_EQ(run({"gtfs", TestFeed::Folder(), "--out", dir.filePath("out")}), FareTool::Success)
        << err.toStdString();
    EXPECT_TRUE(out.contains(
        u"\nroute 10 (R10/0 駅前 - ?田病院前): 1 of 6 fare cells have no fare and show -1\n"_qs))
        << out.toStdString();
    // One route alone has such cells, so the remark must not appear for the others.
    EXPECT_EQ(out.count(u"fare cells have no fare"_qs), 1);
}

// Fares without a rule that says where they apply leave every route without a fare: written
// only when asked for.
TEST_F(GtfsVerb, RoutesWithoutAnyFareAreWrittenOnlyWhenAllowed) {
    // The prices in fare_attributes.txt stay, which is what brings up the second hint in the error
    // text.
    FeedFiles files = TestFeed::Files();
    files.erase(u"fare_rules.txt"_qs);
    ASSERT_TRUE(TestFeed::WriteFolder(dir.filePath("feed"), files));
    EXPECT_EQ(run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_TRUE(
        err.contains(u": 4 routes have no fare at all; nothing is written "
                     u"(--allow-missing-fares writes them with -1 for every fare)\n"
                     u"fare_attributes.txt gives fares, but there is no fare rule to say "
                     u"where they apply\n"_qs))
        << err.toStdString();
    EXPECT_TRUE(
        err.contains(u"\nroute 10 (R10/0 駅前 - ?田病院前): 6 of 6 fare cells have no fare "
                     u"and show -1: no fare at all\n"_qs))
        << err.toStdString();
    // Has to be checked before the second run, which writes to this same folder.
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());

    EXPECT_EQ(
        run({"gtfs", dir.filePath("feed"), "--out", dir.filePath("out"), "--allow-missing-fares"}),
        FareTool::Success)
        << err.toStdString();
    // The lines that went to the error output with the refusal go to the normal output once the
    // files are written.
    EXPECT_TRUE(
        out.contains(u"\nroute 50010 (R10/1 ?田病院前 - 駅前): 9 of 9 fare cells have no "
                     u"fare and show -1: no fare at all\n"_qs))
        << out.toStdString();
    // One line for each of the 4 routes that the refusal counted.
    EXPECT_EQ(out.count(u": no fare at all\n"_qs), 4);
    EXPECT_TRUE(QFile::exists(dir.filePath("out/50010.hy3")));
}

// The fault of the case RowLongerThanTheHeader, this time through the whole command: the exit code
// is BadData and the output folder is not even created.
TEST_F(GtfsVerb, RaggedFareRulesAreRefusedWithFileAndLineAndNothingIsWritten) {
    const QString feed = dir.filePath(QStringLiteral("ragged"));
    ASSERT_TRUE(QDir().mkpath(feed));
    FeedFiles files = TestFeed::Files();
    files[QStringLiteral("fare_rules.txt")] = "fare_id,route_id\nF170,R10,Z1,Z1\n";
    for (const auto& [name, bytes] : files) {
        // Closed at the end of each pass, so the bytes are on disk before the tool reads the
        // folder.
        QFile file(QDir(feed).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(run({"gtfs", feed, "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_TRUE(err.contains("fare_rules.txt line 2: 4 fields where the header names 2"))
        << err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());
}

// A feed, or a feed file of a folder, that is a FIFO or a link to a device is refused at once:
// the import neither waits for a writer nor reads without end.
TEST_F(GtfsVerb, AFeedThatIsNoRegularFileIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading blocks until a writer comes, and a zero device has no end. Each
    // kind is tried as the archive itself and as stops.txt in a folder, which makes four runs.
    for (const NotRegularFile kind : {NotRegularFile::Fifo, NotRegularFile::LinkToZeroDevice}) {
        const QString name = kind == NotRegularFile::Fifo ? u"fifo"_qs : u"zero"_qs;
        SCOPED_TRACE(name.toStdString());
        const QString archive = dir.filePath(name + u".zip"_qs);
        ASSERT_TRUE(MakeNotRegularFile(kind, archive));
        const FifoRelease archiveRelease(archive);
        EXPECT_EQ(run({"gtfs", archive, "--out", dir.filePath("out")}), FareTool::BadData);
        // The path given comes first, then the file that could not be read; for an archive they
        // are the same. Equality also shows that err holds the text of the last run only.
        EXPECT_EQ(err, archive + u": cannot read "_qs + archive + u": not a regular file\n"_qs);
        EXPECT_FALSE(archiveRelease.Released());

        const QString feed = dir.filePath(name);
        ASSERT_TRUE(QDir().mkpath(feed));
        const QString stops = feed + u"/stops.txt"_qs;
        ASSERT_TRUE(MakeNotRegularFile(kind, stops));
        const FifoRelease stopsRelease(stops);
        EXPECT_EQ(run({"gtfs", feed, "--out", dir.filePath("out")}), FareTool::BadData);
        // Here the two paths differ: the folder was given, the file in it is at fault.
        EXPECT_EQ(err, feed + u": cannot read "_qs + stops + u": not a regular file\n"_qs);
        EXPECT_FALSE(stopsRelease.Released());
        EXPECT_FALSE(QDir(dir.filePath("out")).exists());
    }
}

// A path is shown as given, whatever placeholders it holds, before what is said of it.
TEST_F(GtfsVerb, PathsWithPlaceholdersAreShownAsGiven) {
    const QString big = dir.filePath(QStringLiteral("big%1.zip"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing the content. The limit for an archive is four times that
        // for a file: 4 * 67108864 is 268435456, and one byte more is refused by size.
        ASSERT_TRUE(file.resize(4 * opendata::MaxFeedFileBytes + 1));
    }
    EXPECT_EQ(run({"gtfs", big, "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_EQ(err, big + u": "_qs + big + u" is larger than 268435456 bytes\n"_qs);

    // A path that does not exist ends with UsageOrAccess, while one that exists but cannot be used
    // as a feed ends with BadData.
    const QString missing = dir.filePath(QStringLiteral("%1none%2.zip"));
    EXPECT_EQ(run({"gtfs", missing, "--out", dir.filePath("out")}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith(missing + u": cannot read "_qs + missing + u": "_qs))
        << err.toStdString();

    const QString feed = dir.filePath(QStringLiteral("feed%1"));
    // A folder by the name of a feed file: it is there, but it cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(feed + u"/stops.txt"_qs));
    EXPECT_EQ(run({"gtfs", feed, "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_TRUE(err.startsWith(feed + u": cannot read "_qs + feed + u"/stops.txt: "_qs))
        << err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());
}

// Separates the two exit codes: a missing --out or a missing feed is UsageOrAccess, a file that is
// there but is no archive is BadData.
TEST_F(GtfsVerb, ExitCodesForBadArgumentsAndBadFeeds) {
    EXPECT_EQ(run({"gtfs", TestFeed::Folder()}), FareTool::UsageOrAccess);
    EXPECT_TRUE(err.startsWith("usage: faretool gtfs"));
    EXPECT_EQ(run({"gtfs", dir.filePath("none.zip"), "--out", dir.path()}),
              FareTool::UsageOrAccess);
    QFile notZip(dir.filePath("bad.zip"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("not a zip");
    notZip.close();
    EXPECT_EQ(run({"gtfs", notZip.fileName(), "--out", dir.filePath("out")}), FareTool::BadData);
    EXPECT_TRUE(err.contains("not a zip archive")) << err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());
}

}  // namespace
