#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "control/PreviewWidening.h"
#include "control/RouteEntry.h"
#include "drive/BusState.h"
#include "options/Options.h"

class DoubleClickFrame;
class FareBoardWindow;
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
class ControlPanel : public QWidget {
    Q_OBJECT
  public:
    // The panel starts `drive`'s operations and shows its state; the backlight and the
    // stop-name scroll settings act on `board`.
    ControlPanel(FareBoardWindow& board, const Options& options, drive::BusDrive& drive);
    ~ControlPanel() override;

    FareBoardWindow& board() { return m_board; }
    const Options& options() const { return m_options; }
    drive::BusDrive& drive() { return m_drive; }
    drive::TapePlayer& tape();

    // The load step: board caption, key shapes, speech engine.
    void load();

    DoubleClickFrame& entryFrame(int index);
    QPushButton& displayClearButton() { return *m_displayClearButton; }
    QPushButton& stepButton(int index) { return *m_stepButtons.at(index); }
    GroupFrame& tapeGroup() { return *m_tapeGroup; }
    QPushButton& tapeNextButton() { return *m_tapeNextButton; }
    QPushButton& tapeBackButton() { return *m_tapeBackButton; }
    QPushButton& tapeStopButton() { return *m_tapeStopButton; }
    QPushButton& tapeAdjustButton() { return *m_tapeAdjustButton; }
    GroupFrame& backlightGroup() { return *m_backlightGroup; }
    QPushButton& backlightButton(int index) { return *m_backlightButtons.at(index); }
    QWidget& scrollFrame() { return *m_scrollFrame; }
    QLabel& scrollCaption(int index) { return *m_scrollCaptions.at(index); }
    QLabel& scrollValueLabel(int index) { return *m_scrollValueLabels.at(index); }
    QScrollBar& scrollBar(int index) { return *m_scrollBars.at(index); }
    QCheckBox& nightFareSwitch() { return *m_nightFareSwitch; }
    QPushButton& optionsButton() { return *m_optionsButton; }
    QPushButton& versionButton() { return *m_versionButton; }
    QPushButton& previewToggle() { return *m_previewToggle; }
    QLabel& previewCaption() { return *m_previewCaption; }
    TicketPreview& ticketPreview() { return *m_ticketPreview; }
    QComboBox& companyList() { return *m_companyList; }
    // The preview's pop-up menu, never shown in a menu bar, and its one entry "コピー(&C)".
    QMenu& previewMenu() { return *m_previewMenu; }
    QAction& previewCopyAction() { return *m_previewCopyAction; }
    // The context menu's "乗客用表示..." (F4).
    QAction& PassengerDisplayAction() { return *m_passengerDisplayAction; }
    // The context menu's "降車ボタン" (T), as the board's: both press the drive's stop button.
    QAction& StopButtonAction() { return *m_stopButtonAction; }
    QAction& LcdDisplayAction() { return *m_lcdDisplayAction; }

    // Route and section entry.
    QLabel& keypadDisplay(int index) { return *m_keypadDisplays.at(index); }
    QPushButton& keypadKey(int index) { return *m_keys.at(index); }
    QPushButton& resetButton(int index);
    // The list frame's controls: reaching one makes the frame.
    QListWidget& routeDigitList(int index);
    QListWidget& sectionDigitList(int index);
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
    void showBacklight(int index);
    // The version dialog's text.
    static QString VersionText();

    void pressKey(int index);
    void setEnteredRoute(int index);
    void switchEntryFrame(int index);
    void openOptions();
    void showVersion();
    void stepTapeForward();
    void stepTapeBack();
    void stopSpeech();
    void adjustSpeech();
    // The preview toggle ">>" / "<<": widens the panel to show the ticket preview.
    void togglePreview(bool checked);
    void copyPreview();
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
    PanelState panelState() const;
    // Fails (code 6 or 380) at the first value the panel's controls cannot take.
    void setPanelState(const PanelState& state);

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
    void applyScrollSetting(int index);
    void playListSound(bool routeList);
    void showKeypadTarget();
    void nameControls();
    // Shows the parts of the drive's state that changed on the panel's controls.
    void showBus(const drive::BusState& state, drive::BusParts parts);
    void drawTicket(const std::optional<drive::TicketShow>& ticket);

    FareBoardWindow& m_board;
    const Options& m_options;
    drive::BusDrive& m_drive;
    std::array<DoubleClickFrame*, 2> m_entryFrames{};
    QPushButton* m_displayClearButton = nullptr;
    std::array<QPushButton*, 2> m_stepButtons{};
    GroupFrame* m_tapeGroup = nullptr;
    QPushButton* m_tapeNextButton = nullptr;
    QPushButton* m_tapeBackButton = nullptr;
    QPushButton* m_tapeStopButton = nullptr;
    QPushButton* m_tapeAdjustButton = nullptr;
    GroupFrame* m_backlightGroup = nullptr;
    std::array<QPushButton*, 3> m_backlightButtons{};
    QWidget* m_scrollFrame = nullptr;
    std::array<QLabel*, 2> m_scrollCaptions{};
    std::array<QLabel*, 2> m_scrollValueLabels{};
    std::array<QScrollBar*, 2> m_scrollBars{};
    QCheckBox* m_nightFareSwitch = nullptr;
    QPushButton* m_optionsButton = nullptr;
    QPushButton* m_versionButton = nullptr;
    QPushButton* m_previewToggle = nullptr;
    QLabel* m_previewCaption = nullptr;
    TicketPreview* m_ticketPreview = nullptr;
    QComboBox* m_companyList = nullptr;
    QMenu* m_previewMenu = nullptr;
    QAction* m_previewCopyAction = nullptr;
    QAction* m_passengerDisplayAction = nullptr;
    QAction* m_stopButtonAction = nullptr;
    QAction* m_lcdDisplayAction = nullptr;

    std::array<QLabel*, 3> m_keypadDisplays{};
    QAction* m_routeListAction = nullptr;
    RoutePicker* m_routePicker = nullptr;
    std::array<QPushButton*, 12> m_keys{};
    std::array<QPushButton*, 2> m_resetButtons{};
    std::array<QListWidget*, 5> m_routeDigitLists{};
    std::array<QListWidget*, 3> m_sectionDigitLists{};
    RouteEntry m_keypad;
    qint16 m_entryMode = 0;
    PreviewWidening m_previewWidening;
};
