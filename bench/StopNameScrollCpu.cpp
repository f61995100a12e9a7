// Shows the stop-name display in a real window, scrolls a 12-character name for a while and
// prints the processor time the whole process used meanwhile (from the name's second setting:
// the first reads the font configuration, which the program does once at start). Run it on a
// display server (xvfb-run -a stopname_scroll_cpu [seconds] [Speed] [ScrollStartWait]).
// Without a Speed it scrolls at the display's own, which the program keeps until the panel's
// speed bar is moved; a fast one (100 moves the text 500 pixels a second) repaints at the
// screen's refresh rate.

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "ProcessorTime.h"
#include "host/Fonts.h"
#include "host/WindowImages.h"
#include "stopname/StopNameDisplay.h"

int main(int argc, char** argv) {
    // As the program does.
    host::SendWindowImagesOverTheConnection();
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    const QStringList args = QCoreApplication::arguments();
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 10;

    QWidget board;
    board.resize(120, 250);
    StopNameDisplay ctl(&board);
    const qint16 defaultSpeed = ctl.Speed();
    const auto speed = static_cast<qint16>(args.size() > 2 ? args.at(2).toInt() : defaultSpeed);
    const qint32 startWait = args.size() > 3 ? args.at(3).toInt() : 0;
    ctl.move(32, 25);
    board.show();
    QCoreApplication::processEvents();

    // The control and the view of its surface inside it.
    bench::PaintCounter counter;
    ctl.installEventFilter(&counter);
    for (QWidget* part : ctl.findChildren<QWidget*>())
        part->installEventFilter(&counter);
    ctl.setSpeed(speed);
    ctl.setScrollStartWait(startWait);
    const QString name = QStringLiteral("県立中央病院北口前駅東口");
    // The program reads the font configuration once at start: that is not the scroll's cost.
    ctl.showStopName(name);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);

    QElapsedTimer wall;
    wall.start();
    const bench::ProcessorTime before = bench::ProcessorTimeSoFar();
    ctl.showStopName(name);
    QApplication::exec();
    const bench::ProcessorTime used = bench::ProcessorTimeSoFar() - before;
    const double user = used.user;
    const double system = used.system;
    const double cpu = used.total();
    const double elapsed = wall.elapsed() / 1000.0;

    std::printf("platform %s, refresh %.0f Hz, Speed %d%s, ScrollStartWait %d ms\n",
                qPrintable(QGuiApplication::platformName()), ctl.screen()->refreshRate(), speed,
                speed == defaultSpeed ? " (the display's default)" : "", startWait);
    std::printf("%.2f s scrolled, %d repaints, top at end %d\n", elapsed, counter.paints,
                ctl.surfaceTop());
    std::printf("CPU %.3f s (user %.3f s, system %.3f s) = %.2f %% of one core (%s)\n", cpu, user,
                system, 100.0 * cpu / elapsed,
                speed == defaultSpeed ? "goal < 1 %" : "the goal, < 1 %, is at the default Speed");
    return 0;
}
