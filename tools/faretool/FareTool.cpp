/*
 * Runs the fare tool's command line. Run picks a command by the first argument and, for its own
 * commands, the number of arguments. The conversions of one file into another share Convert, which
 * reads the whole input, converts it in memory and writes only when there were no errors. The
 * check command only reads and reports, while the feed import and the trip list parse their own
 * options. The exit code tells bad data from wrong use or a file that cannot be accessed.
 */
#include "faretool/FareTool.h"

#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <optional>

#include "announce/AnnouncementConversion.h"
#include "fares/FareCsv.h"
#include "fares/FareFileCheck.h"
#include "faretool/GtfsTool.h"
#include "faretool/TripsTool.h"
#include "host/Failure.h"
#include "host/Files.h"

namespace FareTool {

namespace {

const QString Usage = QStringLiteral(
    "usage: faretool to-hy3 FARES.csv ROUTE.hy3   make a fare data file from a UTF-8 CSV table\n"
    "       faretool to-csv ROUTE.hy3 FARES.csv   write a fare data file as a UTF-8 CSV table\n"
    "       faretool check ROUTE.hy3 ...          check fare data files\n"
    "       faretool gtfs FEED --out DIR          import a GTFS-JP feed (zip file or folder)\n"
    "       faretool trips DIR ROUTE --date YYYY-MM-DD\n"
    "                                 list the route's trips of that day from an import's DIR\n"
    "       faretool tape-start [--english [--readings FILE | --folder DIR]] FARES.csv "
    "ROUTEtp.csv\n"
    "                                 write a starter announcement file from a fare CSV table;\n"
    "                                 --english adds \"The next stop is NAME.\" to every entry\n"
    "       faretool tape-to-sjis TAPE.csv ROUTEtp.csv\n"
    "                                 make an announcement file from a UTF-8 CSV\n"
    "       faretool tape-to-utf8 ROUTEtp.csv TAPE.csv\n"
    "                                 write an announcement file as a UTF-8 CSV\n"
    "       faretool reading [--voices] [--readings FILE | --folder DIR] TEXT ...\n"
    "                                 print the kana the speech engine is given for each text\n"
    "       faretool tape-readings [--readings FILE | --folder DIR] ROUTEtp.csv\n"
    "                                 print each entry's text beside its kana\n"
    "CSV rows: stop name, ticket number, data columns 1 to 150 (missing columns are 0).\n"
    "Announcement rows: text to speak, step flag (1 steps the board), chime (1, 2, 3).\n");

// QSaveFile writes to a temporary file and puts it in place at commit(). When opening or writing
// fails, || skips commit(), and a file already at `path` keeps its old contents.
bool writeFile(const QString& path, const QByteArray& bytes, QTextStream& err) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "cannot write " << path << ": " << file.errorString() << "\n";
        return false;
    }
    return true;
}

}  // namespace

std::optional<QByteArray> ReadInput(const QString& path, QTextStream& err) {
    QByteArray bytes;
    try {
        // One byte more than the limit is asked for, so a file of exactly 33554432 bytes passes,
        // while a larger one shows itself by exceeding the limit and need not be read whole.
        bytes = host::ReadRegularFile(path, InputSizeLimit + 1);
    } catch (const Failure&) {
        err << "cannot read " << path << ": " << host::WhyNotRead(path) << "\n";
        return std::nullopt;
    }
    if (bytes.size() > InputSizeLimit) {
        err << "cannot read " << path << ": larger than " << InputSizeLimit << " bytes\n";
        return std::nullopt;
    }
    return bytes;
}

