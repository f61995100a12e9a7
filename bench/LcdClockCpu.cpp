// Shows the LCD display "液晶表示" in a real window of 1920 x 1080 over a route of 40 tickets,
// whose fare pages turn every 5 s while its clock ticks, and prints the processor time the whole
// process used meanwhile (from the first picture on: the first reads the font configuration,
// which the program does once at start). Run it on a display server
// (xvfb-run -a -s "-screen 0 1920x1080x24" lcd_clock_cpu [seconds]).

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "ProcessorTime.h"
#include "drive/BusModel.h"
#include "host/Executable.h"
#include "host/Fonts.h"
#include "host/WindowImages.h"
#include "lcd/LcdWindow.h"

int main(int argc, char** argv) {
    // As the program does.
    host::SendWindowImagesOverTheConnection();
    QApplication app(argc, argv);
    host::InstallFontStandIns();
    const QStringList args = QCoreApplication::arguments();
    const int seconds = args.size() > 1 ? args.at(1).toInt() : 30;
    // Its settings go to a folder of its own, not beside the program.
    const QTemporaryDir folder;
    host::setExecutableFolder(folder.path());

    drive::BusModel model;
    model.update(
        drive::BusPart::Route | drive::BusPart::Cells | drive::BusPart::StopName,
        [](drive::BusState& state) {
            state.routeSet = true;
            state.route.RouteText = QStringLiteral("12");
            state.route.StartSection = 1;
            state.route.StopCount = 40;
            state.stopName = QStringLiteral("若葉台ニュータウン中央");
            state.headsign = QStringLiteral("駅前ターミナル");
            state.stopsAfter = {QStringLiteral("桜ヶ丘団地入口"), QStringLiteral("駅前ターミナル")};
            for (int ticket = 1; ticket <= 40; ++ticket)
                state.fares.push_back(170 + 10 * ticket);
        });
    lcd::LcdWindow window(model);
    window.Open();
    window.resize(1920, 1080);
    bench::PaintCounter counter;
    window.installEventFilter(&counter);
    while (counter.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    counter.paints = 0;
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);

    QElapsedTimer wall;
    wall.start();
    const bench::ProcessorTime before = bench::ProcessorTimeSoFar();
    QApplication::exec();
    const bench::ProcessorTime used = bench::ProcessorTimeSoFar() - before;
    const double user = used.user;
    const double system = used.system;
    const double cpu = used.total();
    const double elapsed = wall.elapsed() / 1000.0;

    std::printf("platform %s, %dx%d, %d fare pages\n", qPrintable(QGuiApplication::platformName()),
                window.width(), window.height(), window.lastPicture().pageCount);
    std::printf("%.2f s shown, %d repaints\n", elapsed, counter.paints);
    std::printf("CPU %.3f s (user %.3f s, system %.3f s) = %.2f %% of one core (goal < 0.5 %%)\n",
                cpu, user, system, 100.0 * cpu / elapsed);
    window.close();
    host::setExecutableFolder({});
    return 0;
}
