#include <gtest/gtest.h>

#include <unistd.h>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <map>
#include <memory>
#include <optional>

#include "LivePage.h"
#include "StartedProgram.h"
#include "announce/AnnouncementFileWriter.h"
#include "app/PassengerDisplayLink.h"
#include "board/DigitCell.h"
#include "board/StopLamp.h"
#include "fares/FareFileReader.h"
#include "passenger/DisplayServer.h"
#include "passenger/PassengerSettings.h"
#include "passenger/PassengerWindow.h"

namespace {

// Port 0 lets the system choose an unused port; the probe stops listening when it goes out of
// scope, so the server can then take the number.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Headless Chromium driven over its DevTools protocol. The page is served by this process,
// so every wait lets its events run.
class HeadlessChromium {
  public:
    // Does not throw or assert on failure: it leaves a text in m_failure, which the test has to
    // check before it calls open.
    HeadlessChromium(const QString& program) {
        // The profile is a fresh temporary folder, so no earlier state takes part. Debugging port
        // 0 lets Chromium choose, which is why the address must be read from its output.
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--disable-gpu"),
                              QStringLiteral("--disable-quic"),
                              QStringLiteral("--no-first-run"),
                              QStringLiteral("--disable-background-networking"),
                              QStringLiteral("--disable-component-update"),
                              QStringLiteral("--disable-sync"),
                              QStringLiteral("--user-data-dir=") + m_profile.path(),
                              QStringLiteral("--remote-debugging-port=0")};
        // Chromium's sandbox refuses to run as root.
        if (geteuid() == 0)
            arguments.append(QStringLiteral("--no-sandbox"));
        arguments.append(QStringLiteral("about:blank"));
        // Replies carry the id of their call and are kept until it looks them up; DevTools events
        // have no id and are dropped.
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(u"id"))
                m_replies[message.value(u"id").toInt()] = message;
        });
        m_browser.start(program, arguments);
        // It names its DevTools address on its error output once it listens.
        static const QRegularExpression listening(
            QStringLiteral("DevTools listening on (ws://\\S+)"));
        QString output;
        QRegularExpressionMatch found;
        RunEventsUntil(
            [&] {
                output += QString::fromLocal8Bit(m_browser.readAllStandardError());
                found = listening.match(output);
                // Also ends the wait when the browser has exited or could not start, so that such
                // a failure does not take the full 30 seconds.
                return found.hasMatch() || m_browser.state() == QProcess::NotRunning;
            },
            30000);
        if (!found.hasMatch()) {
            m_failure = QStringLiteral("Chromium did not start its DevTools: ") + output;
            return;
        }
        m_socket.open(QUrl(found.captured(1)));
        if (!RunEventsUntil([&] { return m_socket.state() == QAbstractSocket::ConnectedState; }))
            m_failure = QStringLiteral("Chromium's DevTools did not answer");
    }

    // Asks the browser to close, gives it five seconds and then kills it. The last wait makes sure
    // the process is gone before its profile folder is deleted with the members.
    ~HeadlessChromium() {
        if (m_socket.state() == QAbstractSocket::ConnectedState)
            call(QStringLiteral("Browser.close"));
        if (!m_browser.waitForFinished(5000))
            m_browser.kill();
        m_browser.waitForFinished();
    }

    const QString& failure() const { return m_failure; }

    // Opens `address` in a new tab and keeps talking to that tab; `before` runs in the page
    // before the page's own script.
    bool open(const QString& address, const QString& before = {}) {
        const QJsonObject target = call(QStringLiteral("Target.createTarget"),
                                        {{QStringLiteral("url"), QStringLiteral("about:blank")}});
        const QString targetId = target.value(u"result").toObject().value(u"targetId").toString();
        const QJsonObject attached =
            call(QStringLiteral("Target.attachToTarget"),
                 {{QStringLiteral("targetId"), targetId}, {QStringLiteral("flatten"), true}});
        m_session = attached.value(u"result").toObject().value(u"sessionId").toString();
        if (m_session.isEmpty())
            return false;
        if (!before.isEmpty()) {
            // The tab's scripts for new documents are kept once its page events are on.
            call(QStringLiteral("Page.enable"));
            call(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"),
                 {{QStringLiteral("source"), before}});
        }
        return !call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), address}})
                    .contains(u"error");
    }

    // The value of a script expression in the tab; an empty text on failure.
    QString evaluate(const QString& expression) {
        const QJsonObject reply = call(
            QStringLiteral("Runtime.evaluate"),
            {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}});
        // A missing step in this chain gives an empty object, and toString gives an empty text for
        // numbers and objects too, so expressions must yield strings.
        return reply.value(u"result")
            .toObject()
            .value(u"result")
            .toObject()
            .value(u"value")
            .toString();
    }

  private:
    // Sends one request and runs events until its reply is in. If the wait runs out, the lookup at
    // the end makes an empty object, which callers read as failure.
    QJsonObject call(const QString& method, const QJsonObject& params = {}) {
        const int id = m_nextId++;
        QJsonObject message{{QStringLiteral("id"), id},
                            {QStringLiteral("method"), method},
                            {QStringLiteral("params"), params}};
        // Before a tab is attached the request goes to the browser itself, as creating and
        // attaching a tab require.
        if (!m_session.isEmpty())
            message.insert(QStringLiteral("sessionId"), m_session);
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson()));
        RunEventsUntil([&] { return m_replies.count(id) > 0; });
        return m_replies[id];
    }

    QTemporaryDir m_profile;
    QProcess m_browser;
    QWebSocket m_socket;
    QString m_failure;
    QString m_session;
    int m_nextId = 1;
    std::map<int, QJsonObject> m_replies;
};

