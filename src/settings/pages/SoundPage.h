#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// Page 4: the sounds of the route set, the reset, the steps and before the announcements,
// with a sub-page for each of the last two.
class SoundPage : public OptionsPage {
    Q_OBJECT
  public:
    SoundPage(PageContext context, QWidget* parent);

    // Index 0, 1 and 3 .. 10; there is no index 2, which fails with IndexOutOfRange.
    QLineEdit& txtSelectSound(int index);
    QPushButton& cmdSelectSound(int index);
    QPushButton& Option5(int index) { return *m_option5.at(index); }
    QGroupBox& Frame2(int index) { return *m_frame2.at(index); }
    // The sub-page in front.
    int FrontSubPage() const;
    QRadioButton& Option6(int index) { return *m_option6.at(index); }
    QRadioButton& Option7(int index) { return *m_option7.at(index); }
    QRadioButton& Option2(int index) { return *m_option2.at(index); }
    QComboBox& Combo1() { return *m_combo1; }

  private:
    void CreateWidgets();
    QGroupBox* createStepFrame();
    QGroupBox* createChimeFrame();
    void addSoundRow(QGridLayout& layout, int row, int column, int index, const QString& label);
    void ConnectWidgets();

    std::array<QLineEdit*, 11> m_txtSelectSound{};
    std::array<QPushButton*, 11> m_cmdSelectSound{};
    std::array<QPushButton*, 2> m_option5{};
    std::array<QGroupBox*, 2> m_frame2{};
    QStackedWidget* m_subPages = nullptr;
    std::array<QRadioButton*, 2> m_option6{};
    std::array<QRadioButton*, 2> m_option7{};
    std::array<QRadioButton*, 4> m_option2{};
    QComboBox* m_combo1 = nullptr;
};
