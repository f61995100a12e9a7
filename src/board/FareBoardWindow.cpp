/*
 * Builds and runs the borderless board window that shows fares, ticket numbers, a stop name and a
 * stop lamp over a bitmap panel. The constructor makes the child widgets at scale 1, and startUp
 * then applies defaults, the kept scale, positions and saved settings in a fixed order. Bus
 * changes come in through showBus, which passes the flagged parts on to the cells, the stop name,
 * the lamp and the clock timer. Scale changes all run through setScale, which works out places and
 * sizes afresh from the scale 1 layout; chooseScale adds the screen check and the storing. Moving
 * the window refreshes which scales are offered.
 */
#include "board/FareBoardWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <QScreen>
#include <QWindow>

#include "board/BoardLayout.h"
#include "board/BoardScale.h"
#include "board/CornerPlacement.h"
#include "board/DigitCell.h"
#include "board/FareTierAlternation.h"
#include "board/LcdDisplayEntry.h"
#include "board/PanelPicture.h"
#include "board/PassengerDisplayEntry.h"
#include "board/StopButtonEntry.h"
#include "board/StopLamp.h"
#include "desktop/KnownNames.h"
#include "desktop/WindowFrame.h"
#include "drive/FareTierOptions.h"
#include "host/Clock.h"
#include "host/Fonts.h"
#include "host/OwnSettings.h"
#include "stopname/StopNameDisplay.h"

namespace {

const QString LabelFace = QStringLiteral("ホルヴィク数字平体");
constexpr qreal LabelPoints = 12.75;
const QRect HiddenLabelRect(BoardLayout::Pixels(1185), BoardLayout::Pixels(45), 52, 16);
const QPoint HiddenCellPlace(BoardLayout::Pixels(2100), BoardLayout::Pixels(30));
constexpr int ClockLeft[2] = {5445, 5850};
// Only the middle byte is set, so this is a mid green.
constexpr BgrColor InitialLabelColor = 0x00008000;

// The built-in panel over the pixels the build stored in the program; drawn now only if the
// stored pixels are not of the board's size.
QImage BuiltInPanelPixels() {
    const QResource pixels(QStringLiteral(":/board/BuiltInPanel.rgb32"));
    constexpr int BytesPerLine = BoardLayout::Width * 4;
    // The bytes are used directly as pixels, so compressed data will not do. A resource that
    // cannot be found has size 0 and also ends in the drawn picture.
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(BytesPerLine) * BoardLayout::Height)
        return BuiltInPanelPicture();
    // QImage wraps the resource bytes without copying them, so they must stay registered as long
    // as the image is in use. Writing to the image makes it take its own copy first.
    return QImage(pixels.data(), BoardLayout::Width, BoardLayout::Height, BytesPerLine,
                  QImage::Format_RGB32);
}

// ZeroMode 0 leaves a fare of 0 dark instead of lighting a 0.
DigitCellLayout fareCellLayout(int cell) {
    DigitCellLayout layout;
    layout.digitCount = 4;
    layout.digitSize = 0;
    layout.digitStyle = 0;
    layout.ZeroMode = 0;
    layout.FillZero = 0;
    layout.UserSet = true;
    // The last cell appends one space before the text is cut to 4 characters: 230 becomes "230 "
    // and stands one position further left, while 1230 becomes "1230 " and shows as "230 ".
    layout.Shift = cell == Options::CellCount ? 1 : 0;
    return layout;
}

// Everything except the digit count stays unset and so takes the cell's own defaults.
DigitCellLayout clockCellLayout() {
    DigitCellLayout layout;
    layout.digitCount = 2;
    return layout;
}

