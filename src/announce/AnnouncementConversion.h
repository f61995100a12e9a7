#pragma once

#include <QByteArray>
#include <functional>

#include "fares/FareCsv.h"

// The announcement file conversions of faretool.
namespace announce {

// A starter announcement file from a fare CSV table: for every stop after the first, in
// order, "次は、<stop>です。" with step flag 1 and chime 1, so that "送り" speaks the next stop
// and steps the board there. Given `englishName`, the English name of a stop, each entry also
// says "The next stop is <name>." after it (", the last stop." at the last stop).
fares::FareConversion ConvertFareCsvToStarterTape(
    const QByteArray& fareCsv, const std::function<QString(const QString&)>& englishName = {});

// A UTF-8 announcement CSV to the Shift_JIS file the program reads; a text with a character
// that has no Shift_JIS form is refused with its line.
fares::FareConversion ConvertTapeCsvToAnnouncementFile(const QByteArray& utf8);

// An announcement file to UTF-8 CSV.
fares::FareConversion ConvertAnnouncementFileToTapeCsv(const QByteArray& shiftJis);

}  // namespace announce
