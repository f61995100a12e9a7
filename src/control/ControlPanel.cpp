/*
 * Builds the driver's control panel and joins it to the drive. Presses go out as calls on m_drive;
 * changes come back through BusModel::changed to showBus, which updates the controls for the parts
 * that changed. Two entry frames share one place, the digit lists (index 0) and the keypad (index
 * 1), and switchEntryFrame decides which is in front. The scroll bars and backlight buttons act on
 * the board directly. Construct the panel first, then call load(), which hands it to the board and
 * starts speech; EndProgram releases the board, sound and speech before the process ends.
 */
#include "control/ControlPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainterPath>
#include <QScrollBar>

#include "board/Backlight.h"
#include "board/BoardLayout.h"
#include "board/FareBoardWindow.h"
#include "board/LcdDisplayEntry.h"
#include "board/PassengerDisplayEntry.h"
#include "board/StopButtonEntry.h"
#include "control/PanelWidgets.h"
#include "control/ReversedScrollBar.h"
#include "control/RoutePicker.h"
#include "desktop/GroupFrame.h"
#include "desktop/KnownNames.h"
#include "desktop/StandardLook.h"
#include "desktop/VersionDialog.h"
#include "desktop/WindowFrame.h"
#include "desktop/WrappingButton.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "host/Clock.h"
#include "host/ControlValues.h"
#include "host/Executable.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "host/Process.h"
#include "options/Options.h"
#include "sound/JapaneseSpeechEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/SpeechAdjustDialog.h"
#include "stopname/StopNameDisplay.h"
#include "tickets/PluginSetting.h"
#include "tickets/TicketPluginCalls.h"
#include "tickets/TicketPreview.h"

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor KeyGrey(0xE0, 0xE0, 0xE0);
const QColor DisplayOrange(0xFF, 0x80, 0x00);
const QColor ValueOrange(0xFF, 0xC0, 0x80);
const QColor TapeGrey(96, 96, 96);

// Colours a control while it is enabled. Disabled, it keeps its background but takes the
// standard greyed text and button face, so that it looks disabled.
void paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    const QPalette standard = desktop::StandardPalette();
    // Active and Inactive get the same colours, so the panel does not change its look when another
    // window takes the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
            palette.setColor(group, role, background);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, background);
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    for (auto role : {QPalette::Button, QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    widget->setPalette(palette);
    // A plain child widget does not fill its own background, so without this the Window colour set
    // above would not show on labels and frames.
    widget->setAutoFillBackground(true);
}

// A check box on a coloured ground whose box keeps the standard white face and check mark.
void paintCheckBox(QWidget* widget, const QColor& background, const QColor& text) {
    // paint() has to run first, as it colours Base and Text too. Those two are then put back to
    // standard for the box and its check mark, while the ground and the caption keep the Window
    // and WindowText colours.
    paint(widget, background, text);
    QPalette palette = widget->palette();
    const QPalette standard = desktop::StandardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Base, QPalette::Text})
            palette.setColor(group, role, standard.color(group, role));
    }
    widget->setPalette(palette);
}

// A standard grey button face with its own text colour, whatever the frame around it.
void setTextColor(QWidget* widget, const QColor& text) {
    // Starts from the standard palette, not the widget's own, so colours given earlier by paint()
    // are lost. The Disabled group is left alone and keeps its standard grey text.
    QPalette palette = desktop::StandardPalette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, text);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
    widget->setPalette(palette);
}

QFont sizedFont(const QWidget* widget, qreal points, bool bold) {
    // Works on a copy of the widget's font, so the family carries over and the widget itself does
    // not change.
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    return label;
}

template <typename Button>
Button* makeButton(QWidget* parent, const QString& text, const QRect& rect) {
    auto* button = new Button(text, parent);
    button->setGeometry(rect);
    return button;
}

// The keypad grid: row by row from the top, "7 8 9", "4 5 6", "1 2 3", "0 系統 区間".
constexpr int KeyGrid[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 10, 11}};

}  // namespace

