#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <functional>

#include "FeedZip.h"
#include "announce/AnnouncementFileReader.h"
#include "board/UserPanelPicture.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "faretool/FareTool.h"
#include "host/CsvReader.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/ShiftJis.h"
#include "opendata/CalendarFile.h"
#include "opendata/FeedArchive.h"
#include "opendata/GtfsImport.h"
#include "opendata/RouteList.h"
#include "opendata/TimesFile.h"
#include "options/IniFileCodec.h"
#include "stopname/StopNameLayout.h"
#include "tickets/TicketPluginReader.h"

// Each reader of outside bytes fed an input at its size limit and one byte over it: the fuzz
// targets never reach these sizes. The bounds on time and memory are generous, so that a
// loaded machine does not fail them; what they catch is work that grows without bound.
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define FAREBOARD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FAREBOARD_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef FAREBOARD_ADDRESS_SANITIZER
// AddressSanitizer's red zones and its quarantine of freed blocks take memory of their own,
// and its checks slow every access.
constexpr long MemoryAllowance = 3;
constexpr double TimeAllowance = 3;
#else
constexpr long MemoryAllowance = 1;
constexpr double TimeAllowance = 1;
#endif

struct Usage {
    double cpuSeconds = 0;
    long peakRiseMegabytes = 0;
};

double cpuSeconds(const rusage& usage) {
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The CPU time `work` takes and how far it raises the process's peak resident memory.
Usage measure(const std::function<void()>& work) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    work();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return {cpuSeconds(after) - cpuSeconds(before), (after.ru_maxrss - before.ru_maxrss) / 1024};
}

// The failure code `work` ends with, 0 when it ends without one.
int outcome(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.code();
    }
    return 0;
}

// A .hy3 image: count `count`, then records with names of 65,535 bytes as far as `size`
// allows, zeros after them up to `size`.
QByteArray longNameFareFile(qint16 count, qint64 size) {
    QByteArray bytes;
    bytes.reserve(size);
    char field[2];
    qToLittleEndian(count, field);
    bytes.append(field, 2);
    const qint64 recordSize = 2 + 0xFFFF + 2 + 2 * FareRecord::ColumnCount;
    qToLittleEndian<quint16>(0xFFFF, field);
    while (bytes.size() + recordSize <= size) {
        bytes.append(field, 2);
        bytes.append(QByteArray(0xFFFF, 'A'));
        bytes.append(QByteArray(2 + 2 * FareRecord::ColumnCount, '\1'));
    }
    bytes.resize(size, '\0');
    return bytes;
}

struct StressCase {
    const char* name;
    qint64 limit;
    // Feeds the reader an input of `size` bytes, written to `path` where it reads files;
    // checks the outcome at the limit (`over` false) and one byte over it.
    std::function<void(const QString& path, qint64 size, bool over)> feed;
    double cpuBoundSeconds;
    long memoryBoundMegabytes;
};

void PrintTo(const StressCase& c, std::ostream* os) {
    *os << c.name;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void fareFileInTheProgram(const QString& path, qint64 size, bool) {
    writeFile(path, longNameFareFile(FareTable::SlotCount, size));
    FareTable table;
    const int code = outcome([&] {
        fares::FareFileReader reader(path);
        reader.ReadCount();
        fares::LoadFareTable(reader, table);
    });
    if (size <= fares::LargestFareFileSize) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(table.Slot(301).StopName.size(), 0xFFFF);
    } else {
        EXPECT_EQ(code, Failure::IndexOutOfRange);
    }
}

void fareTool(const QStringList& verb, const QString& path, qint64 size, const QByteArray& bytes) {
    writeFile(path, bytes);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int exit = FareTool::Run(verb + QStringList{path, path + QStringLiteral(".out")},
                                   outStream, errStream);
    if (size <= FareTool::InputSizeLimit) {
        EXPECT_NE(exit, FareTool::UsageOrAccess) << err.toStdString();
    } else {
        EXPECT_EQ(exit, FareTool::UsageOrAccess);
        EXPECT_TRUE(err.contains(QStringLiteral("larger than"))) << err.toStdString();
    }
}

void fareToolToCsv(const QString& path, qint64 size, bool) {
    fareTool({QStringLiteral("to-csv")}, path, size, longNameFareFile(32767, size));
}

// `lines` over and over, the last cut to the size.
QByteArray repeatedTo(const QByteArray& lines, qint64 size) {
    QByteArray bytes = lines.repeated(int(size / lines.size()) + 1);
    bytes.truncate(size);
    return bytes;
}

