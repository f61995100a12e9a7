#pragma once

#include <QByteArray>
#include <QString>

#include "tickets/TicketDescription.h"

// Reads ticket plug-in files: UTF-8 JSON documents that describe a ticket. Anything that is not
// such a document, or asks for more than a ticket needs, is refused with a Failure that says
// why; nothing in a file is ever run.
namespace TicketPluginReader {

// A larger file is refused unread.
constexpr qint64 MaxFileBytes = 64 * 1024;
constexpr int MaxSize = 2000;
constexpr int MaxElements = 100;
constexpr int MaxCompanies = 32;
constexpr qsizetype MaxTextLength = 256;
constexpr qsizetype MaxNotesLength = 4000;
// A shrinking text stops at this pixel height unless it names its own least size.
constexpr int DefaultMinTextSize = 8;
// A barcode is checked with a stop name this long, to see that its symbol still fits.
constexpr int CheckedStopNameLength = 16;
// The most characters a barcode holds with its fields filled with the widest data: a ticket's
// code holds a few numbers, and a longer one makes every check and drawing slow.
constexpr qsizetype MaxBarcodeContentLength = 128;

// The pure entry point: bytes in, a description or a Failure out.
TicketDescription Parse(const QByteArray& bytes);

// The bytes of the file at `path`, at most one byte past the limit.
QByteArray ReadBytes(const QString& path);

// Reads and parses the file at `path`.
TicketDescription Load(const QString& path);

}  // namespace TicketPluginReader
