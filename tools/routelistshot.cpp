// Draws the route list "系統一覧" over a fare folder, for the user guide:
// routelistshot <fare folder> <filter> <picture file>. The folder doubles as the announcement
// folder, so the readings the announcements speak are searched too; an empty filter shows all.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "control/RoutePicker.h"
#include "desktop/StandardLook.h"
#include "options/Options.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: routelistshot <fare folder> <filter> <picture file>\n");
        return 2;
    }
    desktop::SetUpApplication();

    ProgramWindows::board().startUp();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    ProgramWindows::options().FareDataFolder = folder;
    ProgramWindows::options().AnnounceDataFolder = folder;
    ControlPanel& panel = ProgramWindows::panel();
    panel.ShowRouteList();
    RoutePicker* picker = panel.routePicker();
    if (!picker || !QTest::qWaitFor([&] { return !picker->IsReading(); }, 10000)) {
        std::fprintf(stderr, "routelistshot: the list was not read\n");
        return 1;
    }
    QApplication::processEvents();
    picker->Filter().setText(QString::fromUtf8(argv[2]));
    QApplication::processEvents();
    const bool saved = picker->grab().save(QString::fromLocal8Bit(argv[3]));
    ProgramWindows::destroyAll();
    if (!saved) {
        std::fprintf(stderr, "routelistshot: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