// The board and the drive are held by reference and must outlive the panel. The order in the body
// matters: showBus at the end touches the tape group, the scroll frame and the night-fare switch,
// so the build steps have to come before it.
ControlPanel::ControlPanel(FareBoardWindow& board, const Options& options, drive::BusDrive& drive)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_board(board),
      m_options(options),
      m_drive(drive) {
    setWindowTitle(QStringLiteral("集中操作盤"));
    // The preview controls start at x 358, to the right of this width, and come into view when
    // togglePreview widens the panel.
    setFixedSize(353, 173);
    paint(this, Black, White);
    setFont(sizedFont(this, 9, false));

    // The list frame waits until it is first brought to the front: most drivers key.
    buildKeypadFrame();
    m_passengerDisplayAction = AddPassengerDisplayEntry(*this);
    m_stopButtonAction = AddStopButtonEntry(*this);
    // The panel's own entry and the board's entry both lead to the same request, so it makes no
    // difference which window's menu the driver uses.
    for (QAction* entry : {m_stopButtonAction, &board.StopButtonAction()})
        connect(entry, &QAction::triggered, this, [this] { m_drive.requestStop(); });
    m_lcdDisplayAction = AddLcdDisplayEntry(*this);

    m_displayClearButton =
        makeButton<QPushButton>(this, QStringLiteral("表示消去"), {142, 5, 85, 25});
    m_displayClearButton->setCheckable(true);
    setTextColor(m_displayClearButton, Black);
    // Stays disabled until showBus reports a route that has been set.
    m_displayClearButton->setEnabled(false);
    // Bound to toggled, so a change made from code reaches the drive as well as a click.
    connect(m_displayClearButton, &QPushButton::toggled, this,
            [this](bool checked) { m_drive.setDisplayCleared(checked); });
    const QString stepCaptions[2] = {QStringLiteral("データ戻し"), QStringLiteral("データ送り")};
    const QRect stepRects[2] = {{138, 33, 43, 50}, {182, 33, 46, 50}};
    for (int i = 0; i < 2; ++i) {
        m_stepButtons[i] = makeButton<WrappingButton>(this, stepCaptions[i], stepRects[i]);
        paint(m_stepButtons[i], Yellow, Black);
        // The button's face takes its yellow from the Button role, so the plain fill that paint()
        // switched on behind it is not needed.
        m_stepButtons[i]->setAutoFillBackground(false);
        m_stepButtons[i]->setEnabled(false);
        connect(m_stepButtons[i], &QPushButton::clicked, this,
                [this, i] { i == 0 ? m_drive.stepBack() : m_drive.stepForward(); });
    }

    buildTapeGroup();
    buildBacklightFrame();
    buildScrollFrame();

    m_optionsButton = makeButton<QPushButton>(this, QStringLiteral("設定..."), {230, 150, 56, 20});
    m_versionButton = makeButton<QPushButton>(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), {286, 150, 58, 20});
    setTextColor(m_optionsButton, Black);
    setTextColor(m_versionButton, Black);
    connect(m_optionsButton, &QPushButton::clicked, this, &ControlPanel::openOptions);
    connect(m_versionButton, &QPushButton::clicked, this, &ControlPanel::showVersion);
    m_previewToggle = makeButton<QPushButton>(this, QStringLiteral(">>"), {329, 3, 22, 20});
    m_previewToggle->setCheckable(true);
    setTextColor(m_previewToggle, Black);
    m_previewToggle->setToolTip(QStringLiteral("整理券プレビューを開きます"));
    // On `toggled`, so that restoring the panel state runs the same handling as a click.
    connect(m_previewToggle, &QPushButton::toggled, this, &ControlPanel::togglePreview);

    buildPreviewArea();
    // The keypad is in front at first: the list frame is the one sent to the back.
    switchEntryFrame(0);
    showKeypadTarget();
    nameControls();
    connect(&m_drive.model(), &drive::BusModel::changed, this, &ControlPanel::showBus);
    connect(&m_drive, &drive::BusDrive::routeRefused, this, &ControlPanel::ShowRouteInUse);
    // The changed signal tells only of later changes, so the state at start is applied by hand.
    // The Ticket part is left out, and no ticket is drawn here.
    showBus(m_drive.state(), drive::BusPart::Route | drive::BusPart::Cleared |
                                 drive::BusPart::Tape | drive::BusPart::NightFare);
}

// The controls keep the names they have always been known by; the list frame's are named when
// it is made.
void ControlPanel::nameControls() {
    setObjectName(QStringLiteral("frmCtl"));
    // Runs twice: from the constructor, when the list frame's controls do not exist yet, and again
    // at the end of buildListFrame, when they do. A control added to that frame needs no further
    // call if it is in one of these arrays.
    desktop::nameControls(m_entryFrames, QStringLiteral("Frame1"));
    desktop::nameControl(m_displayClearButton, QStringLiteral("Check1"));
    desktop::nameControls(m_stepButtons, QStringLiteral("Command2"));
    desktop::nameControl(m_tapeGroup, QStringLiteral("grpH_Tape"));
    desktop::nameControl(m_tapeNextButton, QStringLiteral("cmdTapeNext"));
    desktop::nameControl(m_tapeBackButton, QStringLiteral("cmdTapeBack"));
    desktop::nameControl(m_tapeStopButton, QStringLiteral("cmdTapeStop"));
    desktop::nameControl(m_tapeAdjustButton, QStringLiteral("cmdTapeSet"));
    desktop::nameControl(m_backlightGroup, QStringLiteral("Frame2"));
    desktop::nameControls(m_backlightButtons, QStringLiteral("Option4"));
    desktop::nameControl(m_scrollFrame, QStringLiteral("Frame6"));
    desktop::nameControls(m_scrollCaptions, QStringLiteral("Label3"));
    desktop::nameControls(m_scrollValueLabels, QStringLiteral("Label1"));
    desktop::nameControls(m_scrollBars, QStringLiteral("HScroll1"));
    desktop::nameControl(m_nightFareSwitch, QStringLiteral("Check2"));
    desktop::nameControl(m_optionsButton, QStringLiteral("Command4"));
    desktop::nameControl(m_versionButton, QStringLiteral("Command8"));
    desktop::nameControl(m_previewToggle, QStringLiteral("Check4"));
    desktop::nameControl(m_previewCaption, QStringLiteral("Label4"));
    desktop::nameControl(m_ticketPreview, QStringLiteral("picSeirikenPrev"));
    desktop::nameControl(m_companyList, QStringLiteral("Combo1"));
    desktop::nameControl(m_previewMenu, QStringLiteral("MnuHide"));
    desktop::nameControl(m_previewCopyAction, QStringLiteral("MnuHideCopy"));
    desktop::nameControls(m_keypadDisplays, QStringLiteral("Label2"));
    desktop::nameControls(m_keys, QStringLiteral("CommandButton1"));
    desktop::nameControls(m_resetButtons, QStringLiteral("Command1"));
    desktop::nameControls(m_routeDigitLists, QStringLiteral("List2"));
    desktop::nameControls(m_sectionDigitLists, QStringLiteral("List3"));
}

