#pragma once

#include <QtGlobal>
#include <functional>

// The upward scroll of a long stop name, in virtual steps taken from a clock.
namespace stopname {

// Steps run at a fixed virtual rate of 1000 per second (one per millisecond of the clock),
// however often the owner calls advance(), so the visible speed is the same on every machine.
// A step moves the text Speed / 200 pixel, so the control panel's range 1 .. 2000 spans
// 5 pixels per second (a slow crawl: one dot pitch in 0.4 s) to 10 000 pixels per second.
inline constexpr int ScrollStepsPerSecond = 1000;
// A longer gap between two calls means the thread was blocked (a synchronous sound, a modal
// wait): the text stood still meanwhile instead of jumping ahead afterwards.
inline constexpr qint64 MaxCatchUpMs = 100;

struct ScrollSettings {
    std::function<qint16()> speed;         // read anew at every step
    std::function<void(qint16)> setSpeed;  // a Speed of 0 becomes 1 when the first pass begins
    std::function<qint32()> startWait;     // milliseconds, read at every pause
};

class StopNameScroll {
  public:
    enum class Phase { Stopped, Pausing, Moving };

    explicit StopNameScroll(ScrollSettings settings);

    // Starts from the top; the first pass begins after the start wait.
    void start(qint64 now);
    // Ends the scroll with the text back at the top.
    void stop();
    // Runs every step due by `now` on a text surface of `surfaceHeight` rows seen through a
    // frame of `frameHeight` rows. Returns whether the visible top changed.
    bool advance(qint64 now, int surfaceHeight, int frameHeight);

    Phase phase() const { return m_phase; }
    // Top of the text surface relative to the frame's content area, 0 or negative.
    int top() const { return m_top; }
    double offset() const { return m_offset; }
    qint64 pauseEndsAt() const { return m_pauseEnd; }
    // While moving: the clock time of the step that next changes the visible top at the
    // present Speed, so that the owner need not repaint, nor wake, before then.
    qint64 nextMoveAt() const;

  private:
    void beginPass();
    void pause();

    ScrollSettings m_settings;
    Phase m_phase = Phase::Stopped;
    bool m_firstPass = false;
    qint64 m_clock = 0;  // time of the last step run, or of the pause's start
    qint64 m_pauseEnd = 0;
    double m_offset = 0.0;
    int m_top = 0;
};

}  // namespace stopname