QLabel* makeLabel(QWidget* parent, const QRect& rect) {
    auto* label = new QLabel(parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(host::MakeFont(LabelFace, LabelPoints, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(InitialLabelColor));
    label->setPalette(palette);
    return label;
}

}  // namespace

FareBoardWindow::FareBoardWindow(BoardLoadSteps loadSteps)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_loadSteps(std::move(loadSteps)) {
    setFixedSize(BoardLayout::Width, BoardLayout::Height);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(background);
    setAutoFillBackground(true);

    // The loop runs from 0 through CellCount, so both arrays are filled completely and later code
    // can index them by cell number without an offset. Slot 0 is hidden explicitly, or Qt would
    // show it together with the board.
    for (int i = 0; i <= Options::CellCount; ++i) {
        const bool hidden = i == 0;
        m_fareCells[i] = new DigitCell(fareCellLayout(i), this);
        m_fareCells[i]->move(hidden ? HiddenCellPlace : BoardLayout::CellPlace(i));
        m_labels[i] = makeLabel(this, hidden ? HiddenLabelRect : BoardLayout::LabelRect(i));
        m_fareCells[i]->setVisible(!hidden);
        m_labels[i]->setVisible(!hidden);
        if (!hidden)
            connect(m_fareCells[i], &DigitCell::doubleClicked, this,
                    [this, i] { editDigitSettings(i); });
    }
    for (int i = 0; i < 2; ++i) {
        m_clockCells[i] = new DigitCell(clockCellLayout(), this);
        m_clockCells[i]->move(BoardLayout::Pixels(ClockLeft[i]), BoardLayout::Pixels(30));
        // An explicit hide also keeps the clock from running: showBus starts the timer only when
        // the first clock cell is not hidden.
        m_clockCells[i]->hide();
    }
    m_stopNameDisplay = new StopNameDisplay(this);
    m_stopNameDisplay->setGeometry(BoardLayout::StopNameRect);
    // Needs the filled cell array, so it comes after the loop that creates the cells.
    m_fareTiers = new FareTierAlternation(*this, m_fareCells);
    m_stopLamp = new StopLamp(this);

    // Drawn by the build (BuiltInPanelPicture): drawing it here would load two Japanese faces
    // and their fallbacks for a few words.
    m_backlightPictures[0] = BuiltInPanelPixels();
    m_passengerDisplayAction = AddPassengerDisplayEntry(*this);
    m_stopButtonAction = AddStopButtonEntry(*this);
    m_lcdDisplayAction = AddLcdDisplayEntry(*this);
    // The controls keep the names they have always been known by.
    setObjectName(QStringLiteral("Form1"));
    desktop::nameControls(m_fareCells, QStringLiteral("Degit"));
    desktop::nameControls(m_labels, QStringLiteral("lblSeiriNum"));
    desktop::nameControls(m_clockCells, QStringLiteral("TimeDegit"));
    desktop::nameControl(m_stopNameDisplay, QStringLiteral("ChimeiCtl"));
    desktop::nameControl(&m_clockTimer, QStringLiteral("Timer1"));
    // Only the interval is set here; the timer is started and stopped in showBus.
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &FareBoardWindow::showTime);
    // Runs after the three entries above are added, so that the scale actions come below them in
    // the board's menu.
    buildScaleMenu();
}

void FareBoardWindow::buildScaleMenu() {
    m_scaleMenu = new QMenu(this);
    // An action group is exclusive by default, so checking one scale unchecks the previous one;
    // setScale relies on this.
    auto* choices = new QActionGroup(this);
    for (int scale = BoardScale::Smallest; scale <= BoardScale::Largest; ++scale) {
        QAction* action = m_scaleMenu->addAction(QStringLiteral("%1×").arg(scale));
        action->setCheckable(true);
        action->setChecked(scale == m_scale);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, scale] { chooseScale(scale); });
        // Scale 1 sits at index 0 and scale 4 at index 3. The array has four places, so a larger
        // range of scales needs a larger array.
        m_scaleActions[scale - 1] = action;
    }
    m_scaleMenu->addSeparator();
    m_zoomIn = m_scaleMenu->addAction(QStringLiteral("拡大"));
    // Ctrl with the equals key is added for keyboards where plus is the shifted form of that key.
    m_zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOut = m_scaleMenu->addAction(QStringLiteral("縮小"));
    m_zoomOut->setShortcuts({QKeySequence::ZoomOut});
    for (QAction* key : {m_zoomIn, m_zoomOut})
        key->setShortcutContext(Qt::WindowShortcut);
    // The board's right-click menu lists its actions (for "乗客用表示..."): the entries join
    // it there, below a line, and Ctrl + "+" and "-" work in the board with them.
    auto* line = new QAction(this);
    line->setSeparator(true);
    addAction(line);
    // The menu and the board share the same QAction objects, so a check mark or a disabled state
    // set once shows in both.
    addActions(m_scaleMenu->actions());
    // The step may ask for a scale outside the range, such as 5 from 4; chooseScale turns it down.
    connect(m_zoomIn, &QAction::triggered, this, [this] { chooseScale(m_scale + 1); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { chooseScale(m_scale - 1); });
}

