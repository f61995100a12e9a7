/*
 * Checks values meant for controls and returns them unchanged, or throws before the caller can use
 * them.
 */
#include "host/ControlValues.h"

#include <limits>

#include "host/Failure.h"

namespace ControlValues {

qint16 CheckValue(qint16 value) {
    if (value < 0 || value > 2)
        throw Failure(Failure::InvalidPropertyValue);
    return value;
}

qint16 ListPosition(qint16 value, int entries) {
    // With no entries, only -1 passes, because 0 already reaches `entries`.
    if (value < -1 || value >= entries)
        throw Failure(Failure::InvalidPropertyValue);
    return value;
}

int ScrollValue(qint32 value, int minimum, int maximum) {
    // Tested before the bar's own limits, so 40000 fails with Overflow even where it also exceeds
    // `maximum`.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw Failure(Failure::Overflow);
    if (value < minimum || value > maximum)
        throw Failure(Failure::InvalidPropertyValue);
    return value;
}

}  // namespace ControlValues