drive::TapePlayer& ControlPanel::tape() {
    return m_drive.tape();
}

// The parts are a bit mask, and a control is updated when a part it depends on is in it. Controls
// that depend on the cleared display as well test for both parts, since either one may change
// alone.
void ControlPanel::showBus(const drive::BusState& state, drive::BusParts parts) {
    using drive::BusPart;
    // Depends on the route only, not on the cleared state: this button is also the way back from a
    // cleared display, so it must stay usable then.
    if (parts & BusPart::Route)
        m_displayClearButton->setEnabled(state.routeSet);
    if (parts & (BusPart::Route | BusPart::Cleared)) {
        // Stepping needs a route and a display that is not cleared; losing either one greys both
        // buttons.
        for (QPushButton* step : m_stepButtons)
            step->setEnabled(state.routeSet && !state.cleared);
        // The list frame not made yet takes the state when it is.
        for (DoubleClickFrame* frame : m_entryFrames) {
            if (frame)
                frame->setEnabled(!state.cleared);
        }
        m_scrollFrame->setEnabled(!state.cleared);
    }
    if (parts & (BusPart::Tape | BusPart::Cleared)) {
        const drive::TapeShow& tape = state.tape;
        // The group and its buttons carry separate flags. A disabled group greys its buttons
        // whatever their own flag says, so clearing the display blocks the tape without touching
        // the buttons' state.
        m_tapeGroup->setEnabled(tape.groupEnabled && !state.cleared);
        m_tapeGroup->setTitle(tape.speechAvailable ? QStringLiteral("音合使用可")
                                                   : QStringLiteral("音合使用不可"));
        m_tapeGroup->setToolTip(tape.refusal);
        for (QPushButton* button :
             {m_tapeNextButton, m_tapeBackButton, m_tapeStopButton, m_tapeAdjustButton})
            button->setEnabled(tape.buttonsEnabled);
    }
    // If this changes the check box, toggled fires and hands the value back to the drive. It ends
    // there, because setting a check box to the value it already has emits nothing.
    if (parts & BusPart::NightFare)
        m_nightFareSwitch->setChecked(state.nightFare);
    if (parts & BusPart::Ticket)
        drawTicket(state.ticket);
}

void ControlPanel::drawTicket(const std::optional<drive::TicketShow>& ticket) {
    // Cleared before the test, so a bus state without a ticket leaves an empty preview and not the
    // last ticket.
    m_ticketPreview->Clear();
    if (!ticket)
        return;
    tickets::DrawTicket(m_options.TicketPluginFile, m_ticketPreview->Image(), ticket->stopName,
                        ticket->date, ticket->time, ticket->route, ticket->ticketNumber,
                        ticket->stopIndex, ticket->company, {ticket->icFare, ticket->childFare});
    // The ticket is painted into the preview's image, which Qt knows nothing of; the widget needs
    // this call to be repainted.
    m_ticketPreview->update();
}

ControlPanel::~ControlPanel() = default;

