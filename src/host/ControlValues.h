#pragma once

#include <QtGlobal>

// The limits that check boxes, lists and scroll bars put on a value set from code: a value
// they cannot take fails (code 380, or 6 for a scroll value beyond 16 bits) instead of
// being bent into range.
namespace ControlValues {

// 0 unchecked, 1 checked, 2 greyed.
qint16 CheckValue(qint16 value);
// -1 (no entry) up to the last of `entries`.
qint16 ListPosition(qint16 value, int entries);
// A stored 32-bit value for a 16-bit bar from `minimum` to `maximum`.
int ScrollValue(qint32 value, int minimum, int maximum);

}  // namespace ControlValues
