/*
 * Times how long a stop change takes to reach the slowest of many WebSocket clients held in the
 * benchmark's own process. ServingWithPages writes its data files, starts the display and connects
 * the clients in its constructor, so none of that is timed. stepThrough then changes the stop,
 * runs events until the clients have counted a new message, and reports the latest arrival. Since
 * the sockets need the event loop to receive anything, each wait goes through runEventsUntil.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <memory>
#include <vector>

#include "announce/AnnouncementFileWriter.h"
#include "app/PassengerDisplayLink.h"
#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/BusDrive.h"
#include "fares/FareCsv.h"
#include "host/Executable.h"
#include "host/Wait.h"
#include "options/Options.h"
#include "passenger/DisplayServer.h"
#include "passenger/PassengerSettings.h"
#include "passenger/PassengerWindow.h"

namespace {

constexpr int Pages = 50;
constexpr double GoalMilliseconds = 100;

class NoWaits final : public host::WaitService {
  public:
    // Returns at once, so a wait asked of this service adds nothing to the measured time.
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

// A page of the display: when its last message came, on the benchmark's clock.
struct TimedPage {
    QWebSocket socket;
    int messages = 0;
    qint64 lastAt = 0;

    TimedPage(const QUrl& address, const QElapsedTimer& clock) {
        // The handler keeps `this` and a reference to the clock, so a page must stay at one
        // address and the clock must outlive it.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this, &clock] {
            ++messages;
            // Stamped on arrival, so the result does not depend on when the waiting loop next
            // checks its condition.
            lastAt = clock.nsecsElapsed();
        });
        socket.open(address);
    }
};

void runEventsUntil(const std::function<bool()>& done) {
    // There is no time limit: the condition has to be one that handling events will make true. The
    // 10 ms only caps one pass, and a pass with nothing pending returns sooner.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The started program with route 5 of three stops and 32 fares, the passenger display
// serving on the loopback and 50 pages open.
class ServingWithPages {
  public:
    ServingWithPages() {
        host::setExecutableFolder(m_folder.path());
        QFile file(m_folder.filePath(QStringLiteral("5.hy3")));
        file.open(QIODevice::WriteOnly);
        QString csv;
        for (int stop = 1; stop <= 3; ++stop) {
            // One arg fills both places: for stop 2 the name ends in 2 and the next field is 2.
            csv += QStringLiteral("県立中央病院北口前%1,%1").arg(stop);
            for (int column = 1; column <= 32; ++column)
                csv += QStringLiteral(",%1").arg(100 + 10 * column);
            csv += QLatin1Char('\n');
        }
        file.write(fares::ConvertCsvToFareFile(csv.toUtf8()).Bytes);
        file.close();
        // The longest two-language tape a route has, its stops' entries last, and the import's
        // route list: what every update reads of them is measured too.
        std::vector<TapeEntry> tape;
        for (int entry = 1; entry <= 300; ++entry) {
            // Entries 298 to 300 become stops 1 to 3; the earlier ones give zero or less and take
            // the other text.
            const int stop = entry - 297;
            tape.push_back({stop >= 1
                                ? QStringLiteral("次は、県立中央病院《けんりつちゅうおうびょうい"
                                                 "ん》北口前%1です。The next stop is Kenritsu "
                                                 "Chuo Byoin Kitaguchi-mae %1.")
                                      .arg(stop)
                                : QStringLiteral("次は、市役所前%1です。The next stop is "
                                                 "Shiyakusho-mae %1.")
                                      .arg(entry),
                            1, 1});
        }
        QFile tapeFile(m_folder.filePath(QStringLiteral("5tp.csv")));
        tapeFile.open(QIODevice::WriteOnly);
        tapeFile.write(announce::EncodeAnnouncementFile(tape));
        tapeFile.close();
        QFile routes(m_folder.filePath(QStringLiteral("routes.csv")));
        routes.open(QIODevice::WriteOnly);
        routes.write("route,headsign\n5,県立中央病院北口前3\n");
        routes.close();
        host::setWaitService(&m_waits);
        FareBoardWindow& board = ProgramWindows::board();
        board.startUp();
        ProgramWindows::options().FareDataFolder = m_folder.path();
        ProgramWindows::options().AnnounceDataFolder = m_folder.path();

        passenger::PassengerSettings settings;
        QTcpServer probe;
        // Port 0 lets the system pick a free port. It must be read before close, which also frees
        // it for the display's server.
        probe.listen(QHostAddress::LocalHost, 0);
        settings.choice.port = probe.serverPort();
        probe.close();
        settings.save();
        m_link = std::make_unique<PassengerDisplayLink>(board, ProgramWindows::panel());
        m_link->Window().Open();
        const QUrl address(
            QStringLiteral("ws://127.0.0.1:%1/live").arg(m_link->Window().Server()->Port()));
        // Started before the first page connects, because the message handler reads it.
        m_clock.start();
        for (int i = 0; i < Pages; ++i) {
            m_pages.push_back(std::make_unique<TimedPage>(address, m_clock));
            // One at a time: the system's listen queue is not what is measured.
            runEventsUntil([&] { return m_pages.back()->messages == 1; });
        }
        ProgramWindows::panel().drive().setRoute(QStringLiteral("5"), QStringLiteral("1"));
        // The route's own update has to reach every page first, or it would be counted as the
        // first timed step.
        runEventsUntil([&] { return everyPageHas(2); });
    }
    ~ServingWithPages() {
        // Clients go before the link they are connected through. The wait service is unset here
        // because m_waits is destroyed once this body ends.
        m_pages.clear();
        m_link.reset();
        host::setWaitService(nullptr);
        ProgramWindows::destroyAll();
        host::setExecutableFolder({});
    }

    // Shows stops 1 and 2 in turn; each iteration's time is that of the last page to hear of
    // it.
    void stepThrough(benchmark::State& state) {
        ControlPanel& panel = ProgramWindows::panel();
        int stop = 1;
        // Later counts are relative to this one, so each step waits for one more message per page.
        int expected = m_pages.front()->messages;
        double slowest = 0;
        for (auto _ : state) {
            ++expected;
            const qint64 start = m_clock.nsecsElapsed();
            panel.drive().showStop(stop);
            runEventsUntil([&] { return everyPageHas(expected); });
            qint64 last = 0;
            for (const auto& page : m_pages)
                last = std::max(last, page->lastAt);
            // A start at 5,000,000 ns and a last arrival at 12,000,000 ns give 0.007 s, which is 7
            // ms for `slowest`.
            const double seconds = double(last - start) / 1e9;
            state.SetIterationTime(seconds);
            slowest = std::max(slowest, seconds * 1000);
            stop = stop % 2 + 1;
        }
        state.counters["pages"] = Pages;
        state.counters["slowest_ms"] = slowest;
        state.counters["goal_ms"] = GoalMilliseconds;
        // The goal only chooses the label; exactly 100 ms already counts as beyond it.
        state.SetLabel(slowest < GoalMilliseconds ? "slowest update within the goal"
                                                  : "SLOWEST UPDATE BEYOND THE GOAL");
    }

  private:
    bool everyPageHas(int messages) const {
        // At least, not exactly: a page that has received extra messages still passes.
        return std::all_of(m_pages.begin(), m_pages.end(),
                           [&](const auto& page) { return page->messages >= messages; });
    }

    QTemporaryDir m_folder;
    NoWaits m_waits;
    QElapsedTimer m_clock;
    std::unique_ptr<PassengerDisplayLink> m_link;
    // Held by pointer so that growing the vector leaves each page where its handler expects it.
    std::vector<std::unique_ptr<TimedPage>> m_pages;
};

// From ShowStop on the panel to the state arriving at the last of 50 pages on the loopback.
void BM_ShowStopToFiftyPages(benchmark::State& state) {
    ServingWithPages serving;
    serving.stepThrough(state);
}
// Manual time makes the library use the values given to SetIterationTime instead of timing the
// loop body itself.
BENCHMARK(BM_ShowStopToFiftyPages)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