// The page's timers at the test's hand: the pages of fares turn when `turnFarePages()` is
// called, not every 5 seconds, and the languages of the next stop when `turnLines()` is, not
// every 4.
const QString FarePagesTurnedByHand = QStringLiteral(
    "(() => { const turns = {}; window.setInterval = (turn, ms) => {"
    " (turns[ms] = turns[ms] || []).push(turn); return 0; };"
    " window.turnFarePages = () => (turns[5000] || []).forEach((turn) => turn());"
    " window.turnLines = () => (turns[4000] || []).forEach((turn) => turn()); })();");

class PassengerBrowser : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    }
    void TearDown() override {
        link.reset();
        StartedProgram::TearDown();
    }
    std::unique_ptr<PassengerDisplayLink> link;
    QString program;
};

}  // namespace

// The page itself, in a real browser: after a sample route set and two steps it shows the
// stop on the board and the fares of its cells.
TEST_F(PassengerBrowser, ShowsTheStopAndTheFaresOfTheBoard) {
    if (program.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/deps installs it): the passenger "
                        "display's page is not checked in a browser";
    passenger::PassengerSettings settings;
    settings.choice.port = freePort();
    settings.save();
    link = std::make_unique<PassengerDisplayLink>(board(), panel());
    link->Window().Open();
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    options().AnnounceDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    panel().stepButton(1).click();
    panel().stepButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    const QString stop = panel().drive().table().Slot(3).StopName;
    ASSERT_FALSE(stop.isEmpty());

    HeadlessChromium chromium(program);
    ASSERT_TRUE(chromium.failure().isEmpty()) << chromium.failure().toStdString();
    ASSERT_TRUE(chromium.open(link->Window().Server()->PageAddress(), FarePagesTurnedByHand));
    // The stop arrives with the page's first message.
    const QString shownStop = QStringLiteral("document.getElementById('stop').textContent");
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(shownStop) == stop; }, 20000))
        << chromium.evaluate(QStringLiteral("document.body.outerHTML")).toStdString();
    EXPECT_EQ(chromium.evaluate(QStringLiteral("document.getElementById('route').textContent"))
                  .toStdString(),
              "1系統");
    const QString fares =
        chromium.evaluate(QStringLiteral("[...document.querySelectorAll('#fare-list li')].map(li "
                                         "=> li.innerText.replace(/\\s+/g, ' ')).join('|')"));
    QStringList expected;
    for (int cell = 1; cell <= 32; ++cell) {
        const int fare = board().fareCell(cell).Value().toInt();
        // Every cash fare has a child fare beside it; the samples have no IC fares.
        const std::optional<int> child = panel().drive().state().otherFares[cell].child;
        if (fare > 0 && expected.size() < 10)
            expected.append(board().ticketNumberLabel(cell).text() + u" 現金 "_qs +
                            QString::number(fare) + u" 小児 "_qs +
                            QString::number(child.value_or(-1)));
    }
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(fares.toStdString(), expected.join(QLatin1Char('|')).toStdString());

    // The sample's tape has English: each line gets it (the samples hold no routes.csv, so the
    // route has no headsign to name).
    const QString english = QStringLiteral(
        "['route-english','stop-english','night-english'].map(id => "
        "document.getElementById(id).textContent).join('|')");
    EXPECT_EQ(chromium.evaluate(english).toStdString(),
              "Route 1|The next stop is Honmachi Sanchome.|Late-night fare");

    // The open page follows the bus: six steps on, a stop whose reading the tape writes, then
    // three more, more tickets than fit on one page.
    for (int step = 0; step < 6; ++step)
        panel().stepButton(1).click();
    ASSERT_EQ(panel().drive().table().Slot(9).StopName, u"東町");
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(shownStop) == u"東町"; }, 10000));
    EXPECT_EQ(chromium.evaluate(QStringLiteral("document.getElementById('reading').textContent"))
                  .toStdString(),
              "ひがしまち");
    for (int step = 0; step < 3; ++step)
        panel().stepButton(1).click();
    const QString laterStop = panel().drive().table().Slot(12).StopName;
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(shownStop) == laterStop; }, 10000));
    EXPECT_EQ(
        chromium
            .evaluate(QStringLiteral("String(document.querySelectorAll('#fare-list li').length)"))
            .toStdString(),
        "10");
    const QString farePage = QStringLiteral("document.getElementById('fare-page').textContent");
    EXPECT_EQ(chromium.evaluate(farePage).toStdString(), "1 / 2");
    // The second page stays through an update that leaves two pages.
    chromium.evaluate(QStringLiteral("turnFarePages()"));
    EXPECT_EQ(chromium.evaluate(farePage).toStdString(), "2 / 2");
    panel().nightFareSwitch().setChecked(true);
    EXPECT_TRUE(RunEventsUntil(
        [&] {
            return chromium.evaluate(QStringLiteral(
                       "String(!document.getElementById('night').hidden)")) == u"true";
        },
        10000));
    EXPECT_EQ(chromium.evaluate(farePage).toStdString(), "2 / 2");
    chromium.evaluate(QStringLiteral("turnFarePages()"));
    EXPECT_EQ(chromium.evaluate(farePage).toStdString(), "1 / 2");

    // "表示消去" blanks the page as it blanks the board.
    panel().displayClearButton().click();
    EXPECT_TRUE(RunEventsUntil(
        [&] { return chromium.evaluate(QStringLiteral("document.body.className")) == u"cleared"; },
        10000));
}

