/*
 * Reads a route's optional IC fare file and accepts it only if its stops match the cash table's.
 * The result holds a table, a refusal text, or neither when there is no file, but not both.
 * Exceptions from reading become the refusal text through `FailureOf`.
 */
#include "drive/IcFares.h"

#include <QStringList>

#include "drive/OperationGuard.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "fares/IcFareFile.h"
#include "fares/RouteRules.h"
#include "host/Files.h"

namespace drive {
namespace {

QStringList stopNames(const FareTable& table, int count) {
    QStringList names;
    for (int slot = 1; slot <= count; ++slot)
        names << table.Slot(slot).StopName;
    return names;
}

}  // namespace

IcFares ReadIcFares(const QString& path, const FareTable& cash, int cashCount) {
    IcFares read;
    if (!host::FileExists(path))
        return read;
    try {
        fares::FareFileReader reader(path);
        const qint16 count = reader.ReadCount();
        // A count no route has is named as such; any other is held against the cash stops.
        if (count < 0 || count > FareTable::SlotCount) {
            // Returning here also keeps `stopNames` below from asking for slots beyond the table.
            read.refusal = fares::StopCountReason(count);
            return read;
        }
        // Kept local until the names match, so a refused table does not reach the caller.
        auto table = std::make_unique<FareTable>();
        fares::LoadFareTable(reader, *table);
        read.refusal = fares::IcStopsMismatch(stopNames(cash, cashCount), stopNames(*table, count));
        if (read.refusal.isEmpty())
            read.table = std::move(table);
    } catch (const std::exception& caught) {
        read.refusal = FailureOf(caught).description();
    }
    return read;
}

}  // namespace drive
