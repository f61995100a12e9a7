/*
 * Brings up a private X server with openbox on it, and reads and drives the windows there through
 * Xlib and xdotool. The constructor starts the server, learns its display number, opens the
 * connection m_x and then starts the window manager; a step that fails leaves its reason in
 * m_failure and ends the start. The window queries go through m_x, so they need an empty failure()
 * first. The destructor takes everything down in the opposite order.
 */
#include "Desktop.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <algorithm>
#include <csignal>
#include <vector>

// Xlib's names (None, Bool, Status...) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The bound in milliseconds for the server to name its display, for openbox to take the screen and
// for one run of xdotool.
constexpr int StartWithinMs = 10000;

// A window may go between being listed and being read.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores the value; what counts is returning at all, since its default handler ends the
    // process. The failed request then shows in the return value of the call that made it.
    return 0;
}

}  // namespace

// Owns the open display and the atoms looked up on it, which are valid for this server only.
// Reading a property that is missing or of another type gives an empty result and not an error.
struct Desktop::Connection {
    explicit Connection(Display* opened) : display(opened) {
        // False makes the server create a name it does not know yet. That is needed because the
        // connection opens before openbox starts, when some of these names may not exist.
        const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
        clientList = atom("_NET_CLIENT_LIST");
        pid = atom("_NET_WM_PID");
        name = atom("_NET_WM_NAME");
        utf8 = atom("UTF8_STRING");
        frameExtents = atom("_NET_FRAME_EXTENTS");
        supportingCheck = atom("_NET_SUPPORTING_WM_CHECK");
        protocols = atom("WM_PROTOCOLS");
        deleteWindow = atom("WM_DELETE_WINDOW");
    }
    ~Connection() { XCloseDisplay(display); }

    // The property's items of 32 bits; empty when the window has none of `type`.
    std::vector<unsigned long> longs(Window window, Atom property, Atom type) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        // The length counts units of 32 bits, so at most 1024 items are read and a longer list is
        // cut off there.
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (actualType == type && format == 32) {
                // Xlib hands out items of format 32 as unsigned long, even where a long has 64
                // bits, so the data must not be read as 32-bit integers.
                const auto* values = reinterpret_cast<const unsigned long*>(data);
                items.assign(values, values + count);
            }
            // Xlib allocated the data, so it is freed even when its type or format was not the
            // wanted one.
            XFree(data);
        }
        return items;
    }

    // Reads at most 1024 units of 32 bits, which is 4096 bytes of UTF-8. Without the property the
    // result is a null string, which compares equal to an empty title.
    QString text(Window window, Atom property) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QString result;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, utf8, &actualType,
                               &format, &count, &after, &data) == Success &&
            data) {
            if (actualType == utf8 && format == 8)
                result = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
            XFree(data);
        }
        return result;
    }

    // Whether the window has the property, of whatever type and length, even none.
    bool has(Window window, Atom property) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool read =
            XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &actualType,
                               &format, &count, &after, &data) == Success;
        if (data)
            XFree(data);
        // A read of length zero still reports the actual type, and type 0 (None) means that the
        // property is absent.
        return read && actualType != 0;
    }

    Window root() const { return DefaultRootWindow(display); }

    Display* display;
    Atom clientList;
    Atom pid;
    Atom name;
    Atom utf8;
    Atom frameExtents;
    Atom supportingCheck;
    Atom protocols;
    Atom deleteWindow;
};

Desktop::Desktop(QSize screen) : m_screen(screen) {
    // The handler holds for every X connection of the process, so it is set before the first one
    // opens.
    XSetErrorHandler(&IgnoreErrors);
    if (!m_home.isValid()) {
        m_failure = QStringLiteral("no home folder for the window manager");
        return;
    }
    // The window manager needs the display name and the connection that startServer leaves behind.
    if (startServer())
        startWindowManager();
}

