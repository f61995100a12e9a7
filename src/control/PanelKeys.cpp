#include "control/PanelKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>

#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "control/RouteEntry.h"

namespace {

QString KeyName(const QKeySequence& key) {
    if (key == QKeySequence(Qt::Key_Left))
        return QStringLiteral("←");
    if (key == QKeySequence(Qt::Key_Right))
        return QStringLiteral("→");
    return key.toString(QKeySequence::NativeText);
}

QString KeyNames(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << KeyName(key);
    return names.join(QStringLiteral(", "));
}

}  // namespace

PanelKeys::PanelKeys(ControlPanel& panel, FareBoardWindow& board)
    : QObject(&panel), m_panel(panel), m_board(board) {
    const auto fixed = [this](const QList<QKeySequence>& keys, QAbstractButton& button) {
        bind(keys, [&button] { return &button; }, {&button});
    };
    for (int digit = 0; digit <= 9; ++digit)
        fixed({QKeySequence(Qt::Key_0 + digit)}, panel.keypadKey(digit));
    QAbstractButton* routeKey = &panel.keypadKey(RouteEntry::RouteKey);
    QAbstractButton* sectionKey = &panel.keypadKey(RouteEntry::SectionKey);
    fixed({QKeySequence(Qt::Key_R)}, *routeKey);
    fixed({QKeySequence(Qt::Key_K)}, *sectionKey);
    // Tab keys the other of route and section.
    bind({QKeySequence(Qt::Key_Tab)},
         [&panel, routeKey, sectionKey] {
             return panel.Keypad().KeypadTarget() == RouteEntry::Target::Route ? sectionKey
                                                                               : routeKey;
         },
         {routeKey, sectionKey});
    // The "リセット" of the entry frame in front.
    bind({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         [&panel] { return &panel.resetButton(panel.EntryMode() == 0 ? 1 : 0); },
         {&panel.resetButton(1)});
    fixed(
        {QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_PageDown)},
        panel.stepButton(1));
    fixed({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_PageUp)}, panel.stepButton(0));
    fixed({QKeySequence(Qt::Key_N)}, panel.tapeNextButton());
    fixed({QKeySequence(Qt::Key_B)}, panel.tapeBackButton());
    fixed({QKeySequence(Qt::Key_S)}, panel.tapeStopButton());
    fixed({QKeySequence(Qt::Key_F2)}, panel.optionsButton());
    fixed({QKeySequence(Qt::Key_Escape)}, panel.displayClearButton());
    fixed({QKeySequence(Qt::Key_P)}, panel.previewToggle());
    // OFF, ON1 and ON2, in the order they stand; F5 and F6 alone open windows of their own.
    for (int backlight = 0; backlight < 3; ++backlight)
        fixed({QKeySequence(Qt::SHIFT | (Qt::Key_F5 + backlight))},
              panel.backlightButton(backlight));
    fixed({QKeySequence(Qt::Key_Y)}, panel.nightFareSwitch());
    // "とまります": the stop button has no button of its own, only the windows' menu entries,
    // which show the key.
    for (QAction* entry : {&panel.StopButtonAction(), &board.StopButtonAction()})
        entry->setShortcut(Qt::Key_T);
    panel.addActions(board.ScaleKeys());
    board.addAction(&panel.RouteListAction());
}

void PanelKeys::bind(const QList<QKeySequence>& keys, ButtonOf button,
                     const QList<QAbstractButton*>& shownOn) {
    // Shortcuts of their own, not actions: the windows' menus list their actions.
    for (QWidget* window : {static_cast<QWidget*>(&m_panel), static_cast<QWidget*>(&m_board)}) {
        auto* shortcut = new QShortcut(window);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [button] { press(button()); });
    }
    for (QAbstractButton* shown : shownOn) {
        // A second binding of the same button adds its keys to the first one's.
        auto tip = m_tips.find(shown);
        if (tip == m_tips.end()) {
            tip = m_tips.insert(shown, {shown->toolTip(), {}, {}});
            shown->installEventFilter(this);
        }
        tip->keys << keys;
        showTip(*shown, *tip);
    }
}

void PanelKeys::showTip(QAbstractButton& button, KeyTip& tip) {
    const QString keys = ToolTipText(tip.keys);
    tip.shown = tip.own.isEmpty() ? keys : tip.own + u'\n' + keys;
    button.setToolTip(tip.shown);
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTipChange)
        return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    const auto tip = m_tips.find(button);
    // The tip just set is the button's own when it is not the one shown last.
    if (tip != m_tips.end() && button->toolTip() != tip->shown) {
        tip->own = button->toolTip();
        showTip(*button, *tip);
    }
    return false;
}

void PanelKeys::press(QAbstractButton* button) {
    // click() ignores a disabled button but would still work on a hidden one, hence the visibility
    // test. It is made relative to the button's window, so a key typed in the board still counts
    // when the panel itself is not shown.
    if (button && button->isEnabled() && button->isVisibleTo(button->window()))
        button->click();
}

QString PanelKeys::ToolTipText(const QList<QKeySequence>& keys) {
    return QStringLiteral("キー: ") + KeyNames(keys);
}
