#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "FareToolRun.h"
#include "TestFeed.h"
#include "host/ShiftJis.h"
#include "host/TextEncoding.h"

namespace {

using opendata::FeedFiles;

// Poles of a station with a reading for the station only, and trips whose headsign is their
// last stop's stop_headsign.
FeedFiles polesAndStopHeadsigns() {
    FeedFiles files = TestFeed::PolesOfAStation("F100,R,,,\nF150,R,A,D,\n");
    files[u"translations.txt"_qs] += "stops,stop_name,en,Kawasaki West,ST\n";
    files[u"trips.txt"_qs] = "route_id,trip_id,trip_headsign,direction_id\nR,T,,0\nR,U,,1\n";
    files[u"stop_times.txt"_qs] =
        "trip_id,stop_id,stop_sequence,stop_headsign\n"
        "T,S1,1,西口経由\nT,S2,2,西口\nT,S3,3,西口\nT,S4,4,西口\n"
        "U,S4,1,市役所\nU,S2,2,市役所\nU,S1,3,市役所前\n";
    return files;
}

struct WrittenCase {
    const char* name;
    std::function<FeedFiles()> feed;
    bool english;
    // The folder of tests/opendata/expected that holds every file written, as imported when
    // every cell and sentence of them was checked.
    const char* expected;
};

void PrintTo(const WrittenCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A difference is shown by lines in a CSV file and by rows of this many bytes in any other.
constexpr qsizetype RowBytes = 16;

QList<QByteArray> unitsOf(const QByteArray& bytes, bool text) {
    if (text)
        return bytes.split('\n');
    QList<QByteArray> rows;
    for (qsizetype at = 0; at < bytes.size(); at += RowBytes)
        rows.append(bytes.mid(at, RowBytes));
    return rows;
}

// Line `index` of a CSV file in its own encoding, a carriage return shown as \r, or row
// `index` of another file in hex, each after its line number or byte offset.
std::string shownUnit(const QList<QByteArray>& units, qsizetype index, bool text, bool utf8) {
    std::ostringstream out;
    out << std::setw(6) << (text ? index + 1 : index * RowBytes) << "  ";
    if (index >= units.size())
        out << "(end of file)";
    else if (!text)
        out << units[index].toHex(' ').toStdString();
    else {
        const QByteArray& line = units[index];
        QString shown = utf8 ? QString::fromUtf8(line) : ShiftJis::decode(line);
        out << shown.replace(u'\r', u"\\r"_qs).toStdString();
    }
    return out.str();
}

// Empty where the bytes are the same; else where they first differ, with the expected line
// (or row of bytes, the byte marked) there and the written ones around it.
std::string difference(const QByteArray& expected, const QByteArray& written, bool text) {
    if (expected == written)
        return {};
    const qsizetype byte =
        std::mismatch(expected.begin(), expected.end(), written.begin(), written.end()).first -
        expected.begin();
    const qsizetype at = text ? expected.first(byte).count('\n') : byte / RowBytes;
    const QList<QByteArray> was = unitsOf(expected, text);
    const QList<QByteArray> now = unitsOf(written, text);
    const bool utf8 = TextEncoding::IsUtf8(written);
    std::ostringstream out;
    out << "first difference at byte " << byte;
    if (text)
        out << ", line " << at + 1;
    out << " (" << expected.size() << " bytes expected, " << written.size() << " written)\n";
    out << "  expected " << shownUnit(was, at, text, utf8) << '\n';
    if (!text) {
        // The hex of a row starts after "  expected ", its offset and two spaces.
        constexpr qsizetype HexColumn = 11 + 6 + 2;
        out << std::string(HexColumn + 3 * (byte % RowBytes), ' ') << "^^\n";
    }
    for (qsizetype i = std::max<qsizetype>(at - 1, 0); i <= at + 1; ++i) {
        if (i < now.size() || i == at)
            out << "  written  " << shownUnit(now, i, text, utf8) << '\n';
    }
    return out.str();
}

class WrittenFiles : public FareToolRun, public testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenFiles, AreTheBytesOnceChecked) {
    const WrittenCase& c = GetParam();
    const QDir feed(dir.filePath(QStringLiteral("feed")));
    ASSERT_TRUE(QDir().mkpath(feed.path()));
    for (const auto& [name, bytes] : c.feed()) {
        QFile file(feed.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList arguments = {"gtfs", feed.path(), "--out", dir.filePath("out")};
    if (c.english)
        arguments.insert(1, "--english");
    ASSERT_EQ(run(arguments), FareTool::Success) << err.toStdString();

    const QDir written(dir.filePath("out"));
    const QDir expected(QStringLiteral(FAREBOARD_WRITTEN_FILES_DIR "/") + c.expected);
    const QStringList names = written.entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names.join(' ').toStdString(),
              expected.entryList(QDir::Files, QDir::Name).join(' ').toStdString())
        << "files written to " << written.path().toStdString();
    for (const QString& name : names) {
        if (!expected.exists(name))
            continue;
        const std::string shown =
            difference(readFile(expected.filePath(name)), readFile(written.filePath(name)),
                       name.endsWith(QStringLiteral(".csv")));
        if (!shown.empty()) {
            ADD_FAILURE() << name.toStdString() << ": " << shown << "  expected file "
                          << expected.filePath(name).toStdString() << "\n  written file  "
                          << written.filePath(name).toStdString();
        }
    }
    // Kept after a failure, so that files meant to change can be copied into expected/.
    if (HasFailure())
        dir.setAutoRemove(false);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, WrittenFiles,
    testing::Values(WrittenCase{"TestFeed", TestFeed::Files, false, "TestFeed"},
                    WrittenCase{"TestFeedInEnglish", TestFeed::Files, true, "TestFeedInEnglish"},
                    // The older layout of translations gives the same files.
                    WrittenCase{"OlderTranslations",
                                [] {
                                    FeedFiles files = TestFeed::Files();
                                    files[u"translations.txt"_qs] = TestFeed::OlderTranslations();
                                    return files;
                                },
                                true, "TestFeedInEnglish"},
                    WrittenCase{"PolesAndStopHeadsigns", polesAndStopHeadsigns, true,
                                "PolesAndStopHeadsigns"}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

}  // namespace
