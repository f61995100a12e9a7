#pragma once

#include <QByteArray>
#include <QString>

namespace host {

// True when a file (not a folder) matches `path`. Both "\" and "/" separate folders.
bool FileExists(const QString& path);

// `path` with "\" turned into this platform's separator.
QString NativePath(const QString& path);

// At most `limit` bytes of the regular file at `path`; a link to one is followed. Nothing
// at `path` fails with FileNotFound; a folder, device, FIFO or socket with PathFileAccess,
// without waiting (the open of a FIFO would wait for a writer); a failed read with DeviceIo.
QByteArray ReadRegularFile(const QString& path, qint64 limit);

// Fails with PathFileAccess when something other than a regular file, or a link to one, is
// at `path`: a save must not put a file of its own in place of a device, FIFO or socket.
void RequireRegularFileOrNothing(const QString& path);

}  // namespace host
