#pragma once

#include <QString>

// The route state kept beside the fare table: what the last route set chose and which stop
// is shown now. The values are those of a program that has not yet set a route.
struct RouteState {
    // The route number exactly as entered (up to 5 digits, leading zeros kept).
    QString RouteText;
    // The section of the last route set, 1 .. 300: the first stop shown and the lowest fare
    // cell that stepping writes.
    qint16 StartSection = 0;
    // The record count of the file read by the last route set.
    qint16 StopCount = 0;
    // The slot of the stop now shown.
    qint16 CurrentStop = 1;
};
