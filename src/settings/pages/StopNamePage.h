/*
 * Hands out references to widgets that the constructor creates, so the accessors can be used on
 * any constructed page.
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

    // Index 0 or 1; `at` throws std::out_of_range for others.
    QPushButton& Command9(int index) { return *m_command9.at(index); }
    QComboBox& Combo3() { return *m_combo3; }
    QCheckBox& Check4() { return *m_check4; }

  private:
    void CreateWidgets();

    std::array<QPushButton*, 2> m_command9{};
    QComboBox* m_combo3 = nullptr;
    QCheckBox* m_check4 = nullptr;
};
