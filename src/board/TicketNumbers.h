#pragma once

#include <QString>
#include <array>
#include <optional>

#include "options/Options.h"

// The numbering schemes of the ticket-number labels.
namespace TicketNumbers {

struct Labels {
    // Whether label 1 is set in the text face rather than the digit face.
    bool firstInWordFace = false;
    // The new text of labels 1 .. 32; none where the scheme leaves a label as it is.
    std::array<std::optional<QString>, Options::CellCount> texts;
};

// Scheme 0 .. 11 as the options list offers them; -1 (none chosen) and anything above 11
// write no numbers.
Labels LabelTexts(qint16 scheme, bool zeroPad);

// The number in decimal (at least two digits when padded), in full-width digits.
QString NumberText(int number, bool zeroPad);

}  // namespace TicketNumbers
