#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <memory>

#include "control/RouteCatalog.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace desktop {
class SideWindow;
}

// The window "系統一覧": the routes of the fare folder with their stops, route name and
// headsign, a filter line over them, and the choice of one (a double-click, or Enter).
// The folder is read on a worker thread, so the window shows at once and the panel goes on.
// It belongs to its parent, the panel: it opens beside it, Esc closes it, and the panel has
// the keyboard again once it closes.
class RoutePicker : public QWidget {
    Q_OBJECT
  public:
    explicit RoutePicker(QWidget* parent = nullptr);
    // Waits for a reading still running: it holds nothing of the window.
    ~RoutePicker() override;

    // Shows the window with the keyboard and lists the folders afresh; a reading still running
    // is dropped.
    void Open(const QString& fareFolder, const QString& announceFolder);
    bool IsReading() const { return m_reading.isRunning(); }

    QLineEdit& Filter() { return *m_filter; }
    QTreeWidget& List() { return *m_list; }
    QLabel& Status() { return *m_status; }

  signals:
    // A route was chosen; the window has closed.
    void routeChosen(int number);
    // The routes are read and shown.
    void listed();

  protected:
    // Up, Down, PageUp and PageDown typed into the filter move through the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show(const RouteCatalog::Catalog& catalog);
    void applyFilter();
    void choose(QTreeWidgetItem* item);
    void chooseCurrent();

    desktop::SideWindow* m_side = nullptr;
    QLineEdit* m_filter = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    RouteCatalog::Catalog m_catalog;
    QFutureWatcher<RouteCatalog::Catalog> m_reading;
    // Tells the reading running now that its result is no longer wanted.
    std::shared_ptr<std::atomic_bool> m_dropped;
};
