/*
 * Builds the fare board window and handles what the user does on its surface. The constructor
 * creates the cells, labels and stop-name display as child widgets, which Qt deletes with the
 * board; Form_Load, called separately, runs the start-up steps handed in by the creator. A left
 * press on the bare surface moves the window, while a double-click on a fare cell opens its
 * settings and can copy them to the other fare cells.
 */
#include "board/Form1.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QWindow>

#include "board/BoardLayout.h"
#include "board/CornerPlacement.h"
#include "board/H_Degit.h"
#include "board/PanelPicture.h"
#include "board/PassengerDisplayEntry.h"
#include "board/mdl714_000.h"
#include "host/Clock.h"
#include "host/Fonts.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

const QString LabelFace = QStringLiteral("ホルヴィク数字平体");
constexpr BgrColor InitialLabelColor = 0x00008000;

// The built-in panel over the pixels the build stored in the program; drawn now only if the
// stored pixels are not of the board's size.
QImage BuiltInPanelPixels() {
    const QResource pixels(QStringLiteral(":/board/BuiltInPanel.rgb32"));
    constexpr int BytesPerLine = BoardLayout::Width * 4;
    // The bytes are used directly as pixels, so they must be uncompressed and fill the board
    // exactly at 4 bytes per pixel.
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(BytesPerLine) * BoardLayout::Height)
        return BuiltInPanelPicture();
    // This QImage refers to the resource's memory without copying it; Qt makes a copy if the image
    // is written to.
    return QImage(pixels.data(), BoardLayout::Width, BoardLayout::Height, BytesPerLine,
                  QImage::Format_RGB32);
}

DegitLayout fareCellLayout(int cell) {
    DegitLayout layout;
    layout.Keta = 4;
    layout.DegitSize = 0;
    layout.DegitStyle = 0;
    layout.ZeroMode = 0;
    layout.FillZero = 0;
    layout.UserSet = true;
    layout.Shift = cell == BoardLayout::CellCount ? 1 : 0;
    return layout;
}

DegitLayout clockCellLayout() {
    DegitLayout layout;
    layout.Keta = 2;
    return layout;
}

QLabel* makeLabel(QWidget* parent, const QRect& rect) {
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(host::MakeFont(LabelFace, 12.75, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(InitialLabelColor));
    label->setPalette(palette);
    return label;
}

}  // namespace

