#include "passenger/BoardFares.h"

#include <QLabel>

#include "board/DigitCell.h"
#include "board/DigitText.h"
#include "board/FareBoardWindow.h"
#include "board/FareTierAlternation.h"
#include "options/Options.h"

namespace passenger {

void ShowFaresOnBoard(PassengerState& state, FareBoardWindow& board,
                      const std::array<drive::CellFares, Options::CellCount + 1>& otherFares) {
    state.fares.clear();
    state.ic.clear();
    state.child.clear();
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        const DigitCell& digits = board.fareCell(cell);
        const auto lit = [&](const QVariant& value) {
            return DigitText(value, {digits.ZeroMode(), digits.Shift(), digits.FillZero(),
                                     digits.digitCount()})
                .trimmed();
        };
        const auto litFare = [&](const std::optional<int>& fare) -> std::optional<QString> {
            if (!fare)
                return std::nullopt;
            return lit(*fare);
        };
        const QString cash = lit(board.fareTiers().cashValue(cell));
        if (cash.isEmpty())
            continue;
        const QLabel& label = board.ticketNumberLabel(cell);
        const QString ticket = label.isVisibleTo(&board) && !label.text().isEmpty()
                                   ? label.text()
                                   : QString::number(cell);
        state.fares.push_back({ticket, cash});
        state.ic.push_back(litFare(otherFares[cell].ic));
        state.child.push_back(litFare(otherFares[cell].child));
    }
}

}  // namespace passenger
