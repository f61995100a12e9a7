/*
 * Lists a fare folder's routes and reports the number of the one chosen. Open starts a worker that
 * builds a catalog; when it finishes, show turns the catalog into rows and applyFilter hides those
 * that do not match. Both the filter's Enter and an activated row end in choose, which closes the
 * window and then emits the number. Filtering relies on row i of the list standing for
 * m_catalog.Routes[i], so the rows must keep the catalog's order.
 */
#include "control/RoutePicker.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "desktop/SideWindow.h"

namespace {

// The order must match the header labels set in the constructor, as these values index the
// columns.
enum Column { NumberColumn, StopsColumn, CountColumn, NameColumn, HeadsignColumn };

}  // namespace

// A window of its own, not a tool window of the panel: the panel's keys would work in a tool
// window, and a digit or Enter typed into the filter would key the panel.
RoutePicker::RoutePicker(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("系統一覧"));
    resize(600, 320);
    m_side = new desktop::SideWindow(*this, parent);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(QStringLiteral("系統番号・停留所名・よみで絞り込み"));
    m_filter->setClearButtonEnabled(true);
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QStringLiteral("系統"), QStringLiteral("始発 → 終点"),
                             QStringLiteral("停留所数"), QStringLiteral("路線名"),
                             QStringLiteral("行先")});
    m_list->header()->setSectionResizeMode(StopsColumn, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_status = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    layout->addWidget(m_status);
    // Typing filters the list; Enter in the filter chooses the route standing first or chosen.
    setFocusProxy(m_filter);
    // The filter keeps the focus while eventFilter passes the list's movement keys on.
    m_filter->installEventFilter(this);

    connect(m_filter, &QLineEdit::textChanged, this, &RoutePicker::applyFilter);
    connect(m_filter, &QLineEdit::returnPressed, this, &RoutePicker::chooseCurrent);
    connect(m_list, &QTreeWidget::itemActivated, this, &RoutePicker::choose);
    connect(&m_reading, &QFutureWatcher<RouteCatalog::Catalog>::finished, this, [this] {
        // A canceled future may hold no result, and result() needs one.
        if (m_reading.isCanceled())
            return;
        show(m_reading.result());
    });
}

RoutePicker::~RoutePicker() {
    // Null until the first Open. Raising the flag before the wait lets Read stop at its next check
    // between fare files, instead of going through the whole folder.
    if (m_dropped)
        *m_dropped = true;
    m_reading.waitForFinished();
}

bool RoutePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_filter || event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(m_list, event);
            return true;
        default:
            return false;
    }
}

void RoutePicker::Open(const QString& fareFolder, const QString& announceFolder) {
    if (m_dropped)
        *m_dropped = true;
    // Each reading gets a flag of its own: lowering the old one again would revive the reading
    // just dropped.
    m_dropped = std::make_shared<std::atomic_bool>(false);
    m_list->clear();
    m_status->setText(QStringLiteral("読み込み中..."));
    // The reading holds copies of all it uses: a dropped one ends on its own.
    m_reading.setFuture(QtConcurrent::run([fareFolder, announceFolder, dropped = m_dropped] {
        return RouteCatalog::Read(fareFolder, announceFolder, [dropped] { return bool(*dropped); });
    }));
    m_side->Open();
    m_filter->setFocus();
}

void RoutePicker::show(const RouteCatalog::Catalog& catalog) {
    m_catalog = catalog;
    m_list->clear();
    // Refused routes get a row too, otherwise the rows after them would no longer match their
    // index in m_catalog.
    for (const RouteCatalog::Route& route : m_catalog.Routes) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setData(NumberColumn, Qt::DisplayRole, route.Number);
        item->setTextAlignment(NumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (route.Refused) {
            item->setText(StopsColumn, QStringLiteral("読めません: ") + route.Reason);
            // Listed for the operator to see, never chosen.
            item->setFlags(Qt::NoItemFlags);
            continue;
        }
        item->setText(StopsColumn, route.FirstStop + QStringLiteral(" → ") + route.LastStop);
        item->setData(CountColumn, Qt::DisplayRole, route.StopCount);
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(NameColumn, route.RouteName);
        item->setText(HeadsignColumn, route.Headsign);
    }
    for (int column : {NumberColumn, CountColumn, NameColumn, HeadsignColumn})
        m_list->resizeColumnToContents(column);
    // Applies whatever was typed while the reading ran, and sets the current row and the status
    // text.
    applyFilter();
    emit listed();
}

void RoutePicker::applyFilter() {
    const QString filter = m_filter->text();
    int shown = 0;
    QTreeWidgetItem* first = nullptr;
    // Between Open and show the list is empty while m_catalog still holds the earlier routes, so
    // both lengths bound the loop.
    for (int i = 0; i < m_list->topLevelItemCount() && i < int(m_catalog.Routes.size()); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const RouteCatalog::Route& route = m_catalog.Routes[size_t(i)];
        const bool passes = RouteCatalog::Matches(route, filter);
        item->setHidden(!passes);
        if (!passes)
            continue;
        ++shown;
        // Refused routes count as shown but are passed over here. With routes 1 (refused), 12 and
        // 15 and the filter "1", all three pass, the status reads 3 / 3 and 12 becomes first.
        if (!first && !route.Refused)
            first = item;
    }
    // A current row that still passes is kept; with no selectable match, first is null and no row
    // stays current.
    if (QTreeWidgetItem* current = m_list->currentItem(); !current || current->isHidden())
        m_list->setCurrentItem(first);
    QString status = QStringLiteral("%1 / %2 系統").arg(shown).arg(m_catalog.Routes.size());
    if (!m_catalog.RouteListProblem.isEmpty())
        status += QStringLiteral(" (routes.csv: ") + m_catalog.RouteListProblem + u')';
    m_status->setText(status);
}

void RoutePicker::chooseCurrent() {
    choose(m_list->currentItem());
}

void RoutePicker::choose(QTreeWidgetItem* item) {
    // Enter can arrive with no current row, and refused rows carry no enabled flag; neither closes
    // the window.
    if (!item || item->isHidden() || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Copied before the signal, since a slot that calls Open would clear the list and delete the
    // item.
    const int number = item->data(NumberColumn, Qt::DisplayRole).toInt();
    close();
    emit routeChosen(number);
}
