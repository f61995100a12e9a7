#pragma once

#include <QEvent>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

// The frame the window system puts around a top-level window. A window manager tells it only
// once it has framed the window, some time after the window is shown, and may do so without
// moving the window, so that no move or resize event comes with it; until then a window has
// none. Tests stand in for a window manager with frames of their own.
namespace desktop {

using FrameMarginsSource = std::function<QMargins(const QWidget&)>;

// The frame's width on each side of `window` as far as the window system has told it.
QMargins FrameMargins(const QWidget& window);
// Tests install their own; an empty function restores the window system's.
void setFrameMarginsSource(FrameMarginsSource source);

// The window's outer rectangle, frame included, on the desktop.
QRect FrameGeometry(const QWidget& window);
// Puts the top-left corner of the window's frame at `corner`, with the frame it has now.
void MoveFrameTo(QWidget& window, QPoint corner);

// The event `window` is sent, once NoticeFrameChanges asked for it, whenever the window system
// may have told it a new frame: FrameMargins is worth reading again.
QEvent::Type FrameChangeEvent();
// From now on `window` is sent FrameChangeEvent when the window system tells of its frame.
void NoticeFrameChanges(QWidget& window);

}  // namespace desktop
