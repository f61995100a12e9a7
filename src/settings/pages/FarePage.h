/*
 * Declares a page whose controls come in pairs: the same index in each array belongs to the same
 * folder, 0 for the fare data and 1 for the announcement data.
 */
#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class QLineEdit;
class QPushButton;

// Page 0: the folders of the fare data and of the announcement data.
class FarePage : public OptionsPage {
    Q_OBJECT
  public:
    FarePage(PageContext context, QWidget* parent);

    // `at()` throws std::out_of_range for an index other than 0 or 1.
    QLineEdit& Text2(int index) { return *m_text2.at(index); }
    QPushButton& Command3(int index) { return *m_command3.at(index); }
    QPushButton& Command10(int index) { return *m_command10.at(index); }

  private:
    void CreateWidgets();
    void ConnectWidgets();

    std::array<QLineEdit*, 2> m_text2{};
    std::array<QPushButton*, 2> m_command3{};
    std::array<QPushButton*, 2> m_command10{};
};
