#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QWidget>

#include "desktop/WindowFrame.h"

// Stands in for a window manager while it lives: every framed top-level window gets `margins`
// once `framed` is set, as a window manager frames a window some time after it is shown.
// Borderless windows get none.
class FakeFrames {
  public:
    explicit FakeFrames(QMargins frame, bool framedAtOnce = true)
        : margins(frame), framed(framedAtOnce) {
        desktop::setFrameMarginsSource([this](const QWidget& window) {
            return framed && !(window.windowFlags() & Qt::FramelessWindowHint) ? margins
                                                                               : QMargins();
        });
    }
    ~FakeFrames() { desktop::setFrameMarginsSource({}); }
    FakeFrames(const FakeFrames&) = delete;
    FakeFrames& operator=(const FakeFrames&) = delete;

    // What the window system sends once it has put its frame around `window`: word of the
    // frame alone. The client stays where it is, so no move comes with it.
    void frameArrives(QWidget& window) {
        framed = true;
        QEvent event(desktop::FrameChangeEvent());
        QCoreApplication::sendEvent(&window, &event);
    }

    QMargins margins;
    bool framed;
};
