#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "fares/FareCsv.h"

class QTextStream;

// The fare data tool for users: converts fare tables between UTF-8 CSV and .hy3, checks
// .hy3 files, and makes announcement files. `arguments` leaves out the program name.
namespace FareTool {

// The largest file the tool reads: a route's fare file is at most about 20 MB.
inline constexpr qint64 InputSizeLimit = 32 * 1024 * 1024;

enum Exit {
    Success = 0,
    // A file whose data cannot be converted, or from which no route can be set.
    BadData = 1,
    // Wrong arguments, or a file that cannot be read or written.
    UsageOrAccess = 2,
};

int Run(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The bytes of `path`: regular files only, and none larger than InputSizeLimit, since a device
// or a pipe would be read without end. Nothing, with the reason on `err`, otherwise.
std::optional<QByteArray> ReadInput(const QString& path, QTextStream& err);

using Converter = std::function<fares::FareConversion(const QByteArray&)>;
// Reads `from` (a regular file within InputSizeLimit), converts it and writes `to`, saying
// what was written on `out` and what went wrong, with the warnings, on `err`.
int Convert(const QString& from, const QString& to, const Converter& converter, QTextStream& out,
            QTextStream& err);

}  // namespace FareTool
