#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "announce/TapeEntry.h"

namespace announce {

// What an announcement file holds: its number of lines, which is the length of the tape, and
// the entries read from it. Lines past the last entry (blank lines, a text spanning lines)
// are entries with nothing to say.
struct AnnouncementFile {
    qint32 lineCount = 0;
    std::vector<TapeEntry> entries;
};

// The largest announcement file read: a route's tape is a few hundred short lines.
inline constexpr qint64 AnnouncementFileSizeLimit = 256 * 1024;

// The longest text of an entry, in characters: the speech engine reads an entry sentence by
// sentence, and this keeps what it reads at once for an entry within a fraction of a second.
inline constexpr qsizetype EntryTextLimit = 20000;

// Reads the bytes of an announcement file: Shift_JIS text, or UTF-8 when the bytes start with
// its byte order mark or are valid UTF-8 beyond ASCII (TextEncoding::IsUtf8); lines ended by
// CR LF or LF alone, fields taken in order across the whole file, three an entry (a text,
// which may be quoted to hold commas, then the step flag and the chime flag as 16-bit
// integers). Throws `Failure`
// when the file has no lines, a number field is not a 16-bit integer, the last entry lacks a
// field, there are more entries than lines, an entry's text is longer than EntryTextLimit, or
// the text is not valid comma-separated input.
AnnouncementFile DecodeAnnouncementFile(const QByteArray& bytes);

// The same lines in UTF-8 (a leading byte order mark is skipped), the form users edit.
AnnouncementFile DecodeAnnouncementCsv(const QByteArray& utf8);

// The announcement file of a route: `folder` (with its separator) followed by `route` and
// "tp.csv", the file name matched without regard to letter case.
QString AnnouncementFilePath(const QString& folder, const QString& route);

// Finds and reads the announcement file of a route. Throws `Failure` when it is missing, is
// not a regular file, is larger than the limit, cannot be read, or cannot be decoded; its
// description names the file, then the reason.
AnnouncementFile ReadAnnouncementFile(const QString& folder, const QString& route);

}  // namespace announce
