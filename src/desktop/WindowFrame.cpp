#include "desktop/WindowFrame.h"

#include <QWidget>

namespace desktop {
namespace {

QMargins windowSystemMargins(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(),
            outside.right() - inside.right(), outside.bottom() - inside.bottom()};
}

FrameMarginsSource& source() {
    static FrameMarginsSource current = windowSystemMargins;
    return current;
}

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

}  // namespace desktop
