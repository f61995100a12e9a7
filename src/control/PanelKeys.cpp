#include "control/PanelKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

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
    panel.addActions(board.ScaleKeys());
    board.addAction(&panel.RouteListAction());
}

void PanelKeys::bind(const QList<QKeySequence>& keys, ButtonOf button,
                     const QList<QAbstractButton*>& shownOn) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [button = std::move(button)] { press(button()); });
    m_panel.addAction(action);
    m_board.addAction(action);
    for (QAbstractButton* shown : shownOn) {
        // A second binding of the same button adds its keys to the first one's.
        const QString tip = shown->toolTip();
        shown->setToolTip(tip.isEmpty() ? ToolTipText(keys)
                                        : tip + QStringLiteral(", ") + KeyNames(keys));
    }
}

void PanelKeys::press(QAbstractButton* button) {
    if (button && button->isEnabled() && button->isVisibleTo(button->window()))
        button->click();
}

QString PanelKeys::ToolTipText(const QList<QKeySequence>& keys) {
    return QStringLiteral("キー: ") + KeyNames(keys);
}
