/*
 * Lets the user choose a trip of the route in use and run it by the clock at a chosen speed.
 * Reading the day fills both m_day and the list in the same order, so a list row is also an index
 * into m_day.Trips. Starting hands the chosen trip to the run, and the status and buttons are then
 * drawn from the run's phase, the loaded day and the last refusal. Signals of the run, the date
 * and the drive's model keep the window up to date.
 */
#include "timetable/TimetableWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/SideWindow.h"
#include "drive/BusDrive.h"
#include "fares/RouteRules.h"
#include "host/Clock.h"
#include "options/Options.h"

namespace timetable {

using drive::TimetableRun;

// The window is built without a Qt parent; owner goes only to the side window. m_run exists before
// the body, so its signals can be connected here.
TimetableWindow::TimetableWindow(drive::BusDrive& drive, const Options& options, QWidget* owner)
    : QWidget(nullptr, Qt::Window), m_drive(drive), m_options(options), m_run(drive) {
    setWindowTitle(QStringLiteral("自動運行"));
    m_side = new desktop::SideWindow(*this, owner);
    m_settings = drive::TimetableSettings::Load();
    m_routeLabel = new QLabel(this);
    m_date = new QDateEdit(host::currentDateTime().date(), this);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    m_trips = new QListWidget(this);
    m_trips->setMinimumHeight(120);
    m_speed = new QComboBox(this);
    for (const int speed : TimetableRun::Speeds)
        m_speed->addItem(QStringLiteral("%1×").arg(speed), speed);
    // findData gives -1 for a saved speed that is not among Speeds, and the first one is then
    // shown. The combo box is connected further down, so this selection does not write the
    // settings.
    m_speed->setCurrentIndex(std::max(0, m_speed->findData(m_settings.speed)));
    m_atOnce = new QCheckBox(QStringLiteral("すぐに開始"), this);
    m_start = new QPushButton(QStringLiteral("開始"), this);
    m_pause = new QPushButton(QStringLiteral("一時停止"), this);
    m_stop = new QPushButton(QStringLiteral("停止"), this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    // Room for the phase's message, the run's note and a refusal, one line apiece when none of
    // them wraps.
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 3);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("系統"), m_routeLabel);
    form->addRow(QStringLiteral("日付"), m_date);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_speed);
    speedRow->addWidget(m_atOnce);
    speedRow->addStretch(1);
    form->addRow(QStringLiteral("速さ"), speedRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_pause);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("この日の便"), this));
    layout->addWidget(m_trips, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    resize(380, 400);

    connect(m_date, &QDateEdit::dateChanged, this, &TimetableWindow::loadTrips);
    // A refusal belongs to the trip it was given for, so another row drops it. This also runs
    // while loadTrips rebuilds the list, so m_day must already be the new day by then.
    connect(m_trips, &QListWidget::currentRowChanged, this, [this] {
        m_refusal.clear();
        showRun();
    });
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
        m_settings.speed = m_speed->currentData().toInt();
        m_settings.save();
    });
    connect(m_start, &QPushButton::clicked, this, &TimetableWindow::start);
    connect(m_pause, &QPushButton::clicked, &m_run, &TimetableRun::pause);
    connect(m_stop, &QPushButton::clicked, &m_run, &TimetableRun::stop);
    connect(&m_run, &TimetableRun::changed, this, &TimetableWindow::showRun);
    // A route set reads the trips of the new route.
    connect(&m_drive.model(), &drive::BusModel::changed, this,
            [this](const drive::BusState&, drive::BusParts parts) {
                // Comparing the numbers skips reading the timetable when the same route is set
                // again. A route that is taken away gives an empty number, which differs too and
                // empties the list.
                if ((parts & drive::BusPart::Route) && routeNumber() != m_loadedRoute)
                    loadTrips();
            });
    loadTrips();
}

TimetableWindow::~TimetableWindow() = default;

void TimetableWindow::Open() {
    loadTrips();
    m_side->Open();
}

// Empty when no route is set; loadTrips and showRun take the empty text as that sign.
QString TimetableWindow::routeNumber() const {
    const drive::BusState& state = m_drive.state();
    return state.routeSet ? fares::RouteNumberText(state.route.RouteText) : QString();
}

