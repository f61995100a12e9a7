#pragma once

#include <QString>
#include <memory>

#include "fares/FareTable.h"

namespace drive {

// The IC fares of a route read beside its cash fares: the table, or why the file is refused.
struct IcFares {
    // Nothing when there is no IC file or it was refused.
    std::unique_ptr<FareTable> table;
    // Why the file at `path` was refused; empty when it was taken or is not there.
    QString refusal;
};

// Reads the IC fare file at `path` when there is one: it must read whole, as a cash fare file
// must, and list the same `cashCount` stops as `cash`, by name and in order.
IcFares ReadIcFares(const QString& path, const FareTable& cash, int cashCount);

}  // namespace drive