// On the network the page may be opened at an IPv6 address of the machine, here its
// loopback's: it connects there too. Before the first route set it says it waits for one.
// A tape of four languages: the page names the next stop in each in turn, the Japanese with
// its reading and the English sentence under it, each in its language's font.
TEST_F(PassengerBrowser, ShowsTheNextStopInEachLanguageOfTheTapeInTurn) {
    if (program.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/deps installs it): the passenger "
                        "display's page is not checked in a browser";
    QTemporaryDir folder;
    QFile fares(QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.hy3"));
    ASSERT_TRUE(fares.copy(folder.filePath(u"1.hy3"_qs)));
    ASSERT_TRUE(fares.open(QIODevice::ReadOnly));
    std::vector<TapeEntry> tape;
    for (const FareRecord& record : fares::ReadFareBytes(fares.readAll()).Records) {
        const QString n = QString::number(tape.size() + 1);
        tape.push_back(
            {u"次は、%1です。The next stop is Stop %2.[zh]下一站是 站%2。"
             u"다음 정류장은 정류장%2입니다."_qs.arg(record.StopName, n),
             1, 1});
    }
    QFile tapeFile(folder.filePath(u"1tp.csv"_qs));
    ASSERT_TRUE(tapeFile.open(QIODevice::WriteOnly));
    tapeFile.write(announce::EncodeAnnouncementCsv(tape));
    tapeFile.close();

    passenger::PassengerSettings settings;
    settings.choice.port = freePort();
    settings.save();
    link = std::make_unique<PassengerDisplayLink>(board(), panel());
    link->Window().Open();
    options().FareDataFolder = folder.path();
    options().AnnounceDataFolder = folder.path();
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    panel().stepButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    const QString stop = panel().drive().table().Slot(2).StopName;
    const auto entry = std::find_if(tape.cbegin(), tape.cend(), [&](const TapeEntry& e) {
        return e.Text.startsWith(u"次は、"_qs + stop + u"です。"_qs);
    });
    ASSERT_NE(entry, tape.cend());
    const QString n = QString::number(entry - tape.cbegin() + 1);

    HeadlessChromium chromium(program);
    ASSERT_TRUE(chromium.failure().isEmpty()) << chromium.failure().toStdString();
    ASSERT_TRUE(chromium.open(link->Window().Server()->PageAddress(), FarePagesTurnedByHand));
    const QString shown = QStringLiteral(
        "(() => { const next = document.getElementById('next');"
        " const visible = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';"
        " return [next.lang, document.getElementById('next-label').textContent,"
        " document.getElementById('stop').textContent, String(visible('stop-english')),"
        " getComputedStyle(document.getElementById('stop')).fontFamily].join('|'); })()");
    const QString japanese = u"ja|次は|"_qs + stop + u"|true|sans-serif"_qs;
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(shown) == japanese; }, 20000))
        << chromium.evaluate(shown).toStdString();
    const QStringList turns = {
        u"en|Next|Stop %1|false|sans-serif"_qs.arg(n),
        u"zh|下一站|站%1|false|\"Noto Sans CJK SC\", sans-serif"_qs.arg(n),
        u"ko|다음 정류장|정류장%1|false|\"Noto Sans CJK KR\", sans-serif"_qs.arg(n),
        japanese,
    };
    for (const QString& turn : turns) {
        chromium.evaluate(QStringLiteral("turnLines()"));
        EXPECT_EQ(chromium.evaluate(shown).toStdString(), turn.toStdString());
    }
    // A turn is no reason to turn the pages of fares, nor the other way round.
    chromium.evaluate(QStringLiteral("turnLines(); turnFarePages()"));
    EXPECT_EQ(chromium.evaluate(shown).toStdString(), turns.front().toStdString());
}

