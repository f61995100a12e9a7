#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "control/PreviewWidening.h"
#include "control/RouteEntry.h"
#include "drive/BusState.h"
#include "options/Options.h"

class DoubleClickFrame;
class Form1;
class GroupFrame;
struct PluginSetting;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class RoutePicker;
class TicketPreview;

namespace drive {
class BusDrive;
class TapePlayer;
}  // namespace drive

// The operator's control panel "集中操作盤": route entry, stepping, display clear, the speech
// tape, backlight, stop-name scroll settings, settings and version. Its clicks and keys go to
// the drive; its controls show the drive's state.
class frmCtl : public QWidget {
    Q_OBJECT
  public:
    // The panel starts `drive`'s operations and shows its state; the backlight and the
    // stop-name scroll settings act on `board`.
    frmCtl(Form1& board, const Options& options, drive::BusDrive& drive);
    ~frmCtl() override;

    Form1& board() { return m_board; }
    const Options& options() const { return m_options; }
    drive::BusDrive& drive() { return m_drive; }
    drive::TapePlayer& tape();

    // The load step: board caption, key shapes, speech engine.
    void Form_Load();

    DoubleClickFrame& Frame1(int index);
    QPushButton& Check1() { return *m_check1; }
    QPushButton& Command2(int index) { return *m_command2.at(index); }
    GroupFrame& grpH_Tape() { return *m_grpH_Tape; }
    QPushButton& cmdTapeNext() { return *m_cmdTapeNext; }
    QPushButton& cmdTapeBack() { return *m_cmdTapeBack; }
    QPushButton& cmdTapeStop() { return *m_cmdTapeStop; }
    QPushButton& cmdTapeSet() { return *m_cmdTapeSet; }
    GroupFrame& Frame2() { return *m_frame2; }
    QPushButton& Option4(int index) { return *m_option4.at(index); }
    QWidget& Frame6() { return *m_frame6; }
    QLabel& Label3(int index) { return *m_label3.at(index); }
    QLabel& Label1(int index) { return *m_label1.at(index); }
    QScrollBar& HScroll1(int index) { return *m_hScroll1.at(index); }
    QCheckBox& Check2() { return *m_check2; }
    QPushButton& Command4() { return *m_command4; }
    QPushButton& Command8() { return *m_command8; }
    QPushButton& Check4() { return *m_check4; }
    QLabel& Label4() { return *m_label4; }
    TicketPreview& picSeirikenPrev() { return *m_picSeirikenPrev; }
    QComboBox& Combo1() { return *m_combo1; }
    // The preview's pop-up menu, never shown in a menu bar, and its one entry "コピー(&C)".
    QMenu& MnuHide() { return *m_mnuHide; }
    QAction& MnuHideCopy() { return *m_mnuHideCopy; }
    // The context menu's "乗客用表示..." (F4).
    QAction& PassengerDisplayAction() { return *m_passengerDisplayAction; }

    // Route and section entry.
    QLabel& Label2(int index) { return *m_label2.at(index); }
    QPushButton& CommandButton1(int index) { return *m_keys.at(index); }
    QPushButton& Command1(int index);
    // The list frame's controls: reaching one makes the frame.
    QListWidget& List2(int index);
    QListWidget& List3(int index);
    const RouteEntry& Keypad() const { return m_keypad; }
    // The keypad displays show the route in use and its section again (both empty before the
    // first route set), as after a route set that was refused.
    void ShowRouteInUse();
    // "系統一覧..." (F3, or the menu of the keypad displays): opens the route list of the fare
    // folder, whose choice is keyed in with KeyRoute. Nothing while the keypad is disabled.
    QAction& RouteListAction() { return *m_routeListAction; }
    void ShowRouteList();
    // The route list window, once opened.
    RoutePicker* routePicker() { return m_routePicker; }
    // Keys route `number` and section 1 on the keypad, brought to the front, ready for
    // "リセット": the keys "系統", the digits, "区間" and "1" pressed in turn.
    void KeyRoute(int number);
    qint16 EntryMode() const { return m_entryMode; }