// Reads the day's trips and rebuilds the list, keeping the selected trip if it runs on the new
// day. The order matters: the selected id is taken before the list is cleared, and m_day is
// replaced before it too, because a change of the current row calls showRun, which reads m_day. A
// run in progress is not touched.
void TimetableWindow::loadTrips() {
    m_loadedRoute = routeNumber();
    const QString headsign = m_drive.state().headsign;
    m_routeLabel->setText(m_loadedRoute.isEmpty() ? QStringLiteral("(未設定)")
                          : headsign.isEmpty()
                              ? m_loadedRoute
                              : QStringLiteral("%1 %2").arg(m_loadedRoute, headsign));
    const QString selected =
        m_trips->currentItem() ? m_trips->currentItem()->data(Qt::UserRole).toString() : QString();
    // Without a route nothing is read, and the empty day leaves the list empty.
    m_day = m_loadedRoute.isEmpty()
                ? drive::DayTimetable{}
                : drive::LoadDayTimetable(m_options.FareDataFolder, m_loadedRoute, m_date->date());
    m_trips->clear();
    for (const opendata::TimedTrip& trip : m_day.Trips) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2  %3")
                .arg(opendata::FeedTimeText(trip.FirstTime()), trip.Headsign, trip.TripId),
            m_trips);
        // The id is kept beside the shown text, so that the selection can be found again after a
        // reload.
        item->setData(Qt::UserRole, trip.TripId);
        if (trip.TripId == selected)
            m_trips->setCurrentItem(item);
    }
    // A trip that does not run on the new day gives way to the first one. An empty list stays
    // without a current row, which start() answers with a refusal.
    if (!m_trips->currentItem() && m_trips->count() > 0)
        m_trips->setCurrentRow(0);
    m_refusal.clear();
    showRun();
}

// Serves as both start and resume. A paused run goes on with its own trip, so the selection, the
// speed and the check box are not read for it.
void TimetableWindow::start() {
    m_refusal.clear();
    if (m_run.phase() == TimetableRun::Phase::Paused) {
        m_run.resume();
        return;
    }
    const int row = m_trips->currentRow();
    // currentRow is -1 when nothing is selected; the upper bound guards the index into
    // m_day.Trips.
    if (row < 0 || size_t(row) >= m_day.Trips.size()) {
        m_refusal = QStringLiteral("便を選んでください。");
        showRun();
        return;
    }
    const drive::TimetableTrip trip =
        drive::TripOf(m_day.Route, m_day.Trips[size_t(row)], m_date->date());
    // The answer is the reason for a refusal, and an empty one shows nothing. It arrives after any
    // signal sent during the call, so showRun must run once more to show it.
    m_refusal = m_run.start(trip, m_speed->currentData().toInt(), m_atOnce->isChecked(),
                            m_settings.soonSeconds);
    showRun();
}

// Derives the whole state of the controls from the phase, so it can be called at any time and in
// any order with the other updates.
void TimetableWindow::showRun() {
    const TimetableRun::Phase phase = m_run.phase();
    const bool going =
        phase == TimetableRun::Phase::Waiting || phase == TimetableRun::Phase::Running;
    // Stays enabled while paused, because the same button resumes.
    m_start->setEnabled(!going);
    m_pause->setEnabled(going);
    m_stop->setEnabled(phase != TimetableRun::Phase::Stopped);
    // The choices stay locked while paused as well, since resuming does not read them.
    m_date->setEnabled(phase == TimetableRun::Phase::Stopped);
    m_trips->setEnabled(phase == TimetableRun::Phase::Stopped);
    m_speed->setEnabled(phase == TimetableRun::Phase::Stopped);
    m_atOnce->setEnabled(phase == TimetableRun::Phase::Stopped);
    QStringList lines;
    // Taken from the run and not from the list, which may have been reloaded for another route
    // since the start.
    const QString tripId = m_run.trip().TripId;
    switch (phase) {
        case TimetableRun::Phase::Stopped:
            // The first reason that applies wins: no route, then a timetable that could not be
            // read, then a day without trips. A refused reading may leave Trips empty too, so it
            // must be asked about before the empty day.
            if (m_loadedRoute.isEmpty())
                lines << QStringLiteral("系統を設定してください。");
            else if (!m_day.Refusal.isEmpty())
                lines << QStringLiteral("時刻表を読めません: %1").arg(m_day.Refusal);
            else if (!m_loadedRoute.isEmpty() && m_day.Trips.empty())
                lines << QStringLiteral("この日に走る便はありません。");
            break;
        case TimetableRun::Phase::Waiting:
            lines << QStringLiteral("%1 の発車を待っています(%2)。")
                         .arg(tripId, m_run.nextMoment().toString(QStringLiteral("HH:mm:ss")));
            break;
        case TimetableRun::Phase::Running:
            lines << QStringLiteral("%1 を運行中です。").arg(tripId);
            break;
        case TimetableRun::Phase::Paused:
            lines << QStringLiteral("%1 を一時停止中です。「開始」で続けます。").arg(tripId);
            break;
    }
    if (!m_run.note().isEmpty())
        lines << m_run.note();
    if (!m_refusal.isEmpty())
        lines << QStringLiteral("始められません: %1").arg(m_refusal);
    m_status->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace timetable
