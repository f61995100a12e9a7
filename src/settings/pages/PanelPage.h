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

    QCheckBox& autoNumbersCheck() { return *m_autoNumbersCheck; }
    QGroupBox& ticketNumberGroup() { return *m_ticketNumberGroup; }
    QPushButton& numberColorButton(int index) { return *m_numberColorButtons.at(index); }
    QComboBox& schemeList() { return *m_schemeList; }
    QCheckBox& zeroPadCheck() { return *m_zeroPadCheck; }
    QGroupBox& panelGroup() { return *m_panelGroup; }
    QRadioButton& panelChoiceButton(int index) { return *m_panelChoiceButtons.at(index); }
    QGroupBox& statePanelGroup(int index) { return *m_statePanelGroups.at(index); }
    QLineEdit& panelFileText(int index) { return *m_panelFileTexts.at(index); }
    QPushButton& choosePanelButton(int index) { return *m_choosePanelButtons.at(index); }
    QLabel& YellowStrip() { return *m_yellowStrip; }

  private:
    void CreateWidgets();
    QWidget* createTicketNumberSide();
    QWidget* createPanelSide();
    void ConnectWidgets();
    void fillSchemeList();
    // The per-state frames are there exactly while the panels are chosen one by one.
    void showStatePanelGroups();

    QCheckBox* m_autoNumbersCheck = nullptr;
    QGroupBox* m_ticketNumberGroup = nullptr;
    std::array<QPushButton*, 3> m_numberColorButtons{};
    QComboBox* m_schemeList = nullptr;
    QCheckBox* m_zeroPadCheck = nullptr;
    QGroupBox* m_panelGroup = nullptr;
    std::array<QRadioButton*, 8> m_panelChoiceButtons{};
    std::array<QGroupBox*, 3> m_statePanelGroups{};
    std::array<QLineEdit*, 3> m_panelFileTexts{};
    std::array<QPushButton*, 3> m_choosePanelButtons{};
    QLabel* m_yellowStrip = nullptr;
    std::array<BoundChoice*, 4> m_panelChoices{};
};
