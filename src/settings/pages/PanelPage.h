#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"

class BoundChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Page 1: the ticket-number labels (colours, numbering scheme, zero padding) and the board's
// panel pictures.
class PanelPage : public OptionsPage {
    Q_OBJECT
  public:
    PanelPage(PageContext context, QWidget* parent);

    // The texts of the twelve numbering schemes, in list order.
    static QStringList SchemeTexts();

    QCheckBox& Check1() { return *m_check1; }
    QGroupBox& Frame3() { return *m_frame3; }
    QPushButton& Command5(int index) { return *m_command5.at(index); }
    QComboBox& Combo2() { return *m_combo2; }
    QCheckBox& Check2() { return *m_check2; }
    QGroupBox& Frame4() { return *m_frame4; }
    QRadioButton& Option3(int index) { return *m_option3.at(index); }
    QGroupBox& Frame6(int index) { return *m_frame6.at(index); }
    QLineEdit& txtSelectPanel(int index) { return *m_txtSelectPanel.at(index); }
    QPushButton& Command6(int index) { return *m_command6.at(index); }
    QLabel& YellowStrip() { return *m_yellowStrip; }

  private:
    void CreateWidgets();
    QWidget* createTicketNumberSide();
    QWidget* createPanelSide();
    void ConnectWidgets();
    void AddComboItem();
    // The per-state frames are there exactly while the panels are chosen one by one.
    void PanelChoice();

    QCheckBox* m_check1 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    std::array<QPushButton*, 3> m_command5{};
    QComboBox* m_combo2 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    std::array<QRadioButton*, 8> m_option3{};
    std::array<QGroupBox*, 3> m_frame6{};
    std::array<QLineEdit*, 3> m_txtSelectPanel{};
    std::array<QPushButton*, 3> m_command6{};
    QLabel* m_yellowStrip = nullptr;
    std::array<BoundChoice*, 4> m_panelChoices{};
};
