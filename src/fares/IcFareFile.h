#pragma once

#include <QString>
#include <QStringList>

// A route's IC card fares lie beside its cash fares, in a file of the same format:
// "<route>ic.hy3" next to "<route>.hy3". It lists the same stops in the same order.
namespace fares {

// The IC fare file of a route: the cash fare file's path with "ic" before ".hy3".
QString IcFareFilePath(const QString& folder, const QString& routeText);

// Why the IC file's stops (their names in order) cannot stand beside the cash file's: the first
// stop whose name differs, or the first stop one of them lacks. Empty when both list the same
// stops.
QString IcStopsMismatch(const QStringList& cash, const QStringList& ic);

}  // namespace fares
