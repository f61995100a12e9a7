#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "board/CornerPlacement.h"
#include "drive/BusState.h"
#include "options/Options.h"

class StopLamp;
class StopNameDisplay;
class DigitCell;
class FareTierAlternation;
class QAction;
class QLabel;
class QMenu;

// The steps of start-up that belong to the windows around the board; the program's window
// registry gives them when it creates the board.
struct BoardLoadSteps {
    // This model's defaults, applied to every window.
    std::function<void()> setDefaults;
    // The control panel, created on first use.
    std::function<QWidget&()> panel;
    // Reads the settings file and applies it.
    std::function<void()> loadSettings;
};

// The fare board: a borderless rounded window showing the panel picture, 32 fare cells with
// their ticket-number labels, the stop-name display and two (hidden) clock cells.
class FareBoardWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FareBoardWindow(BoardLoadSteps loadSteps = {});
    ~FareBoardWindow() override;

    // Index 0 is a hidden cell and label that nothing uses; fare cells are 1 .. 32.
    DigitCell& fareCell(int index);
    QLabel& ticketNumberLabel(int index);
    DigitCell& clockCell(int index);
    StopNameDisplay& stopNameDisplay();
    QImage& backlightPicture(int index);
    QTimer& clockTimer() { return m_clockTimer; }
    // The context menu's "乗客用表示..." (F4).
    QAction& PassengerDisplayAction() { return *m_passengerDisplayAction; }
    // The context menu's "降車ボタン" (T) and the lamp "とまります" it lights.
    QAction& StopButtonAction() { return *m_stopButtonAction; }
    StopLamp& stopLamp() { return *m_stopLamp; }
    QAction& LcdDisplayAction() { return *m_lcdDisplayAction; }

    // The background picture, drawn at the top-left at its own size.
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // The start-up sequence of the program.
    void startUp();
    // The window system owns the region once applied, so there is nothing to release.
    void releaseRegion() {}
    // Keeps the control panel's frame in its place: the screen's bottom-right corner from
    // start-up, then the place the settings file gives it.
    CornerPlacement& PanelPlacement() { return m_panelPlacement; }
    WindowPosition windowPosition() const;
    void setWindowPosition(const WindowPosition& position);

    // How many times its own size the board is drawn, 1 .. 4 (BoardScale). Start-up takes the
    // scale kept in the program's own settings, or the screen's default, where it fits: the
    // largest up to it whose board lies on its screen from where it stands and clear of the
    // control panel. The kept scale stays kept for a larger screen.
    int Scale() const { return m_scale; }
    // Draws the board at `scale`: the window, its region, the cells, the labels and the
    // stop-name display at `scale` times their places and sizes, each drawn at that size.
    void setScale(int scale);
    // The operator's choice, from the board's menu or Ctrl + "+" / "-": drawn, and kept for
    // the next run. A scale beyond 1 .. 4, or one whose board does not fit the screen the
    // board stands on, is not taken; the board moves onto that screen as far as it must.
    void chooseScale(int scale);
    // The free area of the screen the board stands on.
    QRect ScreenArea() const;
    // The scale entries "1×" .. "4×", "拡大" and "縮小" as a menu; the board's right-click
    // menu shows them among its actions. Those that do not fit the board's screen are disabled.
    QMenu& ScaleMenu() { return *m_scaleMenu; }
    QAction& ScaleAction(int scale);
    // Ctrl + "+" and Ctrl + "-": one step larger or smaller; the control panel takes them too.
    QList<QAction*> ScaleKeys() const { return {m_zoomIn, m_zoomOut}; }

    // The alternation of cash and IC fares, when the options of ours ask for it.
    FareTierAlternation& fareTiers() { return *m_fareTiers; }

    // The clock tick: hours and minutes of the time of day into the clock cells.
    void showTime();

    // Shows the parts of what the bus shows that changed: the fare cells, the stop name, the
    // stop lamp, and the clock, which stops while the display is cleared.
    void showBus(const drive::BusState& state, drive::BusParts parts);

    // The window kept from input while a cell's settings dialog is open.
    void setControlPanel(QWidget* panel) { m_controlPanel = panel; }

  signals:
    // A left press on the board's own surface starts moving the window.
    void dragRequested();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The window manager's close (Alt+F4, a close request) never closes the board alone: it is
    // the control panel's close, with its question.
    void closeEvent(QCloseEvent* event) override;
    // On another screen other scales fit.
    void moveEvent(QMoveEvent* event) override;

  private:
    void editDigitSettings(int index);
    void applyRoundedRegion();
    void buildScaleMenu();
    void offerFittingScales();

    BoardLoadSteps m_loadSteps;
    std::array<DigitCell*, Options::CellCount + 1> m_fareCells{};
    std::array<QLabel*, Options::CellCount + 1> m_labels{};
    std::array<DigitCell*, 2> m_clockCells{};
    StopNameDisplay* m_stopNameDisplay = nullptr;
    FareTierAlternation* m_fareTiers = nullptr;
    QAction* m_passengerDisplayAction = nullptr;
    QAction* m_stopButtonAction = nullptr;
    StopLamp* m_stopLamp = nullptr;
    QAction* m_lcdDisplayAction = nullptr;
    std::array<QImage, 3> m_backlightPictures;
    QImage m_picture;
    QTimer m_clockTimer;
    int m_scale = 1;
    QMenu* m_scaleMenu = nullptr;
    std::array<QAction*, 4> m_scaleActions{};
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    QPointer<QWidget> m_controlPanel;
    // The control panel at the screen's bottom-right corner, frame included.
    CornerPlacement m_panelPlacement;
    // While the board is dragged by hand: the press's place relative to the window.
    std::optional<QPoint> m_manualDragOffset;
};
