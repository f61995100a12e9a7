#pragma once

#include <QString>

// One entry of an announcement file: the words to speak, whether stepping the tape to it also
// steps the board (1), and which chime sounds first (1, 2 or 3; anything else none).
struct TapeEntry {
    QString Text;
    qint16 StepFlag = 0;
    qint16 ChimeFlag = 0;

    bool operator==(const TapeEntry&) const = default;
};
