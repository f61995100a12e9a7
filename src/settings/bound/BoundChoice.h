#pragma once

#include <vector>

#include "options/Options.h"
#include "settings/bound/BoundControl.h"

class QRadioButton;

// A group of mutually exclusive choices holding one flag per choice (-1 selected, 0 not). The
// operator's click selects one choice and deselects the others. The record may hold no choice
// selected or several: Show() applies the flags in order, a non-zero flag selecting its choice
// (and deselecting the others), a zero flag deselecting it, and the flags then say what is shown.
class BoundChoice : public BoundControl {
    Q_OBJECT
  public:
    BoundChoice(std::vector<QRadioButton*> buttons, std::vector<qint16*> flags);
    BoundChoice(QRadioButton& first, QRadioButton& second, Options::FlagPair& flags);
    void Show() override;

  signals:
    // A choice became selected, by a click or by Show().
    void selected(int index);

  private:
    void select(int index);
    void put();

    std::vector<QRadioButton*> m_buttons;
    std::vector<qint16*> m_flags;
};
