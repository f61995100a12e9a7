#pragma once

#include <QWidget>

#include "drive/DayTimetable.h"
#include "drive/TimetableRun.h"
#include "drive/TimetableSettings.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
struct Options;

namespace desktop {
class SideWindow;
}

namespace timetable {

// "自動運行": the route in use, a date (today when first opened), the trips of the route that run
// that day with their first departure, the speed, "開始", "一時停止", "停止" and "すぐに開始". It
// owns the run, which goes on while the window is closed. What stands in the way of a trip (no
// times file, other stops than the route's) is said in the window's status line.
class TimetableWindow : public QWidget {
    Q_OBJECT
  public:
    TimetableWindow(drive::BusDrive& drive, const Options& options, QWidget* owner = nullptr);
    ~TimetableWindow() override;

    // "自動運行...": the trips of the route in use on the date, read again, and the window in
    // front.
    void Open();

    drive::TimetableRun& run() { return m_run; }
    QLabel& RouteLabel() { return *m_routeLabel; }
    QDateEdit& DateEdit() { return *m_date; }
    QListWidget& TripList() { return *m_trips; }
    QComboBox& SpeedChoice() { return *m_speed; }
    QCheckBox& AtOnceCheck() { return *m_atOnce; }
    QPushButton& StartButton() { return *m_start; }
    QPushButton& PauseButton() { return *m_pause; }
    QPushButton& StopButton() { return *m_stop; }
    QLabel& StatusLabel() { return *m_status; }

  private:
    void loadTrips();
    void start();
    void showRun();
    QString routeNumber() const;

    drive::BusDrive& m_drive;
    const Options& m_options;
    drive::TimetableRun m_run;
    drive::TimetableSettings m_settings;
    drive::DayTimetable m_day;
    // The route the trips were read for, so that a route set reads them again.
    QString m_loadedRoute;
    // Why the last start was refused, until the next one.
    QString m_refusal;
    desktop::SideWindow* m_side = nullptr;
    QLabel* m_routeLabel = nullptr;
    QDateEdit* m_date = nullptr;
    QListWidget* m_trips = nullptr;
    QComboBox* m_speed = nullptr;
    QCheckBox* m_atOnce = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace timetable
