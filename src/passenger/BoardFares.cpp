#include "passenger/BoardFares.h"

#include <QLabel>

#include "board/DigitCell.h"
#include "board/DigitText.h"
#include "board/FareBoardWindow.h"
#include "options/Options.h"

namespace passenger {

std::vector<PassengerState::Fare> FaresOnBoard(FareBoardWindow& board) {
    std::vector<PassengerState::Fare> fares;
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        const DigitCell& digits = board.fareCell(cell);
        const QString lit = DigitText(digits.Value(), {digits.ZeroMode(), digits.Shift(),
                                                       digits.FillZero(), digits.digitCount()})
                                .trimmed();
        if (lit.isEmpty())
            continue;
        const QLabel& label = board.ticketNumberLabel(cell);
        const QString ticket = label.isVisibleTo(&board) && !label.text().isEmpty()
                                   ? label.text()
                                   : QString::number(cell);
        fares.push_back({ticket, lit});
    }
    return fares;
}

}  // namespace passenger