void ControlPanel::buildKeypadFrame() {
    auto* frame = new DoubleClickFrame(this);
    m_entryFrames[1] = frame;
    frame->setGeometry(2, -4, 133, 175);
    paint(frame, Black, White);
    // Route, dash and section. The middle label keeps its "-" for good; pressKey and
    // ShowRouteInUse write only to 0 and 2.
    const QRect displays[3] = {{8, 10, 70, 22}, {78, 10, 10, 22}, {88, 10, 38, 22}};
    for (int i = 0; i < 3; ++i) {
        m_keypadDisplays[i] =
            makeLabel(frame, i == 1 ? QStringLiteral("-") : QString(), displays[i]);
        m_keypadDisplays[i]->setAlignment(i == 1 ? Qt::AlignCenter
                                                 : Qt::AlignRight | Qt::AlignVCenter);
        m_keypadDisplays[i]->setFont(sizedFont(this, 14, true));
        paint(m_keypadDisplays[i], Black, DisplayOrange);
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Values below 10 are the digits themselves, 10 and 11 the two yellow keys. Key 5 lies
            // in row 1, column 1, and so is placed at x 12 + 38 = 50, y 38 + 28 = 66.
            const int key = KeyGrid[row][column];
            const bool digit = key < 10;
            const QString caption = digit                         ? QString::number(key)
                                    : key == RouteEntry::RouteKey ? QStringLiteral("系統")
                                                                  : QStringLiteral("区間");
            auto* button =
                makeButton<QPushButton>(frame, caption, {12 + column * 38, 38 + row * 28, 30, 27});
            paint(button, digit ? KeyGrey : Yellow, Black);
            button->setAutoFillBackground(false);
            button->setFont(sizedFont(this, digit ? 12 : 7, digit));
            connect(button, &QPushButton::clicked, this, [this, key] { pressKey(key); });
            // Stored by key value and not by place in the grid, so that KeyRoute can find the key
            // of a digit by using the digit as index.
            m_keys[key] = button;
        }
    }
    m_routeListAction = new QAction(QStringLiteral("系統一覧..."), this);
    m_routeListAction->setShortcut(QKeySequence(Qt::Key_F3));
    // With this context F3 works while the panel's window is active, whichever of its controls has
    // the focus. That requires the action to be added to the panel itself; adding it to the two
    // displays below is what puts it in their context menus.
    m_routeListAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_routeListAction, &QAction::triggered, this, &ControlPanel::ShowRouteList);
    addAction(m_routeListAction);
    for (int display : {0, 2}) {
        m_keypadDisplays[display]->setContextMenuPolicy(Qt::ActionsContextMenu);
        m_keypadDisplays[display]->addAction(m_routeListAction);
    }
    m_resetButtons[1] =
        makeButton<QPushButton>(frame, QStringLiteral("リセット"), {12, 152, 106, 20});
    setTextColor(m_resetButtons[1], Black);
    connect(m_resetButtons[1], &QPushButton::clicked, this, [this] { setEnteredRoute(1); });
    // The argument names the frame to send back, so a double click on the keypad brings up the
    // lists.
    connect(frame, &DoubleClickFrame::doubleClicked, this, [this] { switchEntryFrame(1); });
}

// Called by entryFrame the first time the list frame is wanted. It copies the tooltip of the
// keypad's reset button, so buildKeypadFrame must have run before.
void ControlPanel::buildListFrame() {
    auto* frame = new DoubleClickFrame(this);
    m_entryFrames[0] = frame;
    frame->setGeometry(2, -4, 133, 175);
    paint(frame, Black, White);
    makeLabel(frame, QStringLiteral("系統設定"), {6, 8, 121, 14})->setAlignment(Qt::AlignCenter);
    makeLabel(frame, QStringLiteral("系　統"), {6, 24, 75, 14})->setAlignment(Qt::AlignCenter);
    makeLabel(frame, QStringLiteral("区間"), {87, 24, 40, 14})->setAlignment(Qt::AlignCenter);
    auto* bar = new QFrame(frame);
    bar->setGeometry(81, 24, 6, 118);
    paint(bar, Black, White);

    QStringList digits;
    for (int d = 0; d <= 9; ++d)
        digits << QString::number(d);
    const auto makeList = [&](int left, bool routeList) {
        auto* list = new QListWidget(frame);
        list->setGeometry(left, 40, 15, 102);
        list->addItems(digits);
        list->setFont(sizedFont(this, 7, false));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // All ten digits share the list's height, so "9" shows as well as "0".
        list->setUniformItemSizes(true);
        // The height inside the list's border is split by whole-number division, so ten rows can
        // fall a few pixels short but do not overflow. The digits must be filled in before this
        // point, as they are the divisor.
        const int rowHeight = list->contentsRect().height() / digits.size();
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSizeHint(QSize(list->contentsRect().width(), rowHeight));
        // Starts with no digit chosen. Otherwise a list the driver never touched would add a digit
        // to the number in setEnteredRoute.
        list->setCurrentRow(-1);
        list->clearSelection();
        // routeList is captured by value because the click comes long after makeList has returned.
        connect(list, &QListWidget::itemClicked, this,
                [this, routeList] { playListSound(routeList); });
        return list;
    };
    for (int i = 0; i < 5; ++i)
        m_routeDigitLists[i] = makeList(6 + i * 15, true);
    for (int i = 0; i < 3; ++i)
        m_sectionDigitLists[i] = makeList(87 + i * 13, false);
    m_resetButtons[0] =
        makeButton<QPushButton>(frame, QStringLiteral("リセット"), {12, 150, 106, 20});
    setTextColor(m_resetButtons[0], Black);
    // The keys of the keypad's "リセット" press whichever of the two is in front.
    m_resetButtons[0]->setToolTip(m_resetButtons[1]->toolTip());
    connect(m_resetButtons[0], &QPushButton::clicked, this, [this] { setEnteredRoute(0); });
    connect(frame, &DoubleClickFrame::doubleClicked, this, [this] { switchEntryFrame(0); });
    // showBus skips this frame while it does not exist, so a display cleared earlier has to be
    // taken into account here.
    frame->setEnabled(!m_drive.state().cleared);
    nameControls();
    // Made on demand, it stays behind the keypad until brought to the front.
    frame->hide();
}

