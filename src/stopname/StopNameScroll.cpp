/*
 * Moves a long text upward from clock readings the owner passes in. start() enters a pause,
 * advance() ends it and runs one step per elapsed millisecond, and a finished pass pauses again,
 * so the cycle repeats until stop(). While stopped, advance() does nothing.
 */
#include "stopname/StopNameScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stopname {

StopNameScroll::StopNameScroll(ScrollSettings settings) : m_settings(std::move(settings)) {}

void StopNameScroll::start(qint64 now) {
    m_firstPass = true;
    m_clock = now;
    pause();
}

void StopNameScroll::stop() {
    m_phase = Phase::Stopped;
    m_offset = 0.0;
    m_top = 0;
}

bool StopNameScroll::advance(qint64 now, int surfaceHeight, int frameHeight) {
    if (m_phase == Phase::Stopped)
        return false;
    const int topBefore = m_top;
    bool passEnded = false;
    // After a 500 ms gap the clock jumps 400 ms ahead, so only 100 steps run.
    m_clock = std::max(m_clock, now - MaxCatchUpMs);
    while (m_clock < now) {
        if (m_phase == Phase::Pausing) {
            if (now < m_pauseEnd)
                break;
            // The catch-up jump may already have passed the pause's end; the clock must not run
            // back.
            m_clock = std::max(m_clock, m_pauseEnd);
            beginPass();
            continue;
        }
        ++m_clock;
        // At Speed 5 a step is 0.025 pixel; the offset keeps such fractions, which the rounded top
        // alone would lose.
        m_offset -= m_settings.speed() / 200.0;
        m_top = static_cast<int>(std::lround(m_offset));
        // The bottom of the text has risen a whole frame height above the frame's top.
        if (m_top + surfaceHeight <= -frameHeight) {
            pause();
            passEnded = true;
        }
    }
    return passEnded || m_top != topBefore;
}

qint64 StopNameScroll::nextMoveAt() const {
    const double perStep = m_settings.speed() / 200.0;
    // At Speed 0 the loop below would never end.
    if (m_phase != Phase::Moving || perStep <= 0)
        return m_clock + 1;
    // The steps as advance() takes them, to the same rounding: at most 201 for a pixel.
    double offset = m_offset;
    qint64 steps = 0;
    do {
        offset -= perStep;
        ++steps;
    } while (std::lround(offset) == m_top);
    return m_clock + steps;
}

void StopNameScroll::beginPass() {
    if (m_firstPass && m_settings.speed() == 0)
        m_settings.setSpeed(1);
    m_firstPass = false;
    m_phase = Phase::Moving;
}

void StopNameScroll::pause() {
    m_phase = Phase::Pausing;
    m_offset = 0.0;
    m_top = 0;
    m_pauseEnd = m_clock + std::max<qint32>(0, m_settings.startWait());
}

}  // namespace stopname
