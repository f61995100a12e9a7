#pragma once

#include <QStringList>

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

}  // namespace FareTool
