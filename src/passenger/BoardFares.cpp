#include "passenger/BoardFares.h"

#include <QLabel>

#include "board/DegitText.h"
#include "board/Form1.h"
#include "board/H_Degit.h"
#include "options/Options.h"

namespace passenger {

std::vector<PassengerState::Fare> FaresOnBoard(Form1& board) {
    std::vector<PassengerState::Fare> fares;
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        const H_Degit& digits = board.Degit(cell);
        const QString lit = DegitText(digits.Value(), {digits.ZeroMode(), digits.Shift(),
                                                       digits.FillZero(), digits.Keta()})
                                .trimmed();
        if (lit.isEmpty())
            continue;
        const QLabel& label = board.lblSeiriNum(cell);
        const QString ticket = label.isVisibleTo(&board) && !label.text().isEmpty()
                                   ? label.text()
                                   : QString::number(cell);
        fares.push_back({ticket, lit});
    }
    return fares;
}

}  // namespace passenger
