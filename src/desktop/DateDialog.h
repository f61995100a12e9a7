#pragma once

#include <QDialog>

class QCalendarWidget;

// A date laid out as the system-time record of the host platform: eight 16-bit fields.
struct SystemTime {
    qint16 wYear = 0;
    qint16 wMonth = 0;
    // 0 Sunday .. 6 Saturday.
    qint16 wDayOfWeek = 0;
    qint16 wDay = 0;
    qint16 wHour = 0;
    qint16 wMinute = 0;
    qint16 wSecond = 0;
    qint16 wMilliseconds = 0;
};
static_assert(sizeof(SystemTime) == 16);

// The host library's date chooser: a calendar that starts on today.
class DateDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DateDialog(QWidget* owner);

    QCalendarWidget& Calendar() { return *m_calendar; }

  private:
    QCalendarWidget* m_calendar;
};

namespace desktop {

// Non-zero when the operator chose a date; `date` then holds its year, month, day of week and
// day, the rest zero. On cancel `date` stays as it was.
qint32 ChooseDate(QWidget* owner, SystemTime& date);

}  // namespace desktop