TEST_F(PassengerBrowser, ConnectsAtAnIPv6AddressAndWaitsForARoute) {
    if (program.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/deps installs it): the passenger "
                        "display's page is not checked in a browser";
    passenger::PassengerSettings settings;
    settings.choice.network = true;
    settings.choice.port = freePort();
    settings.choice.token = passenger::NewToken();
    settings.save();
    link = std::make_unique<PassengerDisplayLink>(board(), panel());
    link->Window().Open();
    ASSERT_NE(link->Window().Server(), nullptr);

    HeadlessChromium chromium(program);
    ASSERT_TRUE(chromium.failure().isEmpty()) << chromium.failure().toStdString();
    ASSERT_TRUE(chromium.open(QStringLiteral("http://[::1]:%1/?token=%2")
                                  .arg(link->Window().Server()->Port())
                                  .arg(QString::fromLatin1(settings.choice.token))));
    // The page's script takes "waiting" off once its WebSocket is open.
    const QString connected = QStringLiteral(
        "String(document.title === '乗客用表示' && !document.body.classList.contains('waiting'))");
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(connected) == u"true"; }, 10000))
        << chromium.evaluate(QStringLiteral("document.documentElement.outerHTML")).toStdString();
    EXPECT_EQ(link->Window().Server()->ClientCount(), 1);
    EXPECT_EQ(chromium.evaluate(QStringLiteral("document.getElementById('next').innerText"))
                  .trimmed()
                  .toStdString(),
              "系統設定を待っています");

    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty());
    const QString stop = panel().drive().table().Slot(1).StopName;
    EXPECT_TRUE(RunEventsUntil(
        [&] {
            return chromium.evaluate(QStringLiteral("document.getElementById('next').innerText"))
                .startsWith(QStringLiteral("次は\n") + stop);
        },
        10000))
        << chromium.evaluate(QStringLiteral("document.getElementById('next').innerText"))
               .toStdString();
}

