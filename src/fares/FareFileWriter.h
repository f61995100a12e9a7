#pragma once

#include <QByteArray>
#include <vector>

#include "fares/FareRecord.h"

namespace fares {

// The .hy3 image of `records` in the layout FareFileReader reads. A name of more than 32767
// Shift_JIS bytes or more than 32767 records fails with Overflow: neither fits the signed
// 16-bit fields that every reader of the layout can take.
QByteArray EncodeFareFile(const std::vector<FareRecord>& records);

}  // namespace fares