    // Which of OFF, ON1 and ON2 is selected.
    std::array<bool, 3> BacklightSelection() const;
    // The state the board shows for that selection: the first selected, ON2 when none is.
    int BacklightState() const;
    // The backlight switch: shows state `index`'s panel picture and ticket-number colour on the
    // board. The selection of the buttons is left as it is.
    void Option4_Click(int index);
    // The version dialog's text.
    static QString VersionText();

    void CommandButton1_Click(int index);
    void Command1_Click(int index);
    void Frame1_DblClick(int index);
    void Command4_Click();
    void Command8_Click();
    void cmdTapeNext_Click();
    void cmdTapeBack_Click();
    void cmdTapeStop_Click();
    void cmdTapeSet_Click();
    // The preview toggle ">>" / "<<": widens the panel to show the ticket preview.
    void Check4_Click(bool checked);
    void MnuHideCopy_Click();
    // The orderly end without the question: the display blanked, the sounds closed, the
    // speech engine released, the settings file written, then the process ends. Closing after Yes
    // and a request from the system to end (a logout, `kill`) both come here.
    void EndProgram();

    // The preview takes the plug-in's ticket size and, when it offers them, its company names.
    void TakePlugin(const PluginSetting& plugin);
    // A plug-in chosen on the options page: the company names of the one before go, and an
    // accepted one is taken and draws the ticket of the stop on the board at once.
    void PluginChosen(const std::optional<PluginSetting>& plugin);

    // The panel's part of the settings file: its place, scroll values, entry mode and toggles.
    PanelState GetCtrlDataInfo() const;
    // Fails (code 6 or 380) at the first value the panel's controls cannot take.
    void SetCtrlDataInfo(const PanelState& state);

  signals:
    // "設定...": the options dialog is to be shown, modally; it has closed when this returns.
    void optionsRequested();
    // The program ends: what it keeps for the next run is to be saved now.
    void ending();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildKeypadFrame();
    void buildListFrame();
    void buildTapeGroup();
    void buildBacklightFrame();
    void buildScrollFrame();
    void buildPreviewArea();
    void HScroll1_Change(int index);
    void List_Click(bool routeList);
    void showKeypadTarget();
    void nameControls();
    // Shows the parts of the drive's state that changed on the panel's controls.
    void showBus(const drive::BusState& state, drive::BusParts parts);
    void drawTicket(const std::optional<drive::TicketShow>& ticket);

    Form1& m_board;
    const Options& m_options;
    drive::BusDrive& m_drive;
    std::array<DoubleClickFrame*, 2> m_frame1{};
    QPushButton* m_check1 = nullptr;
    std::array<QPushButton*, 2> m_command2{};
    GroupFrame* m_grpH_Tape = nullptr;
    QPushButton* m_cmdTapeNext = nullptr;
    QPushButton* m_cmdTapeBack = nullptr;
    QPushButton* m_cmdTapeStop = nullptr;
    QPushButton* m_cmdTapeSet = nullptr;
    GroupFrame* m_frame2 = nullptr;
    std::array<QPushButton*, 3> m_option4{};
    QWidget* m_frame6 = nullptr;
    std::array<QLabel*, 2> m_label3{};
    std::array<QLabel*, 2> m_label1{};
    std::array<QScrollBar*, 2> m_hScroll1{};
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_command4 = nullptr;
    QPushButton* m_command8 = nullptr;
    QPushButton* m_check4 = nullptr;
    QLabel* m_label4 = nullptr;
    TicketPreview* m_picSeirikenPrev = nullptr;
    QComboBox* m_combo1 = nullptr;
    QMenu* m_mnuHide = nullptr;
    QAction* m_mnuHideCopy = nullptr;
    QAction* m_passengerDisplayAction = nullptr;

    std::array<QLabel*, 3> m_label2{};
    QAction* m_routeListAction = nullptr;
    RoutePicker* m_routePicker = nullptr;
    std::array<QPushButton*, 12> m_keys{};
    std::array<QPushButton*, 2> m_command1{};
    std::array<QListWidget*, 5> m_list2{};
    std::array<QListWidget*, 3> m_list3{};
    RouteEntry m_keypad;
    qint16 m_entryMode = 0;
    PreviewWidening m_previewWidening;
};
