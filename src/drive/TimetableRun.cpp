/*
 * Turns a trip's times into a sorted list of events and performs them on the bus, one timer at a
 * time. start() builds the list, arm() sets a timer for the event at m_next, and fire() runs
 * whatever is due and arms again. Events stay in timetable seconds and become clock moments only
 * through m_anchor and m_speed, so a pause merely moves the anchor. Bus changes come back through
 * watch(), which tells the driver's from the run's own by m_acting and the remembered stop and
 * tape position.
 */
#include "drive/TimetableRun.h"

#include <algorithm>

#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "host/Clock.h"
#include "host/Timers.h"
#include "sound/JapaneseSpeechEngine.h"

namespace drive {

namespace {

const QString NearText = QStringLiteral("まもなく、%1です。");

}  // namespace

TimetableRun::TimetableRun(BusDrive& drive) : m_drive(drive) {
    connect(&m_drive.model(), &BusModel::changed, this,
            [this](const BusState& state, BusParts) { watch(state); });
}

TimetableRun::~TimetableRun() {
    // The timer's callback holds `this`, so it must not outlive the run.
    host::timers().cancel(m_timer);
}

QString TimetableRun::start(const TimetableTrip& trip, int speed, bool atOnce, int soonSeconds) {
    // Comes before the checks, so even a refused start ends the run in progress.
    stop();
    const QString refusal = TripRefusal(trip, m_drive.state(), m_drive.table());
    if (!refusal.isEmpty())
        return refusal;
    const QDateTime now = host::currentDateTime();
    const QDateTime departure = QDateTime(trip.ServiceDay, QTime(0, 0)).addSecs(trip.Times.front());
    if (!atOnce && departure < now)
        return QStringLiteral("発車時刻(%1)を過ぎています。「すぐに開始」で始められます。")
            .arg(opendata::FeedTimeText(trip.Times.front()));
    m_trip = trip;
    // momentOf() divides by the speed, so it must be at least 1.
    m_speed = std::clamp(speed, 1, Speeds.back());
    m_anchor = atOnce ? now : departure;
    m_events.clear();
    m_next = 0;
    const int last = int(trip.Times.size()) - 1;
    for (int k = 0; k < last; ++k) {
        // Never before the departure from the stop before: with times 600 and 620 and 30 seconds'
        // notice, 590 becomes 600.
        const int near =
            std::max(trip.Times[size_t(k)], trip.Times[size_t(k) + 1] - std::max(soonSeconds, 0));
        // k counts from 0 and stops from 1, so leaving stop k + 1 brings up stop k + 2.
        m_events.push_back({trip.Times[size_t(k)], Kind::Step, k + 2});
        m_events.push_back({near, Kind::Soon, k + 2});
    }
    // Pushed last, so the stable sort keeps it behind a step or "まもなく" at the same second.
    m_events.push_back({trip.Times[size_t(last)], Kind::End, last + 1});
    // A step and the "まもなく" after it at one moment keep that order.
    std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
        return a.timetableSeconds < b.timetableSeconds;
    });
    m_note.clear();
    m_routeText = m_drive.state().route.RouteText;
    remember();
    setPhase(atOnce ? Phase::Running : Phase::Waiting);
    arm();
    return {};
}

void TimetableRun::pause() {
    if (m_phase != Phase::Waiting && m_phase != Phase::Running)
        return;
    host::timers().cancel(std::exchange(m_timer, 0));
    m_pausedAt = host::currentDateTime();
    setPhase(Phase::Paused);
}

void TimetableRun::resume() {
    if (m_phase != Phase::Paused || m_drive.state().cleared)
        return;
    // Paused at 10:00 and resumed at 10:05, every remaining event comes five minutes later.
    m_anchor = m_anchor.addMSecs(m_pausedAt.msecsTo(host::currentDateTime()));
    m_note.clear();
    // The driver may have moved the bus meanwhile; where it stands now is what watch() compares
    // with.
    remember();
    setPhase(m_next == 0 && host::currentDateTime() < m_anchor ? Phase::Waiting : Phase::Running);
    arm();
}

void TimetableRun::stop() {
    if (m_phase == Phase::Stopped)
        return;
    end({});
}

