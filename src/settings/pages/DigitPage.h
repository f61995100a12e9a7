#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class BoundColor;
class H_Degit;
class QCheckBox;
class QComboBox;
class QPushButton;

// Page 2: the colours of the digit parts, with a preview digit, and the information digits.
class DigitPage : public OptionsPage {
    Q_OBJECT
  public:
    DigitPage(PageContext context, QWidget* parent);

    // Also gives the preview digit the three colours.
    void ShowOptions() override;

    QPushButton& Command8(int index) { return *m_command8.at(index); }
    H_Degit& PreviewDigit() { return *m_preview; }
    QCheckBox& Check3(int index) { return *m_check3.at(index); }
    QComboBox& Combo4(int index) { return *m_combo4.at(index); }

  private:
    void CreateWidgets();
    QWidget* createColorFrame();
    QWidget* createInfoFrame();
    void ConnectWidgets();
    void RefreshPreview();

    std::array<QPushButton*, 3> m_command8{};
    std::array<BoundColor*, 3> m_colors{};
    H_Degit* m_preview = nullptr;
    std::array<QCheckBox*, 5> m_check3{};
    std::array<QComboBox*, 5> m_combo4{};
};
