/*
 * Rebuilds the passenger state's fares, ic and child lists, first from the board's cells and then
 * from the bus's tickets beyond them. The three lists run in parallel: each ticket listed adds one
 * entry to every one of them, a nullopt where it has no such fare, so an index means the same
 * ticket in all three.
 */
#include "passenger/BoardFares.h"

#include <QLabel>

#include "board/DigitCell.h"
#include "board/DigitText.h"
#include "board/FareBoardWindow.h"
#include "board/FareTierAlternation.h"
#include "fares/ChildFare.h"
#include "options/Options.h"

namespace passenger {

void ShowFaresOnBoard(PassengerState& state, FareBoardWindow& board, const drive::BusState& bus,
                      int childUnit) {
    state.fares.clear();
    state.ic.clear();
    state.child.clear();
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        const DigitCell& digits = board.fareCell(cell);
        // Trimmed, so a cell whose digits are all blank gives an empty text, which the loop takes
        // as nothing lit.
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
        // Visibility is asked relative to the board, so a label still counts as shown while the
        // board window itself is hidden.
        const QString ticket = label.isVisibleTo(&board) && !label.text().isEmpty()
                                   ? label.text()
                                   : QString::number(cell);
        state.fares.push_back({ticket, cash});
        state.ic.push_back(litFare(bus.otherFares[cell].ic));
        state.child.push_back(litFare(bus.otherFares[cell].child));
    }
    if (bus.cleared)
        return;
    // `fares` is indexed from 0 by ticket, unlike `otherFares` above, which is indexed by cell
    // number: index 32 is ticket 33.
    for (size_t index = Options::CellCount; index < bus.fares.size(); ++index) {
        // 0 is a ticket not issued yet, -1 a ride the file gives no fare for.
        const int fare = bus.fares[index];
        if (fare <= 0)
            continue;
        state.fares.push_back({QString::number(index + 1), QString::number(fare)});
        state.ic.push_back(std::nullopt);
        // `fares` is doubled already while the night switch is on.
        const std::optional<int> child = fares::ChildFare(fare, childUnit, false);
        state.child.push_back(child ? std::optional<QString>(QString::number(*child))
                                    : std::nullopt);
    }
}

}  // namespace passenger