Form1::Form1(BoardLoadSteps loadSteps)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_loadSteps(std::move(loadSteps)) {
    setFixedSize(BoardLayout::Width, BoardLayout::Height);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(background);
    setAutoFillBackground(true);

    for (int i = 0; i <= BoardLayout::CellCount; ++i) {
        const bool hidden = i == 0;
        m_degit[i] = new H_Degit(fareCellLayout(i), this);
        m_degit[i]->move(hidden ? QPoint(BoardLayout::Pixels(2100), BoardLayout::Pixels(30))
                                : BoardLayout::CellPlace(i));
        m_labels[i] = makeLabel(
            this, hidden ? QRect(BoardLayout::Pixels(1185), BoardLayout::Pixels(45), 52, 16)
                         : BoardLayout::LabelRect(i));
        m_degit[i]->setVisible(!hidden);
        m_labels[i]->setVisible(!hidden);
        if (!hidden)
            connect(m_degit[i], &H_Degit::DblClick, this, [this, i] { Degit_DblClick(i); });
    }
    // In twips: at 15 per pixel the two cells start 27 pixels apart, one more than the width of
    // two 13-pixel digits.
    const int clockLeft[2] = {5445, 5850};
    for (int i = 0; i < 2; ++i) {
        m_timeDegit[i] = new H_Degit(clockCellLayout(), this);
        m_timeDegit[i]->move(BoardLayout::Pixels(clockLeft[i]), BoardLayout::Pixels(30));
        m_timeDegit[i]->hide();
    }
    m_chimeiCtl = new ChimeiCtl_A(this);
    m_chimeiCtl->setGeometry(BoardLayout::StopNameRect);

    // Drawn by the build (BuiltInPanelPicture): drawing it here would load two Japanese faces
    // and their fallbacks for a few words.
    m_imgRes[0] = BuiltInPanelPixels();
    m_passengerDisplayAction = AddPassengerDisplayEntry(*this);
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

Form1::~Form1() = default;

H_Degit& Form1::Degit(int index) {
    return *m_degit.at(index);
}
QLabel& Form1::lblSeiriNum(int index) {
    return *m_labels.at(index);
}
H_Degit& Form1::TimeDegit(int index) {
    return *m_timeDegit.at(index);
}
ChimeiCtl_A& Form1::ChimeiCtl() {
    return *m_chimeiCtl;
}
QImage& Form1::imgRes(int index) {
    return m_imgRes.at(index);
}

void Form1::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

// Calls every step in m_loadSteps, so all three must be set: an empty std::function throws when
// called. The defaults come first and the settings file last, so that what the file holds
// overrides them.
void Form1::Form_Load() {
    mdl714_000::ResetAllDegit(*this);
    m_loadSteps.setDefaults();
    QWidget& panel = m_loadSteps.panel();
    panel.show();
    panel.raise();
    move(0, 0);
    // Placed after show(), because the size of a window's frame is not known before the window
    // system has shown it.
    m_panelPlacement.place(panel);
    applyRoundedRegion();
    update();
    m_loadSteps.loadSettings();
}

void Form1::applyRoundedRegion() {
    QPainterPath path;
    // CornerEllipse is a full diameter, while addRoundedRect takes radii. The mask fits the
    // current rect(), so a change of size would need a new one.
    const qreal radius = BoardLayout::CornerEllipse / 2.0;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

WindowPosition Form1::GetFormInfo() const {
    return {x() * BoardLayout::TwipsPerPixel, y() * BoardLayout::TwipsPerPixel};
}

void Form1::SetFormInfo(const WindowPosition& position) {
    // Whole pixels only: at 15 twips per pixel, 100 becomes pixel 6, which GetFormInfo then
    // reports as 90.
    move(position.Left / BoardLayout::TwipsPerPixel, position.Top / BoardLayout::TwipsPerPixel);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    // Cells, labels and the stop-name display take their own presses.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    emit dragRequested();
    // When the system takes over the move, the offset stays unset and mouseMoveEvent leaves the
    // window alone.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // No window manager that moves windows: the board follows the mouse itself.
    m_manualDragOffset = event->globalPosition().toPoint() - pos();
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    // A press at (500, 300) with the window at (400, 250) stores (100, 50); the pointer at (520,
    // 310) then puts the window at (420, 260).
    if (m_manualDragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_manualDragOffset);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_manualDragOffset.reset();
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void Form1::Degit_DblClick(int index) {
    H_Degit& clicked = Degit(index);
    if (!clicked.UserSet())
        return;
    if (m_controlPanel)
        m_controlPanel->setEnabled(false);
    if (clicked.ShowSetDlg() == 1) {
        const qint16 zeroMode = clicked.ZeroMode();
        const qint16 shift = clicked.Shift();
        const qint16 fillZero = clicked.FillZero();
        for (int i = 1; i <= BoardLayout::CellCount; ++i) {
            H_Degit& cell = Degit(i);
            const QVariant value = cell.Value();
            cell.setShift(shift);
            cell.setFillZero(fillZero);
            cell.setZeroMode(zeroMode);
            // The three setters above only store their values, within limits; setting the value
            // again is what asks for the redraw, and it skips a cell whose drawn text stays the
            // same.
            cell.setValue(value);
        }
    }
    // Checked again because m_controlPanel is a QPointer and turns null if the panel was destroyed
    // while the dialog was open.
    if (m_controlPanel)
        m_controlPanel->setEnabled(true);
}

void Form1::Timer1_Timer() {
    const QString now = host::currentDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    // At 09:05:30 the cells get the numbers 9 and 5; the seconds are not used.
    TimeDegit(0).setValue(now.mid(0, 2).toInt());
    TimeDegit(1).setValue(now.mid(3, 2).toInt());
}
