#pragma once

#include <QElapsedTimer>
#include <QThread>

// Polls `condition` until it holds, or gives up after `timeoutMs`: for what takes real time on
// another thread, such as playback on the silent audio driver or speech synthesis. Briefly, so
// that what it waits for is seen within milliseconds.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}
