/*
 * Composes the bus's state into a scene and repaints only where it differs from the scene before.
 * Model changes, a resize, a new theme and a single-shot timer lead to refresh, which replaces
 * m_scene, asks for the repaint and sets the timer for the next change. The window's place lives
 * in m_settings: taken from the window before it goes full screen or is saved, and put back at the
 * first opening and on leaving full screen.
 */
#include "lcd/LcdWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "drive/BusModel.h"
#include "host/Clock.h"
#include "host/Wait.h"
#include "lcd/LcdTiming.h"

namespace lcd {
namespace {

// The size of a first opening: the small panels people put beside the wheel.
constexpr QSize FirstSize(800, 480);

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

}  // namespace

LcdWindow::LcdWindow(const drive::BusModel& model)
    : m_model(model), m_settings(LcdSettings::Load()) {
    setObjectName(QStringLiteral("LcdDisplay"));
    setWindowTitle(QStringLiteral("液晶表示"));
    // Qt then does not erase the background before a paint, so PaintScene has to cover the whole
    // region it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The board and the panel end the program; this window never keeps it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(320, 192);
    resize(FirstSize);

    auto* themes = new QActionGroup(this);
    m_white = new QAction(ThemeName(Theme::White), themes);
    m_black = new QAction(ThemeName(Theme::Black), themes);
    for (QAction* action : {m_white, m_black}) {
        action->setCheckable(true);
        addAction(action);
    }
    themeAction(m_settings.theme).setChecked(true);
    // The signal triggered comes from a choice by the user and not from setChecked, so the
    // setChecked calls in setTheme and setFullScreen do not lead back into them.
    connect(m_white, &QAction::triggered, this, [this] { setTheme(Theme::White); });
    connect(m_black, &QAction::triggered, this, [this] { setTheme(Theme::Black); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    m_fullScreen = new QAction(QStringLiteral("全画面表示"), this);
    m_fullScreen->setCheckable(true);
    m_fullScreen->setShortcut(Qt::Key_F11);
    m_fullScreen->setShortcutContext(Qt::WindowShortcut);
    addAction(m_fullScreen);
    connect(m_fullScreen, &QAction::triggered, this, &LcdWindow::setFullScreen);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &LcdWindow::refresh);
    // A stop's fares come a moment before its name, which always follows them: the picture is
    // composed once, with both.
    connect(&model, &drive::BusModel::changed, this,
            [this](const drive::BusState&, drive::BusParts parts) {
                const drive::BusParts beforeTheName =
                    drive::BusPart::Cells | drive::BusPart::Ticket | drive::BusPart::Route;
                // A hidden window composes nothing here; Open refreshes it once it is shown.
                if (isVisible() && (parts & ~beforeTheName))
                    refresh();
            });
}

LcdWindow::~LcdWindow() = default;

QAction& LcdWindow::themeAction(Theme theme) {
    return theme == Theme::Black ? *m_black : *m_white;
}

void LcdWindow::Open() {
    // Done once for the object: a window closed and opened again stays where it was, and its pages
    // go on counting from the first opening.
    if (!m_placed) {
        m_placed = true;
        placeAsKept();
        m_shownSince = host::nowMs();
    }
    if (m_settings.fullScreen)
        setFullScreen(true);
    else
        show();
    raise();
    activateWindow();
    refresh();
}

void LcdWindow::placeAsKept() {
    // The kept place is used only if a screen of that name is connected and the rectangle touches
    // it; otherwise the size set in the constructor stands. The size is held against the virtual
    // desktop, as a window may span screens.
    QScreen* kept = screenNamed(m_settings.screen);
    // A size no screen has (an edited file) would only cost memory for pixels never seen.
    if (!kept || !m_settings.geometry.isValid() ||
        !kept->geometry().intersects(m_settings.geometry) ||
        m_settings.geometry.width() > kept->virtualGeometry().width() ||
        m_settings.geometry.height() > kept->virtualGeometry().height()) {
        return;
    }
    // windowHandle() is null until create() has made the native window, so the screen can only be
    // set after it.
    create();
    windowHandle()->setScreen(kept);
    setGeometry(m_settings.geometry);
}

void LcdWindow::setTheme(Theme theme) {
    m_settings.theme = theme;
    themeAction(theme).setChecked(true);
    refresh();
    saveSettings();
}

void LcdWindow::setFullScreen(bool fullScreen) {
    m_fullScreen->setChecked(fullScreen);
    // Being visible is part of the test because Open calls this to show the window: one closed in
    // full screen still has that state and must be shown again.
    if (fullScreen == isFullScreen() && isVisible())
        return;
    if (!fullScreen) {
        showNormal();
        // Where it stood before, whatever the window manager remembers.
        if (m_settings.geometry.isValid())
            setGeometry(m_settings.geometry);
        return;
    }
    // Has to come before showFullScreen, since keepPlace passes over a full-screen window. At a
    // first opening the window is not visible yet, and the place loaded from the file stands.
    keepPlace();
    // Full screen on the screen the window stands on, not the one the window manager likes.
    QScreen* here = screen();
    create();
    windowHandle()->setScreen(here);
    setGeometry(here->geometry());
    showFullScreen();
}

void LcdWindow::keepPlace() {
    if (!isVisible() || isFullScreen())
        return;
    m_settings.geometry = geometry();
    m_settings.screen = screen()->name();
}

void LcdWindow::saveSettings() {
    keep(isVisible());
}

// `open` comes from the caller because closeEvent runs while the window is still visible but must
// save it as closed. A hidden window leaves the full-screen flag as it was last kept.
void LcdWindow::keep(bool open) {
    keepPlace();
    if (isVisible())
        m_settings.fullScreen = isFullScreen();
    m_settings.open = open;
    m_settings.save();
}

void LcdWindow::refresh() {
    const drive::BusState& state = m_model.state();
    const qint64 elapsed = host::nowMs() - m_shownSince;
    const QDateTime now = host::currentDateTime();
    const int page = PageAt(elapsed, PageCount(state, size()));
    LcdScene scene = ComposeLcd(state, size(), m_settings.theme, page, now);
    const QRegion changed = ChangedRegion(m_scene, scene);
    m_scene = std::move(scene);
    if (!changed.isEmpty())
        update(changed);
    if (state.cleared || !isVisible()) {
        m_wake.stop();
        return;
    }
    // Starting the timer again replaces the wait still running. With two pages 7 s after the
    // start, one line, and the clock at 58 s, the page turns in 3 s but the minute in 2 s, so the
    // wait is 2 s.
    m_wake.start(static_cast<int>(
        UntilNextChange(elapsed, m_scene.report.pageCount, now, m_scene.report.lineCount)));
}

void LcdWindow::paintEvent(QPaintEvent* event) {
    // A scene composed for another size would not fit the window, so it is replaced before
    // painting; the update() inside refresh only schedules a later paint.
    if (m_scene.size != size())
        refresh();
    QPainter painter(this);
    PaintScene(painter, m_scene, event->region());
}

void LcdWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refresh();
}

void LcdWindow::closeEvent(QCloseEvent* event) {
    // Saved before the window hides, while its place and full-screen state can still be read from
    // it.
    keep(false);
    QWidget::closeEvent(event);
}

void LcdWindow::hideEvent(QHideEvent* event) {
    m_wake.stop();
    QWidget::hideEvent(event);
}

void LcdWindow::changeEvent(QEvent* event) {
    // The window manager can change the state as well, so the menu's tick follows the window and
    // not only setFullScreen.
    if (event->type() == QEvent::WindowStateChange)
        m_fullScreen->setChecked(isFullScreen());
    QWidget::changeEvent(event);
}

}  // namespace lcd