// A scale outside 1 to 4 makes at() throw std::out_of_range.
QAction& FareBoardWindow::ScaleAction(int scale) {
    return *m_scaleActions.at(scale - 1);
}

// Clamps an out-of-range scale instead of refusing it, and neither checks the screen nor stores
// anything. Callers that need those use chooseScale.
void FareBoardWindow::setScale(int scale) {
    m_scale = qBound(BoardScale::Smallest, scale, BoardScale::Largest);
    const int k = m_scale;
    setFixedSize(BoardLayout::Width * k, BoardLayout::Height * k);
    for (int i = 0; i <= Options::CellCount; ++i) {
        m_fareCells[i]->setScale(k);
        // Multiplies the scale 1 place, not the current one, so repeated changes never add up:
        // going 1, 3, 2 gives the same result as going straight to 2.
        m_fareCells[i]->move((i == 0 ? HiddenCellPlace : BoardLayout::CellPlace(i)) * k);
        m_labels[i]->setGeometry(
            BoardScale::Scaled(i == 0 ? HiddenLabelRect : BoardLayout::LabelRect(i), k));
        QFont font = m_labels[i]->font();
        // Starts from the constant for the same reason: 12.75 points become 25.5 at scale 2,
        // whatever the label had before.
        font.setPointSizeF(LabelPoints * k);
        m_labels[i]->setFont(font);
    }
    for (int i = 0; i < 2; ++i) {
        m_clockCells[i]->setScale(k);
        m_clockCells[i]->move(QPoint(BoardLayout::Pixels(ClockLeft[i]), BoardLayout::Pixels(30)) *
                              k);
    }
    m_stopNameDisplay->setScale(k);
    m_stopNameDisplay->move(BoardLayout::StopNameRect.topLeft() * k);
    m_fareTiers->setScale(k);
    m_stopLamp->setScale(k);
    // setChecked does not emit triggered, so this does not call chooseScale again.
    m_scaleActions[k - 1]->setChecked(true);
    offerFittingScales();
    // The region follows the window once start-up has given it one.
    if (!mask().isEmpty())
        applyRoundedRegion();
    update();
}

void FareBoardWindow::chooseScale(int scale) {
    // Taken before the resize, because a larger board has its centre elsewhere, possibly on
    // another screen.
    const QRect area = ScreenArea();
    if (scale < BoardScale::Smallest || scale > BoardScale::Largest ||
        !BoardScale::Fits(scale, area.size()))
        return;
    setScale(scale);
    const QRect board = geometry();
    // QRect::right() is the last pixel inside the area, hence the + 1. In an area from 0 to 1919,
    // a board 1000 wide may have its left edge at 920 at most. The bounds need a board no larger
    // than the area, which is why Fits is asked first.
    move(qBound(area.left(), board.left(), area.right() + 1 - board.width()),
         qBound(area.top(), board.top(), area.bottom() + 1 - board.height()));
    BoardScale::Store(*host::OwnSettings(), scale);
}

QRect FareBoardWindow::ScreenArea() const {
    // screenAt gives null when the centre lies on no screen; the window's own screen is used then.
    const QScreen* standsOn = QGuiApplication::screenAt(geometry().center());
    return (standsOn ? standsOn : screen())->availableGeometry();
}

