#pragma once

#include <array>
#include <optional>

#include "settings/pages/OptionsPage.h"
#include "tickets/SetPlgin.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Page 5: the ticket preview, its plug-in and the date printed on the ticket: the use-preview
// check box, choosing and clearing the plug-in, and choosing the fixed date.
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

    // Shows the plug-in's notes and property list.
    void ShowPlugin(const PluginSetting& plugin);

    void chkUseSeiriPrev_Click(bool checked);
    void Command1_Click();
    void Command11_Click();
    void Command7_Click();

  signals:
    // A plug-in was chosen with "...": the one accepted, or nothing when the file was refused.
    void pluginChosen(const std::optional<PluginSetting>& plugin);

  private:
    void CreateWidgets();
    void ConnectWidgets();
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
