#pragma once

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <array>
#include <optional>

#include "drive/BusState.h"
#include "options/Options.h"

class DigitCell;
class QLabel;
class QWidget;

// Alternates the board's cash fares with the IC fares, 3 s each, while the option asks for it
// and the stop shown has IC fares, with a small mark lit beside the title: "現金" or "IC". The
// phase follows the program's monotonic clock (host/Wait.h) from the moment it was turned on;
// the timer only wakes it at each change. Off, the board is left exactly as it is.
class FareTierAlternation : public QObject {
    Q_OBJECT
  public:
    static constexpr int PhaseMilliseconds = 3000;

    // `cells` are the board's fare cells (index 0 unused); the mark is made on `board`.
    FareTierAlternation(QWidget& board,
                        const std::array<DigitCell*, Options::CellCount + 1>& cells);

    bool isOn() const { return m_on; }
    // Turning it on starts with the cash fares; off puts them back at once.
    void setOn(bool on);
    // The cells were given the cash fares of a stop anew (or went dark): these are the IC
    // fares beside them.
    void takeFares(const std::array<drive::CellFares, Options::CellCount + 1>& fares);
    // The phase of the clock now, into the cells and the mark; wakes again at the next change.
    void showPhase();

    bool showsIc() const { return m_showsIc; }
    // The cash fare of a cell, also while it shows its IC fare.
    QVariant cashValue(int cell) const;
    QLabel& mark() { return *m_mark; }
    QTimer& timer() { return m_timer; }
    void setScale(int scale);

  private:
    bool hasIc() const;
    void showIc(bool ic);

    const std::array<DigitCell*, Options::CellCount + 1>& m_cells;
    QLabel* m_mark = nullptr;
    QTimer m_timer;
    bool m_on = false;
    bool m_showsIc = false;
    qint64 m_start = 0;
    std::array<std::optional<int>, Options::CellCount + 1> m_ic{};
    // The cash values of the cells that show their IC fare now.
    std::array<std::optional<QVariant>, Options::CellCount + 1> m_heldCash{};
};
