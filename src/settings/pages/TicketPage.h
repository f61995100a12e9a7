#pragma once

#include <array>
#include <optional>

#include "settings/pages/OptionsPage.h"
#include "tickets/PluginSetting.h"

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

    QCheckBox& usePreviewCheck() { return *m_usePreviewCheck; }
    QGroupBox& pluginGroup() { return *m_pluginGroup; }
    QLineEdit& pluginFileText() { return *m_pluginFileText; }
    QPushButton& choosePluginButton() { return *m_choosePluginButton; }
    QPushButton& clearPluginButton() { return *m_clearPluginButton; }
    QListWidget& propertyList() { return *m_propertyList; }
    QPlainTextEdit& pluginNotesText() { return *m_pluginNotesText; }
    QGroupBox& dateGroup() { return *m_dateGroup; }
    QRadioButton& dateModeButton(int index) { return *m_dateModeButtons.at(index); }
    QLabel& fixedDateLabel() { return *m_fixedDateLabel; }
    QPushButton& chooseDateButton() { return *m_chooseDateButton; }

    // Shows the plug-in's notes and property list.
    void ShowPlugin(const PluginSetting& plugin);

    void showPreviewFrames(bool checked);
    void choosePlugin();
    void clearPlugin();
    void chooseFixedDate();

  signals:
    // A plug-in was chosen with "...": the one accepted, or nothing when the file was refused.
    void pluginChosen(const std::optional<PluginSetting>& plugin);

  private:
    void CreateWidgets();
    void ConnectWidgets();
    QGroupBox* createPluginFrame();
    QGroupBox* createDateFrame();

    QCheckBox* m_usePreviewCheck = nullptr;
    QGroupBox* m_pluginGroup = nullptr;
    QLineEdit* m_pluginFileText = nullptr;
    QPushButton* m_choosePluginButton = nullptr;
    QPushButton* m_clearPluginButton = nullptr;
    QListWidget* m_propertyList = nullptr;
    QPlainTextEdit* m_pluginNotesText = nullptr;
    QGroupBox* m_dateGroup = nullptr;
    std::array<QRadioButton*, 3> m_dateModeButtons{};
    QLabel* m_fixedDateLabel = nullptr;
    QPushButton* m_chooseDateButton = nullptr;
};
