#pragma once

#include <QByteArray>
#include <vector>

#include "announce/TapeEntry.h"

namespace announce {

// The bytes of an announcement file: one line an entry, ended by CR LF, the text in Shift_JIS
// (quoted when it holds a comma or a quote) and the two flags as numbers. Throws `Failure` with
// the entry's number when a text has a character without a Shift_JIS form or a line break.
QByteArray EncodeAnnouncementFile(const std::vector<TapeEntry>& entries);

// The same lines in UTF-8, the form users edit; only a line break in a text is refused.
QByteArray EncodeAnnouncementCsv(const std::vector<TapeEntry>& entries);

}  // namespace announce
