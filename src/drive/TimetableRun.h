#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "drive/BusState.h"
#include "drive/TimetableTrip.h"

namespace drive {

class BusDrive;

// The bus driving itself along a trip's timetable: at each stop's departure it steps the bus as
// "データ送り" does and plays the tape's next entry as the tape's "送り" does, and a while before
// each stop it says "まもなく、<stop>です。" (or plays the tape's next entry where that is the
// tape's own "まもなく"). Times run `speed` times as fast as the timetable's, from the trip's
// first departure on the program's clock or from the start. A step or a tape move the driver
// makes meanwhile, or a display clear, pauses the run; another route set or the last stop ends
// it. Every wait is a timer on the event loop
// (host/Timers.h), every time read the program's clock (host/Clock.h).
class TimetableRun : public QObject {
    Q_OBJECT
  public:
    static constexpr std::array<int, 6> Speeds = {1, 2, 5, 10, 30, 60};
    // The seconds of the timetable before a stop's time that "まもなく" is said, by default.
    static constexpr int DefaultSoonSeconds = 30;

    enum class Phase {
        Stopped,
        // Started, before the trip's first departure.
        Waiting,
        Running,
        Paused,
    };

    explicit TimetableRun(BusDrive& drive);
    ~TimetableRun() override;

    // Starts `trip` at `speed`; with `atOnce` the first departure is now, every time after it
    // shifted alike. Returns why it cannot start (TripRefusal, or a first departure already
    // past), empty when it started.
    QString start(const TimetableTrip& trip, int speed, bool atOnce,
                  int soonSeconds = DefaultSoonSeconds);
    // "一時停止" and its end: the run goes on from where it paused, later by the pause (not while
    // the display is cleared).
    void pause();
    void resume();
    // "停止".
    void stop();

    Phase phase() const { return m_phase; }
    // Why the run paused or stopped last, for the window; empty while nothing happened.
    const QString& note() const { return m_note; }
    const TimetableTrip& trip() const { return m_trip; }
    // The moment on the program's clock of the next thing the run does; invalid when stopped.
    QDateTime nextMoment() const;

  signals:
    void changed();
    // The bus stepped to `stop` (of 1 .. the trip's stops), `lateMs` after its moment.
    void stepped(int stop, qint64 lateMs);
    // "まもなく、<stop>です。" was said, not the tape's own entry.
    void soonSaid(const QString& text);

  private:
    enum class Kind { Step, Soon, End };
    struct Event {
        int timetableSeconds;
        Kind kind;
        // The stop the bus steps to, is near or ends at: 1 .. the trip's stops.
        int stop;
    };

    QDateTime momentOf(const Event& event) const;
    void arm();
    void fire();
    void run(const Event& event, qint64 lateMs);
    void sayNear(int stop);
    void watch(const BusState& state);
    void remember();
    void end(const QString& note);
    void setPhase(Phase phase);

    BusDrive& m_drive;
    Phase m_phase = Phase::Stopped;
    QString m_note;
    TimetableTrip m_trip;
    std::vector<Event> m_events;
    size_t m_next = 0;
    int m_speed = 1;
    // The moment of the trip's first departure.
    QDateTime m_anchor;
    QDateTime m_pausedAt;
    // The route the run was started on: a route set ends the run.
    QString m_routeText;
    quint64 m_timer = 0;
    // While the run steps or plays the tape itself: the changes it makes are its own.
    bool m_acting = false;
    qint16 m_stop = 0;
    qint32 m_tapePosition = 0;
};

}  // namespace drive