int Convert(const QString& from, const QString& to, const Converter& converter, QTextStream& out,
            QTextStream& err) {
    const std::optional<QByteArray> input = ReadInput(from, err);
    if (!input)
        return UsageOrAccess;
    const fares::FareConversion conversion = converter(*input);
    // Errors end the conversion before `to` is opened, so an earlier file there stays as it was.
    // Warnings of such a conversion are not printed.
    if (!conversion.ok()) {
        for (const QString& error : conversion.Errors)
            err << from << ": " << error << "\n";
        err << "nothing written to " << to << "\n";
        return BadData;
    }
    if (!writeFile(to, conversion.Bytes, err))
        return UsageOrAccess;
    for (const QString& warning : conversion.Warnings)
        err << from << ": warning: " << warning << "\n";
    out << "wrote " << to << " (" << conversion.Bytes.size() << " bytes)\n";
    return Success;
}

namespace {

// Both warnings and errors are part of the report and go to `out`; `err` gets only a file that
// cannot be read. Warnings alone still give OK and Success.
int check(const QString& path, QTextStream& out, QTextStream& err) {
    const std::optional<QByteArray> bytes = ReadInput(path, err);
    if (!bytes)
        return UsageOrAccess;
    const fares::FareFileReport report = fares::CheckFareFile(*bytes);
    out << path << ": " << report.Size << " bytes, record count " << report.Count << ", "
        << report.CompleteRecords << " complete records\n";
    // Without a complete record there is no first or last stop to name.
    if (report.CompleteRecords > 0) {
        out << "  stops: " << report.FirstStop << " .. " << report.LastStop << "\n";
    }
    for (const QString& warning : report.Warnings)
        out << "  warning: " << warning << "\n";
    for (const QString& error : report.Errors)
        out << "  error: " << error << "\n";
    out << "  " << (report.ok() ? "OK" : "BAD") << "\n";
    return report.ok() ? Success : BadData;
}

}  // namespace

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string for an empty list, so a call without arguments matches no
    // command and ends at the usage text.
    const QString command = arguments.value(0);
    if (command == QStringLiteral("help") || command == QStringLiteral("--help") ||
        command == QStringLiteral("-h")) {
        out << Usage;
        return Success;
    }
    // The count includes the command itself: 3 means the command, the input and the output. With
    // any other number the call falls through to the usage text.
    if (command == QStringLiteral("to-hy3") && arguments.size() == 3) {
        return Convert(arguments[1], arguments[2], fares::ConvertCsvToFareFile, out, err);
    }
    if (command == QStringLiteral("to-csv") && arguments.size() == 3) {
        return Convert(arguments[1], arguments[2], fares::ConvertFareFileToCsv, out, err);
    }
    // No count is checked here, because this command and the next take options of their own;
    // mid(1) drops the command's name.
    if (command == QStringLiteral("gtfs"))
        return opendata::RunGtfsImport(arguments.mid(1), out, err);
    if (command == QStringLiteral("trips"))
        return opendata::RunTrips(arguments.mid(1), out, err);
    if (command == QStringLiteral("tape-start") && arguments.size() == 3) {
        return Convert(
            arguments[1], arguments[2],
            [](const QByteArray& csv) { return announce::ConvertFareCsvToStarterTape(csv); }, out,
            err);
    }
    if (command == QStringLiteral("tape-to-sjis") && arguments.size() == 3) {
        return Convert(arguments[1], arguments[2], announce::ConvertTapeCsvToAnnouncementFile, out,
                       err);
    }
    if (command == QStringLiteral("tape-to-utf8") && arguments.size() == 3) {
        return Convert(arguments[1], arguments[2], announce::ConvertAnnouncementFileToTapeCsv, out,
                       err);
    }
    if (command == QStringLiteral("check") && arguments.size() >= 2) {
        int result = Success;
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            // All files are checked even after a bad one, and the worst result wins. This relies
            // on the order of the Exit values: results 1, 2 and 0 give 2, so an unreadable file
            // outranks bad data.
            result = std::max(result, check(arguments[i], out, err));
        }
        return result;
    }
    // Reached by an unknown command as well as by a known one with the wrong number of arguments.
    // Here the usage goes to `err`; asked for with help, it goes to `out` with Success.
    err << Usage;
    return UsageOrAccess;
}

}  // namespace FareTool