QDateTime TimetableRun::nextMoment() const {
    if (m_phase == Phase::Stopped || m_next >= m_events.size())
        return {};
    // While paused this is still the moment from before the pause, since only resume() moves the
    // anchor.
    return momentOf(m_events[m_next]);
}

QDateTime TimetableRun::momentOf(const Event& event) const {
    // Multiplied before dividing to keep the milliseconds: 90 seconds at speed 60 are 1500 ms.
    return m_anchor.addMSecs(qint64(event.timetableSeconds - m_trip.Times.front()) * 1000 /
                             m_speed);
}

void TimetableRun::arm() {
    host::timers().cancel(std::exchange(m_timer, 0));
    if (m_next >= m_events.size())
        return;
    m_timer =
        host::timers().start(host::currentDateTime().msecsTo(momentOf(m_events[m_next])), [this] {
            // This timer is spent, so its id is dropped before fire() can reach a cancel.
            m_timer = 0;
            fire();
        });
}

void TimetableRun::fire() {
    if (m_phase == Phase::Waiting)
        setPhase(Phase::Running);
    // Several events may be due at once. The phase is read again each time because an event can
    // end or pause the run.
    while (m_phase == Phase::Running && m_next < m_events.size()) {
        const QDateTime now = host::currentDateTime();
        const QDateTime moment = momentOf(m_events[m_next]);
        if (moment > now)
            break;
        run(m_events[m_next++], moment.msecsTo(now));
    }
    if (m_phase == Phase::Running)
        arm();
}

void TimetableRun::run(const Event& event, qint64 lateMs) {
    // Without this, watch() would take the run's own step for the driver's and pause.
    m_acting = true;
    switch (event.kind) {
        case Kind::Step:
            m_drive.stepForward();
            m_drive.tape().TapeNext();
            break;
        case Kind::Soon:
            sayNear(event.stop);
            break;
        case Kind::End:
            break;
    }
    m_acting = false;
    // Done before the signals below, so watch() has the new position by the time listeners react.
    remember();
    if (event.kind == Kind::Step)
        emit stepped(m_drive.state().route.CurrentStop, lateMs);
    if (event.kind == Kind::End)
        end(QStringLiteral("終点に着きました。"));
}

// The tape's own "まもなく" is its next entry, where the file has one.
void TimetableRun::sayNear(int stop) {
    TapePlayer& tape = m_drive.tape();
    const SpeechTape& entries = tape.Tape();
    if (entries.TapePos() < entries.TapeCount() &&
        entries.Entry(entries.TapePos() + 1).Text.contains(QStringLiteral("まもなく"))) {
        tape.TapeNext();
        return;
    }
    const QString text = NearText.arg(m_trip.Stops[stop - 1]);
    // With no engine nothing is spoken, yet soonSaid still goes out.
    if (JapaneseSpeechEngine* engine = tape.SpeechAvailable() ? tape.SpeechEngine() : nullptr)
        engine->EngineSpeak(text);
    emit soonSaid(text);
}

void TimetableRun::watch(const BusState& state) {
    if (m_acting || m_phase == Phase::Stopped)
        return;
    // Another route set: the trip is not this route's any more.
    if (state.route.RouteText != m_routeText) {
        end(QStringLiteral("系統が設定し直されたので停止しました。"));
        return;
    }
    // Tested after the route, so a new route ends a paused run too, and before the rest, so the
    // first pause keeps its note.
    if (m_phase == Phase::Paused)
        return;
    // The driver cannot step a blank board, nor does the run.
    if (state.cleared) {
        m_note = QStringLiteral("表示消去の間は一時停止します。");
        pause();
        return;
    }
    if (state.route.CurrentStop == m_stop && state.tape.position == m_tapePosition)
        return;
    m_note = QStringLiteral("運転士の操作で一時停止しました。");
    pause();
}

void TimetableRun::remember() {
    m_stop = m_drive.state().route.CurrentStop;
    m_tapePosition = m_drive.state().tape.position;
}

void TimetableRun::end(const QString& note) {
    host::timers().cancel(std::exchange(m_timer, 0));
    // Set before setPhase(), whose changed() lets listeners read it.
    m_note = note;
    setPhase(Phase::Stopped);
}

void TimetableRun::setPhase(Phase phase) {
    m_phase = phase;
    emit changed();
}

}  // namespace drive
