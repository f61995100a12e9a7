#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class BoundColor;
class DigitCell;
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

    QPushButton& colorButton(int index) { return *m_colorButtons.at(index); }
    DigitCell& PreviewDigit() { return *m_preview; }
    QCheckBox& infoDigitCheck(int index) { return *m_infoDigitChecks.at(index); }
    QComboBox& infoDigitList(int index) { return *m_infoDigitLists.at(index); }

  private:
    void CreateWidgets();
    QWidget* createColorFrame();
    QWidget* createInfoFrame();
    void ConnectWidgets();
    void RefreshPreview();

    std::array<QPushButton*, 3> m_colorButtons{};
    std::array<BoundColor*, 3> m_colors{};
    DigitCell* m_preview = nullptr;
    std::array<QCheckBox*, 5> m_infoDigitChecks{};
    std::array<QComboBox*, 5> m_infoDigitLists{};
};
