#pragma once

#include <array>

#include "settings/pages/OptionsPage.h"
#include "tickets/TicketPageControls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Page 5: the ticket preview, its plug-in and the date printed on the ticket. The page builds
// and binds the controls; what the preview box, the plug-in buttons and the date button do is
// wired by the ticket preview.
class TicketPage : public OptionsPage {
    Q_OBJECT
  public:
    TicketPage(PageContext context, QWidget* parent);

    QCheckBox& chkUseSeiriPrev() { return *m_chkUseSeiriPrev; }
    QGroupBox& Frame10() { return *m_frame10; }
    QLineEdit& txtSeiriPlgDir() { return *m_txtSeiriPlgDir; }
    QPushButton& Command1() { return *m_command1; }
    QPushButton& Command11() { return *m_command11; }
    QListWidget& List1() { return *m_list1; }
    QPlainTextEdit& txtPlginComment() { return *m_txtPlginComment; }
    QGroupBox& Frame7() { return *m_frame7; }
    QRadioButton& Option4(int index) { return *m_option4.at(index); }
    QLabel& Label10() { return *m_label10; }
    QPushButton& Command7() { return *m_command7; }

    // The controls the ticket preview's handlers and SetPlgin work on.
    TicketPageControls controls();

  private:
    void CreateWidgets();
    QGroupBox* createPluginFrame();
    QGroupBox* createDateFrame();

    QCheckBox* m_chkUseSeiriPrev = nullptr;
    QGroupBox* m_frame10 = nullptr;
    QLineEdit* m_txtSeiriPlgDir = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command11 = nullptr;
    QListWidget* m_list1 = nullptr;
    QPlainTextEdit* m_txtPlginComment = nullptr;
    QGroupBox* m_frame7 = nullptr;
    std::array<QRadioButton*, 3> m_option4{};
    QLabel* m_label10 = nullptr;
    QPushButton* m_command7 = nullptr;
};
