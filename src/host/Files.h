#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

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

// The regular file at `path`, open for reading; a link to one is followed. Every reader of a
// file in a user's folder opens it here. Nothing at `path` (or a link to nothing) fails with
// FileNotFound; a folder, device, FIFO, socket or a loop of links with PathFileAccess, without
// waiting (the open of a FIFO would wait for a writer, a device may never end); so does a file
// that may not be read. A failure of the file's kind or of its access is a FileFailure, which
// says why.
std::unique_ptr<QFile> OpenRegularFile(const QString& path);

// At most `limit` bytes of the regular file at `path`, opened as OpenRegularFile opens it; a
// failed read fails with DeviceIo. A reader that refuses a larger file asks for one byte more
// than it takes: a file that fills that byte is too large, even one that grew while read.
QByteArray ReadRegularFile(const QString& path, qint64 limit);

// Why the regular-file reader refused `path`, in plain English for the messages of faretool:
// "no such file", "not a regular file", "permission denied" or "read error".
QString WhyNotRead(const QString& path);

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
