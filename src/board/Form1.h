#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "board/CornerPlacement.h"
#include "options/Options.h"

class ChimeiCtl_A;
class H_Degit;
class QLabel;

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
class Form1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form1(BoardLoadSteps loadSteps = {});
    ~Form1() override;

    // Index 0 is a hidden cell and label that nothing uses; fare cells are 1 .. 32.
    H_Degit& Degit(int index);
    QLabel& lblSeiriNum(int index);
    H_Degit& TimeDegit(int index);
    ChimeiCtl_A& ChimeiCtl();
    QImage& imgRes(int index);
    QTimer& Timer1() { return m_timer1; }

    // The background picture, drawn at the top-left at its own size.
    const QImage& Picture() const { return m_picture; }
    void setPicture(const QImage& picture);

    // The start-up sequence of the program.
    void Form_Load();
    // The window system owns the region once applied, so there is nothing to release.
    void DeleteRgn() {}
    // Keeps the control panel's frame in its place: the screen's bottom-right corner from
    // start-up, then the place the settings file gives it.
    CornerPlacement& PanelPlacement() { return m_panelPlacement; }
    WindowPosition GetFormInfo() const;
    void SetFormInfo(const WindowPosition& position);

    // The clock tick: hours and minutes of the time of day into the clock cells.
    void Timer1_Timer();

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

  private:
    void Degit_DblClick(int index);
    void applyRoundedRegion();

    BoardLoadSteps m_loadSteps;
    std::array<H_Degit*, 33> m_degit{};
    std::array<QLabel*, 33> m_labels{};
    std::array<H_Degit*, 2> m_timeDegit{};
    ChimeiCtl_A* m_chimeiCtl = nullptr;
    std::array<QImage, 3> m_imgRes;
    QImage m_picture;
    QTimer m_timer1;
    QPointer<QWidget> m_controlPanel;
    // The control panel at the screen's bottom-right corner, frame included.
    CornerPlacement m_panelPlacement;
    // While the board is dragged by hand: the press's place relative to the window.
    std::optional<QPoint> m_manualDragOffset;
};
