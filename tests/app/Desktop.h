#pragma once

#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A desktop of the test's own: an X server (Xvfb) on a display it finds free, with a real window
// manager (openbox) on it. Programs run on it as a user starts them; the test reads their
// windows from the outside over an X connection of its own and types and clicks as a user would
// (xdotool). Every wait is for a condition, given up after a bound.
class Desktop {
  public:
    using WindowId = unsigned long;

    explicit Desktop(QSize screen);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The programs a desktop needs that are not installed, by name; none when all are.
    static QStringList MissingPrograms();

    // Empty once the server runs and the window manager manages it; else what went wrong.
    const QString& failure() const { return m_failure; }
    QSize screenSize() const { return m_screen; }
    // The environment of a program started on this desktop, with `home` as its home folder.
    QProcessEnvironment environment(const QString& home) const;

    // The window of process `pid` titled `title` that the window manager manages and the screen
    // shows, if there is one.
    std::optional<WindowId> shownWindow(qint64 pid, const QString& title) const;
    // Whether the window manager still manages the window and shows it.
    bool isShown(WindowId window) const;
    // The window's own rectangle on the screen, without the frame around it.
    QRect clientGeometry(WindowId window) const;
    // The frame the window manager says it put around the window; empty until it has.
    std::optional<QMargins> frameExtents(WindowId window) const;
    // The rectangle of the frame around the window, once it has one.
    std::optional<QRect> frameGeometry(WindowId window) const;
    // Where the program last asked to have the client of its window titled `title`, as the
    // window's size hints say; read whether or not the window manager manages it yet.
    std::optional<QPoint> askedPlace(qint64 pid, const QString& title) const;
    // Holds the window manager still, as a busy one is, and lets it go on: meanwhile a program's
    // windows wait for their frames.
    void holdWindowManager() const;
    void releaseWindowManager() const;
    // Asks the window to close as a window manager's close box does (WM_DELETE_WINDOW).
    void askToClose(WindowId window) const;
    // Runs xdotool with `arguments` on this desktop; true when it succeeded.
    bool xdotool(const QStringList& arguments) const;

  private:
    struct Connection;

    bool startServer();
    bool startWindowManager();

    QSize m_screen;
    QTemporaryDir m_home;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QString m_failure;
    std::unique_ptr<Connection> m_x;
};
