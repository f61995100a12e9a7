#pragma once

#include "fares/ChildFare.h"

namespace drive {

// How the fares beyond cash are shown, kept in the group "fares" of the program's own
// settings file (host/OwnSettings.h): the unit child fares are rounded up to, and whether the
// board alternates its cash fares with the IC fares.
struct FareTierOptions {
    int childUnit = fares::DefaultChildUnit;
    bool alternateIc = false;

    // The saved options; the defaults for what is missing or unreadable.
    static FareTierOptions Load();
    void save() const;
    bool operator==(const FareTierOptions&) const = default;
};

}  // namespace drive
