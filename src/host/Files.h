#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace host {

// True when a file (not a folder) matches `path`. Both "\" and "/" separate folders.
bool FileExists(const QString& path);

// `path` with "\" turned into this platform's separator.
QString NativePath(const QString& path);

// The regular file at `path`, open for reading; a link to one is followed. Every reader of a
// file in a user's folder opens it here. Nothing at `path` fails with FileNotFound; a folder,
// device, FIFO or socket with PathFileAccess, without waiting (the open of a FIFO would wait
// for a writer, a device may never end), and so does a file that cannot be opened.
std::unique_ptr<QFile> OpenRegularFile(const QString& path);

// At most `limit` bytes of the regular file at `path`, opened as OpenRegularFile opens it; a
// failed read fails with DeviceIo. A reader that refuses a larger file asks for one byte more
// than it takes: a file that fills that byte is too large, even one that grew while read.
QByteArray ReadRegularFile(const QString& path, qint64 limit);

// Why the regular-file reader refused `path`, in plain English for the messages of faretool:
// "no such file", "not a regular file", "permission denied" or "read error".
QString WhyNotRead(const QString& path);

// Fails with PathFileAccess when something other than a regular file, or a link to one, is
// at `path`: a save must not put a file of its own in place of a device, FIFO or socket.
void RequireRegularFileOrNothing(const QString& path);

}  // namespace host