void FareBoardWindow::offerFittingScales() {
    // A move event can arrive before buildScaleMenu has run. The scale actions are filled in
    // before m_zoomIn is set, so this one test covers them too.
    if (!m_zoomIn)
        return;
    const QSize area = ScreenArea().size();
    for (int scale = BoardScale::Smallest; scale <= BoardScale::Largest; ++scale)
        m_scaleActions[scale - 1]->setEnabled(BoardScale::Fits(scale, area));
    m_zoomIn->setEnabled(m_scale < BoardScale::Largest && BoardScale::Fits(m_scale + 1, area));
    m_zoomOut->setEnabled(m_scale > BoardScale::Smallest);
}

void FareBoardWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    offerFittingScales();
}

void FareBoardWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the board open; whether anything closes is left to the panel. A
    // board created without load steps just stays open.
    event->ignore();
    if (m_loadSteps.panel)
        m_loadSteps.panel().close();
}

FareBoardWindow::~FareBoardWindow() = default;

// Index 0 to CellCount; at() throws for anything else.
DigitCell& FareBoardWindow::fareCell(int index) {
    return *m_fareCells.at(index);
}
QLabel& FareBoardWindow::ticketNumberLabel(int index) {
    return *m_labels.at(index);
}
DigitCell& FareBoardWindow::clockCell(int index) {
    return *m_clockCells.at(index);
}
StopNameDisplay& FareBoardWindow::stopNameDisplay() {
    return *m_stopNameDisplay;
}
// Hands out a writable picture, but paintEvent draws m_picture, so a change here shows only after
// setPicture.
QImage& FareBoardWindow::backlightPicture(int index) {
    return m_backlightPictures.at(index);
}

void FareBoardWindow::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

// Calls all three load steps without testing them, and an empty std::function throws, so the board
// must have been created with all of them set. Defaults come before the saved settings so that the
// settings win.
void FareBoardWindow::startUp() {
    for (int cell = 1; cell <= Options::CellCount; ++cell)
        fareCell(cell).resetDigits(false);
    m_loadSteps.setDefaults();
    QWidget& panel = m_loadSteps.panel();
    panel.show();
    panel.raise();
    // No region is set yet, so setScale leaves it alone here; applyRoundedRegion gives the first
    // one below.
    setScale(BoardScale::Stored(*host::OwnSettings(), devicePixelRatioF()));
    move(0, 0);
    m_panelPlacement.place(panel);
    applyRoundedRegion();
    update();
    m_loadSteps.loadSettings();
    m_fareTiers->setOn(drive::FareTierOptions::Load().alternateIc);
    // Measured last, because the settings may have changed where the windows stand. setScale is
    // used rather than chooseScale so that a reduced scale does not replace the kept one.
    const int fitting = BoardScale::LargestFitting(m_scale, geometry().topLeft(), ScreenArea(),
                                                   desktop::FrameGeometry(panel));
    if (fitting != m_scale)
        setScale(fitting);
}

void FareBoardWindow::applyRoundedRegion() {
    QPainterPath path;
    // CornerEllipse is the full width of the corner's ellipse, so half of it is the radius. The
    // mask is in window pixels and does not grow with the window, so it has to be rebuilt after
    // each change of scale.
    const qreal radius = BoardLayout::CornerEllipse * m_scale / 2.0;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

WindowPosition FareBoardWindow::windowPosition() const {
    return {x() * BoardLayout::TwipsPerPixel, y() * BoardLayout::TwipsPerPixel};
}

void FareBoardWindow::setWindowPosition(const WindowPosition& position) {
    // The division drops the remainder: at 15 twips per pixel, 100 twips become pixel 6, and
    // windowPosition then reports 90.
    move(position.Left / BoardLayout::TwipsPerPixel, position.Top / BoardLayout::TwipsPerPixel);
}

void FareBoardWindow::mousePressEvent(QMouseEvent* event) {
    // Cells, labels and the stop-name display take their own presses.
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return;
    emit dragRequested();
    // When the window system takes over the move, m_manualDragOffset stays empty and
    // mouseMoveEvent does nothing.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // No window manager that moves windows: the board follows the mouse itself.
    m_manualDragOffset = event->globalPosition().toPoint() - pos();
}

void FareBoardWindow::mouseMoveEvent(QMouseEvent* event) {
    // Keeps the pressed point under the mouse. A press at (130, 70) on a board at (100, 50) stores
    // (30, 20); with the mouse at (230, 170) the board goes to (200, 150).
    if (m_manualDragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_manualDragOffset);
}

void FareBoardWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_manualDragOffset.reset();
}