void ControlPanel::buildTapeGroup() {
    m_tapeGroup = new GroupFrame(QStringLiteral("音合使用不可"), this);
    m_tapeGroup->setGeometry(139, 84, 86, 85);
    paint(m_tapeGroup, TapeGrey, Yellow);
    // Group and buttons start disabled; the constructor's call of showBus then sets them from the
    // drive's state.
    m_tapeGroup->setEnabled(false);
    const auto makeTapeButton = [&](const QString& caption, const QRect& rect) {
        auto* button = makeButton<QPushButton>(m_tapeGroup, caption, rect);
        setTextColor(button, Black);
        button->setEnabled(false);
        return button;
    };
    m_tapeNextButton = makeTapeButton(QStringLiteral("送り"), {5, 18, 37, 30});
    m_tapeBackButton = makeTapeButton(QStringLiteral("戻し"), {44, 18, 37, 30});
    m_tapeStopButton = makeTapeButton(QStringLiteral("■"), {5, 50, 37, 30});
    m_tapeAdjustButton = makeTapeButton(QStringLiteral("調整"), {44, 50, 37, 30});
    connect(m_tapeNextButton, &QPushButton::clicked, this, &ControlPanel::stepTapeForward);
    connect(m_tapeBackButton, &QPushButton::clicked, this, &ControlPanel::stepTapeBack);
    connect(m_tapeStopButton, &QPushButton::clicked, this, &ControlPanel::stopSpeech);
    connect(m_tapeAdjustButton, &QPushButton::clicked, this, &ControlPanel::adjustSpeech);
}

void ControlPanel::buildBacklightFrame() {
    m_backlightGroup = new GroupFrame(QStringLiteral("バックライト"), this);
    m_backlightGroup->setGeometry(231, 4, 113, 48);
    paint(m_backlightGroup, Black, White);
    // A button group is exclusive by default, so pressing one state releases the other two. The
    // ids 0 to 2 given below are the indexes that showBacklight receives.
    auto* group = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("OFF"), QStringLiteral("ON1"),
                                 QStringLiteral("ON2")};
    const QColor colors[3] = {Black, QColor(255, 0, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        m_backlightButtons[i] =
            makeButton<QPushButton>(m_backlightGroup, captions[i], {5 + i * 35, 18, 34, 24});
        m_backlightButtons[i]->setCheckable(true);
        setTextColor(m_backlightButtons[i], colors[i]);
        group->addButton(m_backlightButtons[i], i);
    }
    // Only a click raises idClicked, so checking OFF here selects the button without applying a
    // backlight to the board.
    m_backlightButtons[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &ControlPanel::showBacklight);
}

