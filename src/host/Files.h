#pragma once

#include <QByteArray>
#include <QString>

#include "host/Failure.h"

namespace host {

// True when a file (not a folder) matches `path`. Both "\" and "/" separate folders.
bool FileExists(const QString& path);

// `path` with "\" turned into this platform's separator.
QString NativePath(const QString& path);

// A failure with a file that also says why, in words for a message's details (a loop of links,
// no permission to read); its code and description are those a message has always shown.
class FileFailure : public Failure {
  public:
    FileFailure(int code, QString reason);
    const QString& reason() const { return m_reason; }

  private:
    QString m_reason;
};

// At most `limit` bytes of the regular file at `path`; a link to one is followed. Nothing
// at `path` (or a link to nothing) fails with FileNotFound; a folder, device, FIFO, socket or
// a loop of links with PathFileAccess, without waiting (the open of a FIFO would wait for a
// writer); so does a file that may not be read; a failed read with DeviceIo. A failure of the
// file's kind or of its access is a FileFailure, which says why.
QByteArray ReadRegularFile(const QString& path, qint64 limit);

// Fails with PathFileAccess when something other than a regular file, or a link to one, is
// at `path`: a save must not put a file of its own in place of a device, FIFO, socket or a
// loop of links. The failure is a FileFailure.
void RequireRegularFileOrNothing(const QString& path);

// Fails, as a save that replaces the file at `path` (where a link leads) with a new one would,
// before anything is written: with PathNotFound when its folder is not there, with
// PathFileAccess when RequireRegularFileOrNothing fails or when the file or its folder may
// not be written. The failure is a FileFailure.
void RequireWritableFile(const QString& path);

}  // namespace host
