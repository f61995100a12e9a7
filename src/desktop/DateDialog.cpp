/*
 * Lets the operator pick a day from a calendar and turns it into a SystemTime record. ChooseDate
 * builds a DateDialog, runs it through host::runDialog and reads the calendar only after
 * acceptance.
 */
#include "desktop/DateDialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "desktop/StandardLook.h"
#include "host/Clock.h"
#include "host/Modal.h"

DateDialog::DateDialog(QWidget* owner) : QDialog(owner), m_calendar(new QCalendarWidget(this)) {
    setWindowTitle(QStringLiteral("日付の選択"));
    desktop::UseStandardLook(*this);
    m_calendar->setSelectedDate(host::currentDateTime().date());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it confirms without the OK button.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addWidget(buttons);
}

namespace desktop {

qint32 ChooseDate(QWidget* owner, SystemTime& date) {
    DateDialog dialog(owner);
    if (host::runDialog(dialog) != QDialog::Accepted)
        return 0;
    const QDate chosen = dialog.Calendar().selectedDate();
    date = SystemTime{};
    date.wYear = static_cast<qint16>(chosen.year());
    date.wMonth = static_cast<qint16>(chosen.month());
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // others, so Saturday stays 6.
    date.wDayOfWeek = static_cast<qint16>(chosen.dayOfWeek() % 7);
    date.wDay = static_cast<qint16>(chosen.day());
    return 1;
}

}  // namespace desktop