Desktop::~Desktop() {
    // The connection closes while its server still runs.
    m_x.reset();
    // A process held by SIGSTOP would not act on the request to terminate until it is continued.
    releaseWindowManager();
    // The window manager goes first, while it still has its server. A process that does not end
    // within 5 seconds is killed, and the last wait collects it.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QStringList Desktop::MissingPrograms() {
    QStringList missing;
    for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            missing << QString::fromLatin1(program);
    }
    return missing;
}

bool Desktop::startServer() {
    // Xvfb finds a free display itself and names it on the given descriptor once it takes
    // connections.
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Descriptor 1 is standard output, which is read below. A screen of 1280 by 1024 becomes
    // "1280x1024x24", and -noreset keeps the server from resetting when its last client leaves.
    m_server.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QElapsedTimer waited;
    waited.start();
    QByteArray named;
    // Waits for the line end, since a number may arrive in pieces: "1" could be the start of "12".
    // The loop also ends when the server exits or the time is up.
    while (!named.endsWith('\n') && waited.elapsed() < StartWithinMs &&
           m_server.state() != QProcess::NotRunning) {
        m_server.waitForReadyRead(100);
        named += m_server.readAllStandardOutput();
    }
    bool ok = false;
    // For "99" and a line end this gives 99 and the display ":99". Empty output fails to convert,
    // which covers a server that exited or stayed silent.
    const int number = named.trimmed().toInt(&ok);
    if (!ok) {
        m_failure = QStringLiteral("Xvfb named no display");
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    Display* opened = XOpenDisplay(m_display.toLatin1().constData());
    if (!opened) {
        m_failure = QStringLiteral("cannot open display ") + m_display;
        return false;
    }
    m_x = std::make_unique<Connection>(opened);
    return true;
}

bool Desktop::startWindowManager() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Openbox's own settings, never the user's.
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // The XDG folders take precedence over HOME, so a value inherited from the user has to be
    // replaced as well.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    m_windowManager.setProcessEnvironment(environment);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // It has taken the screen once the root names its check window, which names itself; it
    // manages windows only once it has listed those it found, after loading its theme (which on
    // a machine without a font cache takes a while): a window mapped in between stays unmapped.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartWithinMs && m_windowManager.state() != QProcess::NotRunning) {
        const auto check = m_x->longs(m_x->root(), m_x->supportingCheck, XA_WINDOW);
        // The list is tested with has() because it may be there with no windows in it, which
        // longs() could not tell from a missing one.
        if (!check.empty() && m_x->longs(check[0], m_x->supportingCheck, XA_WINDOW) == check &&
            m_x->has(m_x->root(), m_x->clientList))
            return true;
        // Serves as the pause between two looks, and returns early if openbox ends.
        m_windowManager.waitForFinished(5);
    }
    m_failure = QStringLiteral("openbox did not take the screen");
    return false;
}

QProcessEnvironment Desktop::environment(const QString& home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Replaces an inherited platform such as offscreen, which would put no window on this server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("HOME"), home);
    // Without it the settings folder follows from the given home, not from the user running the
    // tests.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    // On the xcb platform the keyboard map's reader (libxkbcommon) copies names that are not
    // ended within their buffer, which the sanitizer suite's strict string checks refuse: they
    // hold our code to that, not the system's.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        // Options are separated by colons and a later one wins, so the addition overrides an
        // earlier strict_string_checks and keeps the rest.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":strict_string_checks=0"));
    }
    return environment;
}

std::optional<Desktop::WindowId> Desktop::shownWindow(qint64 pid, const QString& title) const {
    for (const unsigned long window : m_x->longs(m_x->root(), m_x->clientList, XA_WINDOW)) {
        const auto owner = m_x->longs(window, m_x->pid, XA_CARDINAL);
        // A window without a process id gives an empty list and is passed over. The title must
        // match exactly.
        if (owner.size() == 1 && qint64(owner[0]) == pid && m_x->text(window, m_x->name) == title &&
            isShown(window))
            return window;
    }
    return std::nullopt;
}