// The panel picture is a bitmap: at a larger scale it is smoothed rather than blocky.
void FareBoardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_scale > 1);
    // The picture is kept at its own size and enlarged only while painting, so setPicture need not
    // know the scale.
    painter.drawImage(QRect(QPoint(0, 0), m_picture.size() * m_scale), m_picture);
}

void FareBoardWindow::editDigitSettings(int index) {
    DigitCell& clicked = fareCell(index);
    if (!clicked.UserSet())
        return;
    if (m_controlPanel)
        m_controlPanel->setEnabled(false);
    if (clicked.showSettingsDialog() == 1) {
        // The settings are read before the loop, which also passes over the clicked cell. Only
        // these three are copied, and the last cell's initial Shift of 1 is replaced as well.
        const qint16 zeroMode = clicked.ZeroMode();
        const qint16 shift = clicked.Shift();
        const qint16 fillZero = clicked.FillZero();
        for (int i = 1; i <= Options::CellCount; ++i) {
            DigitCell& cell = fareCell(i);
            // Saved before the setters and set again after them, so each cell ends with the value
            // it had, under the new settings.
            const QVariant value = cell.Value();
            cell.setShift(shift);
            cell.setFillZero(fillZero);
            cell.setZeroMode(zeroMode);
            cell.setValue(value);
        }
    }
    // Tested again because the QPointer turns null if the panel is destroyed while the dialog is
    // open.
    if (m_controlPanel)
        m_controlPanel->setEnabled(true);
}

// Parts that are not flagged keep what they show, and their fields in the state are not read.
void FareBoardWindow::showBus(const drive::BusState& state, drive::BusParts parts) {
    if (parts & drive::BusPart::Cells) {
        for (int cell = 1; cell <= Options::CellCount; ++cell) {
            const drive::CellShow& show = state.cells[cell];
            switch (show.kind) {
                case drive::CellShow::Kind::Value:
                    fareCell(cell).setValue(show.value);
                    break;
                case drive::CellShow::Kind::AllSegments:
                    fareCell(cell).resetDigits(true);
                    break;
                case drive::CellShow::Kind::Dark:
                    fareCell(cell).resetDigits(false);
                    break;
            }
        }
        // Comes after the loop, so the cells already show the new state when the alternation gets
        // the other fares.
        m_fareTiers->takeFares(state.otherFares);
    }
    if (parts & drive::BusPart::StopName)
        stopNameDisplay().showStopName(state.stopName);
    if (parts & drive::BusPart::StopRequest)
        m_stopLamp->setLit(state.stopRequested);
    // Without this flag the timer is left exactly as it is, running or stopped.
    if (!(parts & drive::BusPart::Cleared))
        return;
    if (state.cleared) {
        // Stopped before the cells are emptied, so that no later tick writes the time back. The
        // empty text leaves only the unlit digits.
        m_clockTimer.stop();
        clockCell(0).setValue(QString());
        clockCell(1).setValue(QString());
    } else if (clockCell(0).isVisibleTo(this)) {
        // isVisibleTo asks whether the cell would show if the board did, so this also works while
        // the board itself is hidden. The first tick comes one interval after the start.
        m_clockTimer.start();
    }
}

void FareBoardWindow::showTime() {
    const QString now = host::currentDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    // Passes numbers, not text: 09:05:30 gives 9 and 5, and leading zeros are up to the cell's own
    // settings.
    clockCell(0).setValue(now.mid(0, 2).toInt());
    clockCell(1).setValue(now.mid(3, 2).toInt());
}