// One UTF-8 row after another: the converter names what is wrong.
void fareToolFromCsv(const QString& path, qint64 size, bool) {
    const QByteArray row =
        QStringLiteral("停留所,1,").toUtf8() + QByteArray("170,").repeated(150) + "\n";
    fareTool({QStringLiteral("to-hy3")}, path, size, repeatedTo(row, size));
}

// Comment lines between rows of bad cells: every cell is an error.
void fareToolFromCsvOfFaults(const QString& path, qint64 size, bool) {
    const QByteArray rows = "# a comment\nx,y," + QByteArray("a,").repeated(160) + "\n";
    fareTool({QStringLiteral("to-hy3")}, path, size, repeatedTo(rows, size));
}

// The CSV reader has no limit of its own: the largest text it is handed is a feed file. Lines
// of one letter each make it the most rows.
void csvReader(const QString&, qint64 size, bool) {
    struct RowCount : Csv::RowReader {
        bool field(int, QByteArrayView) override { return true; }
        bool endRow(int, int) override {
            ++rows;
            return true;
        }
        qint64 rows = 0;
    } counted;
    const Csv::Status status = Csv::Read(repeatedTo("a\n", size), counted);
    EXPECT_TRUE(status.ok()) << status.error.toStdString();
    EXPECT_EQ(counted.rows, (size + 1) / 2);
}

// A zip whose stops.txt inflates to the limit: stops as far as the feed's rows allow, then
// more of them.
void openDataFeed(const QString&, qint64 size, bool over) {
    QByteArray stops = "stop_id,stop_name\n";
    for (int k = 0; stops.size() < size; ++k)
        stops += "S" + QByteArray::number(k) + ",停留所\n";
    stops.truncate(size);
    const QByteArray zip = ZipFeed({{QStringLiteral("stops.txt"), stops}});
    stops.clear();
    ASSERT_FALSE(zip.isEmpty());
    try {
        opendata::ImportFeed(opendata::FeedArchive(zip));
        ADD_FAILURE() << "imported";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.description(),
                  over ? QStringLiteral("stops.txt in the archive inflates to more than %1 bytes")
                             .arg(opendata::MaxFeedFileBytes)
                       : QStringLiteral("stops.txt line %1: more than %2 rows in the feed's files "
                                        "besides stop_times.txt")
                             .arg(QString::number(opendata::MaxFeedRows + 2),
                                  QString::number(opendata::MaxFeedRows)));
    }
}

void announcementFile(const QString& path, qint64 size, bool over) {
    // Whole entries, then empty lines up to the size.
    const QByteArray line = ShiftJis::encode(QStringLiteral("次は、駅前です。,1,1\r\n"));
    QByteArray bytes = line.repeated(int(size / line.size()));
    bytes.append(QByteArray(size - bytes.size(), '\n'));
    writeFile(path, bytes);
    const QFileInfo file(path);
    const int code = outcome([&] {
        announce::ReadAnnouncementFile(file.absolutePath() + QLatin1Char('/'),
                                       file.completeBaseName().chopped(2));  // "<route>tp"
    });
    EXPECT_EQ(code, over ? Failure::Overflow : 0);
}

void ticketPlugin(const QString& path, qint64 size, bool over) {
    QByteArray json = "{\"width\": 220, \"height\": 93, \"elements\": []}";
    json.append(QByteArray(size - json.size(), ' '));
    writeFile(path, json);
    const int code = outcome([&] { TicketPluginReader::Load(path); });
    if (over)
        EXPECT_NE(code, 0);
    else
        EXPECT_EQ(code, 0);
}

void settingsFile(const QString& path, qint64 size, bool) {
    writeFile(path, QByteArray(size, '\xFF'));
    const QByteArray read = host::ReadRegularFile(path, options::LongestFileSize);
    EXPECT_EQ(read.size(), std::min(size, qint64(options::LongestFileSize)));
    options::DecodeIniImage(read);
}

void panelPicture(const QString& path, qint64 size, bool over) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(596, 244, QImage::Format_RGB32).save(&buffer, "PNG");
    png.append(QByteArray(size - png.size(), '\0'));
    writeFile(path, png);
    const int code = outcome([&] { UserPanelPicture::Read(path); });
    EXPECT_EQ(code, over ? Failure::InvalidPicture : 0);
}

// The longest name a fare file can carry, in two-byte characters, and one byte more.
void stopNameLayout(const QString&, qint64 size, bool) {
    QByteArray name = ShiftJis::encode(QStringLiteral("駅")).repeated(int(size / 2) + 1);
    name.truncate(size);
    const stopname::StopNamePlan plan = stopname::planStopName(ShiftJis::decode(name), 0);
    EXPECT_EQ(plan.pieces.size(),
              size_t((ShiftJis::encode(ShiftJis::decode(name)).size() + 1) / 2));
}