bool Desktop::isShown(WindowId window) const {
    // The list is read anew on each call, because a window may have gone since its id was
    // obtained.
    const auto managed = m_x->longs(m_x->root(), m_x->clientList, XA_WINDOW);
    if (std::find(managed.begin(), managed.end(), window) == managed.end())
        return false;
    XWindowAttributes attributes{};
    // IsViewable also requires the parents to be mapped, so a window inside an unmapped frame does
    // not count as shown.
    return XGetWindowAttributes(m_x->display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

QRect Desktop::clientGeometry(WindowId window) const {
    XWindowAttributes attributes{};
    // A window that has gone gives an empty rectangle.
    if (!XGetWindowAttributes(m_x->display, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The position in the attributes is relative to the parent, which is the frame once there is
    // one, so the window's own corner is translated to the root. With a frame at (100, 50) and
    // borders of 1 on the left and 20 on top, this gives (101, 70).
    XTranslateCoordinates(m_x->display, window, m_x->root(), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::optional<QMargins> Desktop::frameExtents(WindowId window) const {
    // Left, right, top, bottom.
    const auto sides = m_x->longs(window, m_x->frameExtents, XA_CARDINAL);
    if (sides.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the changed order: sides of 1, 1, 20, 5
    // become QMargins(1, 20, 1, 5).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

std::optional<QRect> Desktop::frameGeometry(WindowId window) const {
    const std::optional<QMargins> frame = frameExtents(window);
    if (!frame)
        return std::nullopt;
    // A client at (101, 70) of 400 by 300 with margins 1, 20, 1, 5 gives a frame at (100, 50) of
    // 402 by 325.
    return clientGeometry(window).marginsAdded(*frame);
}

std::optional<QPoint> Desktop::askedPlace(qint64 pid, const QString& title) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_x->display, m_x->root(), &root, &parent, &children, &count))
        return std::nullopt;
    // Unframed, the window is the root's child; framed, its frame's.
    std::vector<Window> candidates(children, children + count);
    if (children)
        XFree(children);
    // A window may now be in the list twice, which does no harm as the first match with a position
    // is returned.
    for (const unsigned long managed : m_x->longs(m_x->root(), m_x->clientList, XA_WINDOW))
        candidates.push_back(managed);
    for (const Window window : candidates) {
        const auto owner = m_x->longs(window, m_x->pid, XA_CARDINAL);
        if (owner.size() != 1 || qint64(owner[0]) != pid || m_x->text(window, m_x->name) != title)
            continue;
        XSizeHints hints{};
        long supplied = 0;
        // The coordinates count only when a flag says that the user or the program set a position;
        // otherwise the search goes on.
        if (XGetWMNormalHints(m_x->display, window, &hints, &supplied) &&
            (hints.flags & (USPosition | PPosition)))
            return QPoint(hints.x, hints.y);
    }
    return std::nullopt;
}

void Desktop::holdWindowManager() const {
    // The process id is 0 when nothing runs, and kill() with 0 would stop the test's own process
    // group.
    if (m_windowManager.state() == QProcess::Running)
        ::kill(pid_t(m_windowManager.processId()), SIGSTOP);
}

// Continuing a process that is not held changes nothing, so the destructor can call this without
// knowing whether it was held.
void Desktop::releaseWindowManager() const {
    if (m_windowManager.state() == QProcess::Running)
        ::kill(pid_t(m_windowManager.processId()), SIGCONT);
}

void Desktop::askToClose(WindowId window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_x->protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(m_x->deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(m_x->display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request, and nothing after it here would send it. The window
    // closes later, if at all, so the caller has to wait for that.
    XFlush(m_x->display);
}

bool Desktop::xdotool(const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    tool.setProcessEnvironment(environment);
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when xdotool could not be started.
    if (!tool.waitForFinished(StartWithinMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}
