#include "desktop/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define FAREBOARD_XCB 1
#endif

namespace desktop {
namespace {

// Read from the window system itself: a widget's own frame geometry is brought up to date only
// by a move or resize, which a window manager's frame need not bring.
QMargins windowSystemMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

FrameMarginsSource& source() {
    static FrameMarginsSource current = windowSystemMargins;
    return current;
}

// Hears the window system's word of a frame before Qt acts on it, and has the window told
// after, once Qt has taken it in. On X a window manager tells a frame in the window's
// _NET_FRAME_EXTENTS or by a configure notice; any property or configure notice for a
// watched window has it look again.
class FrameNotices : public QAbstractNativeEventFilter {
  public:
    static FrameNotices& instance() {
        static FrameNotices* notices = [] {
            auto* created = new FrameNotices;
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *notices;
    }

    void watch(QWidget& window) {
        std::erase_if(m_windows, [](const QPointer<QWidget>& watched) { return !watched; });
        if (std::find(m_windows.begin(), m_windows.end(), &window) == m_windows.end())
            m_windows.emplace_back(&window);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
#ifdef FAREBOARD_XCB
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t about = XCB_WINDOW_NONE;
        switch (event->response_type & ~0x80) {
            case XCB_PROPERTY_NOTIFY:
                about = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
                break;
            case XCB_CONFIGURE_NOTIFY:
                about = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
                break;
            default:
                return false;
        }
        for (const QPointer<QWidget>& window : m_windows) {
            if (window && window->internalWinId() == about)
                QCoreApplication::postEvent(window, new QEvent(FrameChangeEvent()));
        }
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

  private:
    std::vector<QPointer<QWidget>> m_windows;
};

}  // namespace

QMargins FrameMargins(const QWidget& window) {
    return source()(window);
}

void setFrameMarginsSource(FrameMarginsSource replacement) {
    source() = replacement ? std::move(replacement) : windowSystemMargins;
}

QRect FrameGeometry(const QWidget& window) {
    return window.geometry().marginsAdded(FrameMargins(window));
}

void MoveFrameTo(QWidget& window, QPoint corner) {
    const QMargins margins = FrameMargins(window);
    // The client's own place, inside the frame: asked for as the frame's place (move()), some
    // window managers put the frame at the client's place and the frame lands off by its
    // border and title bar.
    window.setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), window.size()));
}

QEvent::Type FrameChangeEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void NoticeFrameChanges(QWidget& window) {
    FrameNotices::instance().watch(window);
}

}  // namespace desktop