// The import's route list of one-number rows, as many as its limit holds: every route number
// is kept once, however many rows repeat it.
void routeList(const QString&, qint64 size, bool over) {
    QByteArray text = "route,headsign\n";
    for (int route = 0; text.size() < size; route = (route + 1) % 100000)
        text += QByteArray::number(route) + ",x\n";
    text.resize(size, '\n');
    const int code = outcome([&] { EXPECT_LE(opendata::ReadRouteList(text).size(), 100000u); });
    EXPECT_EQ(code, over ? Failure::InvalidPropertyValue : 0);
}

// A times file of trips over the most stops, as many as its limit holds.
void timesFile(const QString&, qint64 size, bool over) {
    QByteArray text = "trip_id,service_id,trip_headsign" +
                      QByteArray(",S").repeated(opendata::MaxTimesStops) + "\n";
    const QByteArray row = ",," + QByteArray(",08:00:00").repeated(opendata::MaxTimesStops) + "\n";
    while (text.size() + row.size() <= size)
        text += row;
    text.resize(size, '\n');
    const int code = outcome([&] { EXPECT_GT(opendata::ReadTimesFile(text).Trips.size(), 0u); });
    EXPECT_EQ(code, over ? Failure::InvalidPropertyValue : 0);
}

// calendar.csv of one date and service over and over: the date keeps the service once.
void calendarFile(const QString&, qint64 size, bool over) {
    QByteArray text;
    text.reserve(size);
    text += "date,service_id\n";
    while (text.size() + 13 <= size)
        text += "2027-01-04,W\n";
    text.resize(size, '\n');
    const int code = outcome([&] { EXPECT_EQ(opendata::ReadCalendarFile(text).size(), 1u); });
    EXPECT_EQ(code, over ? Failure::InvalidPropertyValue : 0);
}

class SizeStress : public testing::TestWithParam<StressCase> {};

}  // namespace

TEST_P(SizeStress, AtTheLimitAndOneByteOverStaysBounded) {
    const StressCase& c = GetParam();
    QTemporaryDir folder;
    // The announcement reader finds "<route>tp.csv"; the others take any name.
    const QString path = folder.filePath(QStringLiteral("7tp.csv"));
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "one byte over" : "at the limit");
        const qint64 size = c.limit + (over ? 1 : 0);
        const Usage usage = measure([&] { c.feed(path, size, over); });
        EXPECT_LT(usage.cpuSeconds, c.cpuBoundSeconds * TimeAllowance);
        EXPECT_LT(usage.peakRiseMegabytes, c.memoryBoundMegabytes * MemoryAllowance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, SizeStress,
    testing::Values(
        StressCase{"FareFileInTheProgram", fares::LargestFareFileSize, fareFileInTheProgram, 2,
                   160},
        StressCase{"FareToolToCsv", FareTool::InputSizeLimit, fareToolToCsv, 5, 256},
        // The test's text, faretool's copy of it, and the converter's own under 3 times it
        // take some 100 MB; tripled, the bound holds AddressSanitizer's quarantine of the
        // rows' freed cells too.
        StressCase{"FareToolFromCsv", FareTool::InputSizeLimit, fareToolFromCsv, 10, 256},
        StressCase{"FareToolFromCsvOfFaults", FareTool::InputSizeLimit, fareToolFromCsvOfFaults, 10,
                   256},
        StressCase{"CsvReader", opendata::MaxFeedFileBytes, csvReader, 10, 160},
        // The test's text, and the import's own: no input the caps accept takes 512 MB.
        StressCase{"OpenDataFeed", opendata::MaxFeedFileBytes, openDataFeed, 20, 512},
        StressCase{"AnnouncementFile", announce::AnnouncementFileSizeLimit, announcementFile, 2,
                   64},
        StressCase{"RouteList", opendata::RouteListSizeLimit, routeList, 2, 64},
        StressCase{"TimesFile", opendata::TimesFileSizeLimit, timesFile, 5, 160},
        // The test's text of 32 MB; the reader keeps a row in buffers it reuses.
        StressCase{"CalendarFile", opendata::CalendarFileSizeLimit, calendarFile, 5, 64},
        StressCase{"TicketPlugin", TicketPluginReader::MaxFileBytes, ticketPlugin, 2, 64},
        StressCase{"SettingsFile", options::LongestFileSize, settingsFile, 2, 64},
        StressCase{"PanelPicture", UserPanelPicture::MaxFileBytes, panelPicture, 5, 256},
        StressCase{"StopNameLayout", 0xFFFF, stopNameLayout, 2, 64}),
    [](const testing::TestParamInfo<StressCase>& info) { return std::string(info.param.name); });
