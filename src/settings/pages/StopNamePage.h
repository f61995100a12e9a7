/*
 * Declares the page that edits how stop names are drawn; the accessors hand out its controls by
 * reference.
 */
#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// Page 3: the stop-name display's colours, face and weight.
class StopNamePage : public OptionsPage {
    Q_OBJECT
  public:
    StopNamePage(PageContext context, QWidget* parent);

    // Index 0 is the background, 1 the text colour; at() throws std::out_of_range for others.
    QPushButton& colorButton(int index) { return *m_colorButtons.at(index); }
    QComboBox& fontList() { return *m_fontList; }
    QCheckBox& boldCheck() { return *m_boldCheck; }

  private:
    void CreateWidgets();

    std::array<QPushButton*, 2> m_colorButtons{};
    QComboBox* m_fontList = nullptr;
    QCheckBox* m_boldCheck = nullptr;
};
