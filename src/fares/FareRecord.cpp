/*
 * Looks up a column by its 1-based number, checking the range before indexing.
 */
#include "fares/FareRecord.h"

#include "host/Failure.h"

qint16 FareRecord::Column(int number) const {
    if (number < 1 || number > ColumnCount)
        throw Failure(Failure::IndexOutOfRange);
    return Columns[static_cast<size_t>(number - 1)];
}
