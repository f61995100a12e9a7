#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>

class FareBoardWindow;
class QAbstractButton;
class ControlPanel;

// The control panel's keyboard. Each key presses the button it stands for, so it runs that
// button's own handler (its sound, its state, its enabling rules); a key whose button is
// disabled or hidden (the keypad behind the digit lists) does nothing. The keys work in the
// panel and in the board alike, and each button's tool tip names its keys, below the tip of
// its own where it has one. The board's own keys (its scale) work in the panel too.
class PanelKeys : public QObject {
    Q_OBJECT
  public:
    PanelKeys(ControlPanel& panel, FareBoardWindow& board);

    // The button a key stands for, looked up when the key is pressed.
    using ButtonOf = std::function<QAbstractButton*()>;
    // Binds `keys` to the button on both windows and names them in the tool tips of `shownOn`.
    void bind(const QList<QKeySequence>& keys, ButtonOf button,
              const QList<QAbstractButton*>& shownOn);

    // The keys as a tool tip shows them: "キー: R, Tab".
    static QString ToolTipText(const QList<QKeySequence>& keys);

  protected:
    // A button that changes its own tip (">>" and "<<") keeps its keys below it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static void press(QAbstractButton* button);

    // The tip a button has of its own, its keys, and the tip shown for both.
    struct KeyTip {
        QString own;
        QList<QKeySequence> keys;
        QString shown;
    };
    void showTip(QAbstractButton& button, KeyTip& tip);

    ControlPanel& m_panel;
    FareBoardWindow& m_board;
    QHash<QAbstractButton*, KeyTip> m_tips;
};