void ControlPanel::buildScrollFrame() {
    m_scrollFrame = new QFrame(this);
    m_scrollFrame->setGeometry(230, 52, 115, 94);
    paint(m_scrollFrame, Black, White);
    const QString captions[2] = {QStringLiteral("ｽｸﾛｰﾙ速度"), QStringLiteral("ｽｸﾛｰﾙ間隔")};
    const QPoint captionAt[2] = {{4, 10}, {4, 43}};
    const QPoint valueAt[2] = {{70, 9}, {70, 41}};
    const QPoint barAt[2] = {{8, 27}, {9, 60}};
    // The speed runs from 1 to 2000 and the interval from 0 to 3000. applyScrollSetting narrows
    // the speed to 16 bits, so its maximum must stay within 32767.
    const int minimum[2] = {1, 0};
    const int maximum[2] = {2000, 3000};
    // The bars start at the stop-name display's own Speed and ScrollStartWait, so that they
    // show what is in effect and the first move changes it the way the bar shows.
    const StopNameDisplay& stopName = m_board.stopNameDisplay();
    const int start[2] = {stopName.Speed(), stopName.ScrollStartWait()};
    for (int i = 0; i < 2; ++i) {
        m_scrollCaptions[i] = makeLabel(m_scrollFrame, captions[i], {captionAt[i], QSize(64, 14)});
        m_scrollValueLabels[i] =
            makeLabel(m_scrollFrame, QString::number(start[i]), {valueAt[i], QSize(40, 15)});
        m_scrollValueLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_scrollValueLabels[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        paint(m_scrollValueLabels[i], Black, ValueOrange);
        auto* bar = new ReversedScrollBar(m_scrollFrame);
        bar->setGeometry({barAt[i], QSize(100, 13)});
        // The range goes before the value: a new scroll bar ends at 99 and would cut a larger
        // start value down to that.
        bar->setRange(minimum[i], maximum[i]);
        bar->setValue(start[i]);
        // Connected only after the value is set. applyScrollSetting reads both bars, and while the
        // first one is being built the second does not exist yet.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { applyScrollSetting(i); });
        m_scrollBars[i] = bar;
    }
    m_nightFareSwitch = new QCheckBox(QStringLiteral("深夜料金"), m_scrollFrame);
    m_nightFareSwitch->setGeometry(7, 75, 101, 18);
    paintCheckBox(m_nightFareSwitch, QColor(0, 0, 0x80), QColor(0xFF, 0xFF, 0xC0));
    connect(m_nightFareSwitch, &QCheckBox::toggled, &m_drive, &drive::BusDrive::setNightFare);
}

void ControlPanel::buildPreviewArea() {
    m_previewCaption = makeLabel(this, QStringLiteral("整理券プレビュー"), {358, 9, 200, 14});
    m_ticketPreview = new TicketPreview(this);
    m_ticketPreview->setGeometry(361, 26, 220, 93);
    m_companyList = new QComboBox(this);
    m_companyList->setGeometry(362, 144, 200, 20);
    // This signal also fires when code changes the list: emptying a filled list reports -1, and
    // the first name added to an empty list reports 0. The drive therefore hears of the company in
    // those cases too.
    connect(m_companyList, &QComboBox::currentIndexChanged, &m_drive, &drive::BusDrive::setCompany);
    m_previewMenu = new QMenu(this);
    m_previewCopyAction = m_previewMenu->addAction(QStringLiteral("コピー(&C)"));
    connect(m_previewCopyAction, &QAction::triggered, this, &ControlPanel::copyPreview);
    connect(m_ticketPreview, &TicketPreview::rightButtonPressed, m_previewMenu,
            [this](const QPoint& at) { m_previewMenu->popup(at); });
}

// Does the whole job for a click and for setPanelState alike: the width, the arrows and the
// tooltip follow the checked state, so they cannot drift apart.
void ControlPanel::togglePreview(bool checked) {
    m_previewWidening.setWidth(*this, checked ? 600 : 359);
    m_previewToggle->setText(checked ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_previewToggle->setToolTip(checked ? QStringLiteral("整理券プレビューを隠します")
                                        : QStringLiteral("整理券プレビューを開きます"));
}

void ControlPanel::copyPreview() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Takes the image the ticket was painted into, not a grab of the widget, so the copy does not
    // depend on what is visible on the screen.
    clipboard->setImage(m_ticketPreview->Image());
}

// Second step after the constructor. It gives the board its title and a pointer to this panel,
// trims the keys and starts speech.
void ControlPanel::load() {
    m_board.setWindowTitle(QStringLiteral("ヴェルタケーション - 型番:") + host::ExecutableName());
    m_board.setControlPanel(this);
    for (QPushButton* key : m_keys) {
        QPainterPath path;
        // The keys measure 30 by 27 pixels, so this shape cuts 2 pixels off each side. The mask
        // limits the mouse as well as the drawing: a click in the trimmed margin does not press
        // the key.
        path.addRoundedRect(QRectF(2, 2, 26, 23), 1, 1);
        key->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
    tape().InitSpeech();
}

// The single way to a frame that may not exist yet. The keypad is made in the constructor, so only
// index 0 can lead to a build here.
DoubleClickFrame& ControlPanel::entryFrame(int index) {
    if (!m_entryFrames.at(index))
        buildListFrame();
    return *m_entryFrames.at(index);
}

QListWidget& ControlPanel::routeDigitList(int index) {
    // Called for its effect: it makes the list frame if need be, and only then do the list
    // pointers below lead to a control.
    entryFrame(0);
    return *m_routeDigitLists.at(index);
}

QListWidget& ControlPanel::sectionDigitList(int index) {
    entryFrame(0);
    return *m_sectionDigitLists.at(index);
}

// Index 0 is the list frame's "リセット", 1 the keypad's.
QPushButton& ControlPanel::resetButton(int index) {
    if (index == 0)
        entryFrame(0);
    return *m_resetButtons.at(index);
}

std::array<bool, 3> ControlPanel::BacklightSelection() const {
    return {m_backlightButtons[0]->isChecked(), m_backlightButtons[1]->isChecked(),
            m_backlightButtons[2]->isChecked()};
}

int ControlPanel::BacklightState() const {
    // State 2 is the answer whenever neither of the first two buttons is down; the third button is
    // not asked.
    return m_backlightButtons[0]->isChecked() ? 0 : m_backlightButtons[1]->isChecked() ? 1 : 2;
}

void ControlPanel::showBacklight(int index) {
    Backlight::Apply(m_board, m_options, index);
}

// The keypad object decides what a key does, and the displays are then refreshed from it. Nothing
// goes to the drive yet: the typed route takes effect only when the reset button reads these
// displays in setEnteredRoute.
void ControlPanel::pressKey(int index) {
    sound::Play(m_options.SoundReset, QStringLiteral("S1"), false, 0);
    m_keypad.PressKey(index);
    m_keypadDisplays[0]->setText(m_keypad.RouteText());
    m_keypadDisplays[2]->setText(m_keypad.SectionText());
    showKeypadTarget();
}

// The display that digits go to wears a frame in its own colour.
void ControlPanel::showKeypadTarget() {
    const bool route = m_keypad.KeypadTarget() == RouteEntry::Target::Route;
    m_keypadDisplays[0]->setFrameStyle(route ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    m_keypadDisplays[2]->setFrameStyle(route ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
}

// Runs when the drive refuses a route, and puts the one in use back in place of what was typed.
// The keypad object is updated first, so the next key builds on the text now shown. A start
// section of 3 shows as "3", while 0 leaves the section empty.
void ControlPanel::ShowRouteInUse() {
    const RouteState& route = m_drive.route();
    m_keypad.Show(route.RouteText,
                  route.StartSection > 0 ? QString::number(route.StartSection) : QString());
    m_keypadDisplays[0]->setText(m_keypad.RouteText());
    m_keypadDisplays[2]->setText(m_keypad.SectionText());
}

void ControlPanel::ShowRouteList() {
    // The keys are greyed together with their frame while the display is cleared. The F3 action is
    // not, so it checks a key to stay out of use for that time.
    if (!m_keys[RouteEntry::RouteKey]->isEnabled())
        return;
    // The picker is made once and reused, which also keeps routeChosen connected a single time. A
    // second connection would key each chosen route twice.
    if (!m_routePicker) {
        m_routePicker = new RoutePicker(this);
        connect(m_routePicker, &RoutePicker::routeChosen, this, &ControlPanel::KeyRoute);
    }
    m_routePicker->Open(m_options.FareDataFolder, m_options.AnnounceDataFolder);
}

// Enters a chosen route by clicking the keys a driver would press: 205 becomes the route key, 2,
// 0, 5, the section key and 1. The reset is not pressed, so the route is only shown. The number
// must be 0 or more, as a minus sign has no key.
void ControlPanel::KeyRoute(int number) {
    // Any mode but 0 means the lists are in front; the keypad is brought forward so that the
    // driver sees what is being entered.
    if (m_entryMode != 0)
        switchEntryFrame(0);
    QList<QPushButton*> keys{m_keys[RouteEntry::RouteKey]};
    for (const QChar digit : QString::number(number))
        keys << m_keys[digit.digitValue()];
    keys << m_keys[RouteEntry::SectionKey] << m_keys[1];
    // click() has no effect on a disabled key, so nothing is entered if the display has been
    // cleared in the meantime.
    for (QPushButton* key : keys)
        key->click();
    activateWindow();
}

// Index 1 takes the route from the keypad's displays, index 0 from the digit lists. Both hand
// plain text to the drive, and either text may be empty.
void ControlPanel::setEnteredRoute(int index) {
    if (index == 1) {
        m_drive.setRoute(m_keypadDisplays[0]->text(), m_keypadDisplays[2]->text());
        return;
    }
    // A list with no entry selected contributes nothing.
    const auto joined = [](const auto& lists) {
        QString text;
        for (const QListWidget* list : lists) {
            // Both tests are needed, because an entry can remain the current one after its
            // selection has been removed. With 1, 2 and 0 chosen in the last three route lists and
            // nothing in the first two, the text is "120".
            if (const QListWidgetItem* item = list->currentItem(); item && item->isSelected()) {
                text += item->text();
            }
        }
        return text;
    };
    m_drive.setRoute(joined(m_routeDigitLists), joined(m_sectionDigitLists));
}

void ControlPanel::playListSound(bool routeList) {
    sound::Play(routeList ? m_options.SoundReset : m_options.SoundRouteSet, QStringLiteral("S1"),
                false, 0);
}

// The index is the frame to send back, and the other comes to the front: 0 shows the keypad, 1 the
// lists. It is also what m_entryMode stores and panelState saves. Only 0 and 1 are valid, since
// the front is found as 1 - index.
void ControlPanel::switchEntryFrame(int index) {
    m_entryMode = static_cast<qint16>(index);
    DoubleClickFrame& front = entryFrame(1 - index);
    // Empty when the keypad is brought forward before the lists were ever made. The array is read
    // directly here, as going through entryFrame would build the frame just to hide it.
    if (DoubleClickFrame* back = m_entryFrames.at(index)) {
        back->lower();
        back->hide();
    }
    front.show();
    front.raise();
}

void ControlPanel::applyScrollSetting(int index) {
    // Only the label of the bar that moved is rewritten, but both values are passed on below, so
    // both bars must exist by now.
    m_scrollValueLabels[index]->setText(QString::number(m_scrollBars[index]->value()));
    StopNameDisplay& stopName = m_board.stopNameDisplay();
    stopName.setSpeed(static_cast<qint16>(m_scrollBars[0]->value()));
    stopName.setScrollStartWait(m_scrollBars[1]->value());
}

QString ControlPanel::VersionText() {
    const QString lineBreak = QStringLiteral("\r\n");
    // Each arg() belongs to the literal right before it, because the call binds more tightly than
    // +. Moving one across a + would fill the wrong placeholders.
    return QStringLiteral("型番：") + host::ExecutableName() + lineBreak +
           QStringLiteral("バージョン：%1.%2.%3")
               .arg(FAREBOARD_VERSION_MAJOR)
               .arg(FAREBOARD_VERSION_MINOR)
               .arg(FAREBOARD_VERSION_PATCH) +
           lineBreak + lineBreak + QStringLiteral("路線バス運賃表示器の模型") + lineBreak +
           QStringLiteral("Copyright (C) The fare board developers, %1")
               .arg(host::currentDateTime().date().year()) +
           lineBreak;
}

void ControlPanel::openOptions() {
    m_board.setEnabled(false);
    setEnabled(false);
    // The receiver has to run the dialog to its end before it returns. The lines after this
    // re-enable both windows straight away, which would otherwise happen with the dialog still
    // open.
    emit optionsRequested();
    m_board.setEnabled(true);
    setEnabled(true);
    // Changed display options take effect on the stop name at once.
    m_drive.showStopNameAgain();
}

void ControlPanel::showVersion() {
    m_board.setEnabled(false);
    // Has to return only after the dialog is closed, since the board is enabled again right after
    // it.
    desktop::ShowVersionDialog(this, 1, VersionText());
    m_board.setEnabled(true);
}

void ControlPanel::PluginChosen(const std::optional<PluginSetting>& plugin) {
    // Emptied even when no plugin is chosen, so the names of the previous plugin's companies do
    // not stay on offer.
    m_companyList->clear();
    if (!plugin)
        return;
    TakePlugin(*plugin);
    // Comes after TakePlugin, so that the preview has the new plugin's size before the ticket is
    // drawn again.
    m_drive.redrawTicket();
}

// Sizes the preview and offers the companies if the plugin can switch between them. It neither
// empties the list nor redraws the ticket; PluginChosen does both around it.
void ControlPanel::TakePlugin(const PluginSetting& plugin) {
    m_ticketPreview->resize(plugin.info.PreviewWidth, plugin.info.PreviewHeight);
    if (plugin.info.CompanySwitch > 0)
        tickets::AddCompanyNames(plugin.path, *m_companyList);
}

// Counterpart of setPanelState: both use the same fields, and the position is multiplied into
// twips here and divided back there. A setting added to one needs its match in the other.
PanelState ControlPanel::panelState() const {
    PanelState state;
    state.EntryMode = m_entryMode;
    state.ScrollSpeed = m_scrollBars[0]->value();
    state.ScrollInterval = m_scrollBars[1]->value();
    state.NightFare = m_nightFareSwitch->isChecked() ? 1 : 0;
    state.PreviewOpen = m_previewToggle->isChecked() ? 1 : 0;
    // The frame's corner, as the window manager has framed the panel.
    const QPoint corner = desktop::FrameGeometry(*this).topLeft();
    state.PanelPosition = {corner.x() * BoardLayout::TwipsPerPixel,
                           corner.y() * BoardLayout::TwipsPerPixel};
    return state;
}

void ControlPanel::setPanelState(const PanelState& state) {
    // The stored corner is the frame's: it stands once the window manager has told the frame.
    m_board.PanelPlacement().placeAt(*this,
                                     QPoint(state.PanelPosition.Left / BoardLayout::TwipsPerPixel,
                                            state.PanelPosition.Top / BoardLayout::TwipsPerPixel));
    const qint32 scroll[2] = {state.ScrollSpeed, state.ScrollInterval};
    for (int i = 0; i < 2; ++i) {
        QScrollBar& bar = *m_scrollBars[i];
        // Setting a new value raises valueChanged, so the stop-name display and the value label
        // follow without further code. The stored number is first put through ScrollValue with the
        // bar's own limits.
        bar.setValue(ControlValues::ScrollValue(scroll[i], bar.minimum(), bar.maximum()));
    }
    // There are just two frames, so any other mode is refused before it can be used as an index.
    // By this point the position and the scroll values have been applied; the toggles and the
    // front frame have not.
    if (state.EntryMode != 0 && state.EntryMode != 1)
        throw Failure(Failure::IndexOutOfRange);
    m_entryMode = state.EntryMode;
    // Both toggles have no greyed face: only 1 shows them on, as the fare display reads them.
    m_previewToggle->setChecked(ControlValues::CheckValue(state.PreviewOpen) == 1);
    // A change here raises toggled, and that is how the restored night fare reaches the drive.
    m_nightFareSwitch->setChecked(ControlValues::CheckValue(state.NightFare) == 1);
    // Also makes the list frame when the stored mode is 1, so restoring such a state builds it
    // right away.
    switchEntryFrame(state.EntryMode);
}

void ControlPanel::stepTapeForward() {
    m_drive.tapeForward();
}

void ControlPanel::stepTapeBack() {
    m_drive.tapeBack();
}

void ControlPanel::stopSpeech() {
    // Goes straight to the tape player and not through the drive as the step buttons do.
    tape().StopSpeaking();
}

void ControlPanel::adjustSpeech() {
    // Without a speech engine the button does nothing.
    if (JapaneseSpeechEngine* engine = tape().SpeechEngine())
        AdjustSpeech(*engine, this, QStringLiteral("音声の調節"));
}

void ControlPanel::closeEvent(QCloseEvent* event) {
    // The event is refused at once, whatever the answer will be: "No" leaves the panel as it was,
    // and "Yes" ends the whole program through EndProgram instead of closing this one window.
    event->ignore();
    if (host::showMessage(QStringLiteral("ヴェルタを終了しますか？"),
                          QStringLiteral("ヴェルタの終了確認"), host::MessageIcon::Question,
                          host::MessageButtons::YesNo) != host::MessageAnswer::Yes) {
        return;
    }
    EndProgram();
}

// The order counts: the stop name is blanked and the board's region released first, then sounds
// and speech are closed. Listeners of ending() run after that, with the process still alive, so
// they must not count on sound or speech. Ending the process comes last.
void ControlPanel::EndProgram() {
    m_board.stopNameDisplay().showStopName(QString());
    m_board.releaseRegion();
    sound::CloseAll();
    tape().ReleaseSpeech();
    emit ending();
    host::EndProcess();
}
