#pragma once

#include <QString>

// The rules that turn the entered route and section texts into a file and a start section.
namespace fares {

// The numeric value of a text as the entry reads it: blanks, tabs and line feeds anywhere
// are skipped, then an optional sign, digits, an optional decimal fraction and an optional
// exponent are read up to the first character that cannot continue the number. A text
// without a number (also the empty text) is 0.
double NumericValue(const QString& text);

// `folder` followed by "\" when it is not empty and does not already end with "\" or "/".
QString FolderWithSeparator(const QString& folder);

// The canonical decimal form of the numeric value of `routeText`: "00012" gives "12",
// "" and "00000" give "0".
QString RouteNumberText(const QString& routeText);

// The fare data file of a route: the folder with its separator, the route number text and
// ".hy3". An empty folder gives a bare file name, found in the working directory.
QString FareFilePath(const QString& folder, const QString& routeText);

// The start section of a section text: its numeric value rounded to a whole number (a half
// to the even neighbour), then kept within 1 .. 300 (0 gives 1, 301 or more give 300).
// Values below 1 or beyond 16 bits cannot be keyed in; they are kept within the same range
// rather than failing, so the route set never starts from a section outside its table.
qint16 SectionFromText(const QString& sectionText);

// A route needs two stops, since the last one can never be the start, and fits the 301
// slots of the fare table. Why `count` stops cannot make a route; empty when they can.
QString StopCountFault(int count);
// The same, in the words the panel and the route list show.
QString StopCountReason(int count);

}  // namespace fares