// With "乗客の降車ボタンを受け付ける" checked the page offers the button: a press lights the
// lamp on the board, on the page and in /state, with one chime however often it is pressed.
TEST_F(PassengerBrowser, ThePagesStopButtonLightsTheLamp) {
    if (program.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (scripts/deps installs it): the passenger "
                        "display's page is not checked in a browser";
    passenger::PassengerSettings settings;
    settings.choice.port = freePort();
    settings.stopButton = true;
    settings.save();
    int chimes = 0;
    panel().drive().stopAnnouncer().setOutputs({[] { return drive::StopButtonSettings{}; },
                                                [&](const QString&) { ++chimes; },
                                                [] { return false; }, [](const QString&) {}});
    link = std::make_unique<PassengerDisplayLink>(board(), panel());
    link->Window().Open();
    ASSERT_TRUE(link->Window().StopButtonCheck().isChecked());
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    for (int key : {10, 1, 11, 1})
        panel().keypadKey(key).click();
    panel().resetButton(1).click();
    ASSERT_TRUE(modal.messages.empty());

    HeadlessChromium chromium(program);
    ASSERT_TRUE(chromium.failure().isEmpty()) << chromium.failure().toStdString();
    ASSERT_TRUE(chromium.open(link->Window().Server()->PageAddress()));
    const QString offered = QStringLiteral(
        "String(!document.getElementById('stop-button').hidden && "
        "!document.body.classList.contains('waiting'))");
    ASSERT_TRUE(RunEventsUntil([&] { return chromium.evaluate(offered) == u"true"; }, 20000))
        << chromium.evaluate(QStringLiteral("document.body.outerHTML")).toStdString();
    const QString lampShown =
        QStringLiteral("String(!document.getElementById('stop-lamp').hidden)");
    EXPECT_EQ(chromium.evaluate(lampShown), u"false");

    chromium.evaluate(QStringLiteral("document.getElementById('stop-button').click()"));
    ASSERT_TRUE(RunEventsUntil([&] { return panel().drive().state().stopRequested; }, 10000));
    EXPECT_TRUE(board().stopLamp().Lit());
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(lampShown) == u"true"; }, 10000));
    chromium.evaluate(QStringLiteral("document.getElementById('stop-button').click()"));
    const QString state = QStringLiteral(
        "(() => { const request = new XMLHttpRequest();"
        " request.open('GET', '/state' + location.search, false); request.send();"
        " return request.responseText; })()");
    const QJsonObject served = QJsonDocument::fromJson(chromium.evaluate(state).toUtf8()).object();
    EXPECT_TRUE(served.value(u"stopRequested").toBool());
    EXPECT_EQ(chimes, 1);

    // The bus reaches the stop: the lamp goes out everywhere, and the page may press again.
    panel().stepButton(1).click();
    EXPECT_TRUE(RunEventsUntil([&] { return chromium.evaluate(lampShown) == u"false"; }, 10000));
    EXPECT_FALSE(board().stopLamp().Lit());
    chromium.evaluate(QStringLiteral("document.getElementById('stop-button').click()"));
    EXPECT_TRUE(RunEventsUntil([&] { return chimes == 2; }, 10000));

    // Unchecked, the page loses its button and a press sent anyway is not taken.
    panel().stepButton(1).click();
    link->Window().StopButtonCheck().setChecked(false);
    EXPECT_TRUE(RunEventsUntil(
        [&] {
            return chromium.evaluate(QStringLiteral(
                       "String(document.getElementById('stop-button').hidden)")) == u"true";
        },
        10000));
    chromium.evaluate(QStringLiteral("document.getElementById('stop-button').click()"));
    RunEventsUntil([] { return false; }, 200);
    EXPECT_FALSE(panel().drive().state().stopRequested);
}
