#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "LivePage.h"
#include "passenger/PassengerServer.h"

using passenger::IdleLimits;
using passenger::PassengerServer;
using passenger::PassengerState;
using passenger::ServeChoice;

namespace {

// One request as raw bytes, the answer as the server sent it until it closed or went quiet.
QByteArray exchange(quint16 port, const QByteArray& request) {
    // An empty result means that no connection was made or that it closed before a byte came;
    // status() turns it into 0.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A connection the server refuses may close before it is seen open.
    RunEventsUntil([&] {
        return socket.state() == QAbstractSocket::ConnectedState ||
               socket.state() == QAbstractSocket::UnconnectedState;
    });
    if (socket.state() != QAbstractSocket::ConnectedState)
        return {};
    socket.write(request);
    QByteArray answer;
    RunEventsUntil([&] {
        // The condition gathers the bytes itself, so each time it is checked the answer grows by
        // what has arrived.
        answer += socket.readAll();
        const qsizetype headerEnd = answer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return socket.state() != QAbstractSocket::ConnectedState;
        // Lower-casing keeps every byte in its place, so a position found in the copy holds in the
        // answer.
        const qsizetype lengthAt = answer.toLower().indexOf("content-length: ");
        // A match behind the headers belongs to the body. Without a length the answer counts as
        // complete at the blank line, as for the 101 of a handshake.
        if (lengthAt < 0 || lengthAt > headerEnd)
            return true;
        // 16 is the length of "content-length: ", and the value runs to the end of its line. A
        // body of 170 bytes behind headers that end at 200 is complete at 200 + 4 + 170 = 374
        // bytes.
        const qsizetype length =
            answer.mid(lengthAt + 16, answer.indexOf("\r\n", lengthAt) - lengthAt - 16)
                .toLongLong();
        return answer.size() >= headerEnd + 4 + length;
    });
    return answer;
}

QByteArray get(quint16 port, const QByteArray& target, const QByteArray& host) {
    return exchange(
        port, "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
}

// "HTTP/1.1 200 OK" has its code at index 9; an empty answer gives 0, which no expected status
// equals.
int status(const QByteArray& answer) {
    return answer.mid(9, 3).toInt();
}

QByteArray body(const QByteArray& answer) {
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

QByteArray header(const QByteArray& answer, const QByteArray& name) {
    // Splitting at the line feed leaves a carriage return at the end, which trimmed() removes
    // together with the space after the colon.
    for (const QByteArray& line : answer.left(answer.indexOf("\r\n\r\n")).split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

QByteArray local(quint16 port) {
    return "127.0.0.1:" + QByteArray::number(port);
}

PassengerState sampleState() {
    PassengerState state;
    state.route = QStringLiteral("1");
    state.stop = QStringLiteral("市役所前");
    state.fares = {{QStringLiteral("１"), QStringLiteral("170")}};
    return state;
}

// A page of the display at the loopback address of `port`.
struct LiveClient : LivePage {
    // The query is put directly behind the path, so it has to bring its own question mark.
    explicit LiveClient(quint16 port, const QString& query = {})
        : LivePage(QUrl(QStringLiteral("ws://127.0.0.1:%1/live%2").arg(port).arg(query))) {}
};

ServeChoice loopbackFrom(quint16 port) {
    return {false, port, {}};
}

// A port nobody listens at now, so that tests do not meet the program or each other.
quint16 freePort() {
    // The probe gives up the port on return, so another program could take it before the server
    // starts; the server then goes on to a later port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

TEST(PassengerServer, ServesThePageWithItsOwnPolicyOnly) {
    PassengerServer server(loopbackFrom(freePort()));
    ASSERT_NE(server.port(), 0);
    const QByteArray answer = get(server.port(), "/", local(server.port()));
    EXPECT_EQ(status(answer), 200);
    EXPECT_TRUE(header(answer, "Content-Type").startsWith("text/html"));
    const QByteArray policy = header(answer, "Content-Security-Policy");
    EXPECT_TRUE(policy.startsWith("default-src 'none';")) << policy.toStdString();
    // Its own address's WebSocket, whatever form the address has (an IPv6 one in brackets is
    // no source browsers take).
    EXPECT_TRUE(policy.contains("connect-src 'self';")) << policy.toStdString();
    EXPECT_FALSE(policy.contains("unsafe-inline"));
    const QByteArray page = body(answer);
    EXPECT_TRUE(page.contains("次は"));
    EXPECT_FALSE(page.contains("@SCRIPT@"));
    // Nothing is fetched from elsewhere.
    EXPECT_FALSE(page.contains("src=")) << page.toStdString();
    EXPECT_FALSE(page.contains("href="));
}

TEST(PassengerServer, ServesTheLastStateAsJson) {
    PassengerServer server(loopbackFrom(freePort()));
    server.setState(sampleState());
    const QByteArray answer = get(server.port(), "/state", local(server.port()));
    EXPECT_EQ(status(answer), 200);
    EXPECT_EQ(header(answer, "Content-Type"), "application/json");
    EXPECT_EQ(body(answer), passenger::StateJson(sampleState()));
}

TEST(PassengerServer, AnswersAnythingElseWithNotFound) {
    PassengerServer server(loopbackFrom(freePort()));
    const QByteArray host = local(server.port());
    EXPECT_EQ(status(get(server.port(), "/favicon.ico", host)), 404);
    // /live is served only to a request that asks for an upgrade; a plain GET gets 404.
    EXPECT_EQ(status(get(server.port(), "/live", host)), 404);
    EXPECT_EQ(status(exchange(server.port(), "POST /state HTTP/1.1\r\nHost: " + host +
                                                 "\r\nContent-Length: 2\r\n\r\n{}")),
              404);
    EXPECT_EQ(status(exchange(server.port(), "DELETE / HTTP/1.1\r\nHost: " + host + "\r\n\r\n")),
              404);
}

// A request longer than a connection holds is answered at once with what is too long, not
// left to its time limit; one within it is served.
TEST(PassengerServer, AnswersARequestTooLongToHoldAtOnce) {
    PassengerServer server(loopbackFrom(freePort()));
    const QByteArray host = local(server.port());
    const QByteArray longer(PassengerServer::ReadBufferBytes + 4000, 'a');
    const QByteArray within(PassengerServer::ReadBufferBytes / 2, 'a');
    struct Case {
        const char* name;
        QByteArray request;
        int status;
    };
    const std::vector<Case> cases = {
        {"path", "GET /" + longer + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n", 414},
        {"header", "GET /state HTTP/1.1\r\nHost: " + host + "\r\nX-Long: " + longer + "\r\n\r\n",
         431},
        {"body",
         "POST /state HTTP/1.1\r\nHost: " + host +
             "\r\nContent-Length: " + QByteArray::number(longer.size()) + "\r\n\r\n" + longer,
         413},
        {"header within the limit",
         "GET /state HTTP/1.1\r\nHost: " + host + "\r\nX-Long: " + within + "\r\n\r\n", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(status(exchange(server.port(), c.request)), c.status);
    }
}

TEST(PassengerServer, RefusesAHostItDoesNotServe) {
    PassengerServer server(loopbackFrom(freePort()));
    // Both requests reach the same loopback address, so only the Host header decides: an unknown
    // name gives 400, localhost is accepted.
    EXPECT_EQ(
        status(get(server.port(), "/", "rebound.example:" + QByteArray::number(server.port()))),
        400);
    EXPECT_EQ(
        status(get(server.port(), "/state", "localhost:" + QByteArray::number(server.port()))),
        200);
}

TEST(PassengerServer, OnTheNetworkEveryRequestNeedsTheToken) {
    const QByteArray token = passenger::NewToken();
    PassengerServer server({true, freePort(), token});
    ASSERT_NE(server.port(), 0);
    const QByteArray host = local(server.port());
    EXPECT_EQ(status(get(server.port(), "/", host)), 403);
    EXPECT_EQ(status(get(server.port(), "/state", host)), 403);
    // The token is checked before the path, so an unknown path gives 403 here and not 404.
    EXPECT_EQ(status(get(server.port(), "/nothing", host)), 403);
    QByteArray wrong = token;
    // One character is changed to another hex digit, so the wrong token keeps the length and form
    // of a real one.
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    EXPECT_EQ(status(get(server.port(), "/?token=" + wrong, host)), 403);
    EXPECT_EQ(status(get(server.port(), "/?token=" + token, host)), 200);
    EXPECT_EQ(status(get(server.port(), "/state?token=" + token, host)), 200);
    EXPECT_TRUE(
        server.PageAddress().endsWith(QStringLiteral("/?token=") + QString::fromLatin1(token)));

    LiveClient without(server.port());
    LiveClient with(server.port(), QStringLiteral("?token=") + QString::fromLatin1(token));
    // A page gets the current state once when it connects, so one message marks the accepted page.
    ASSERT_TRUE(RunEventsUntil([&] { return without.closed && with.messages.size() == 1; }));
    EXPECT_TRUE(without.messages.empty());
    EXPECT_EQ(server.clientCount(), 1);
}

// The program served before the network came up: the address the machine gains is served
// from the first request that names it, and the address shown follows the machine's, also
// when it loses it again.
TEST(PassengerServer, FollowsTheAddressesTheMachineGainsAndLoses) {
    QList<QHostAddress> machine{QHostAddress(QHostAddress::LocalHost)};
    const QByteArray token = passenger::NewToken();
    PassengerServer server({true, freePort(), token}, {},
                           {[&] { return machine; }, std::chrono::milliseconds(20)});
    const QByteArray port = QByteArray::number(server.port());
    const QByteArray page = "/?token=" + token;
    const QByteArray gained = "192.0.2.7:" + port;
    int changes = 0;
    QObject::connect(&server, &PassengerServer::addressChanged, [&] { ++changes; });
    EXPECT_EQ(status(get(server.port(), page, gained)), 400);
    EXPECT_EQ(server.PageAddress().toStdString(),
              ("http://127.0.0.1:" + port + page).toStdString());

    machine.append(QHostAddress(QStringLiteral("192.0.2.7")));
    EXPECT_EQ(status(get(server.port(), page, gained)), 200);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(server.PageAddress().toStdString(), ("http://" + gained + page).toStdString());

    // No request meanwhile: the address shown follows on its own.
    machine.removeLast();
    ASSERT_TRUE(RunEventsUntil([&] { return changes == 2; }));
    EXPECT_EQ(server.PageAddress().toStdString(),
              ("http://127.0.0.1:" + port + page).toStdString());
    EXPECT_EQ(status(get(server.port(), page, gained)), 400);
}

TEST(PassengerServer, OnTheNetworkIsNeverServedWithoutAToken) {
    // An empty token with network access makes the server create one of its own, readable through
    // access().
    PassengerServer server({true, freePort(), {}});
    EXPECT_EQ(server.access().token.size(), 32);
    EXPECT_EQ(status(get(server.port(), "/", local(server.port()))), 403);
    EXPECT_TRUE(server.PageAddress().contains(QString::fromLatin1(server.access().token)));
}

TEST(PassengerServer, TokensAre128RandomBits) {
    const QByteArray first = passenger::NewToken();
    EXPECT_EQ(first.size(), 32);
    // fromHex skips characters that are not hex digits and toHex writes lower case, so equality
    // holds only for 32 lower-case digits, which are 16 bytes.
    EXPECT_EQ(QByteArray::fromHex(first).toHex(), first);
    EXPECT_NE(passenger::NewToken(), first);
}

TEST(PassengerServer, SendsEveryStateToEveryPage) {
    PassengerServer server(loopbackFrom(freePort()));
    LiveClient first(server.port());
    LiveClient second(server.port());
    ASSERT_TRUE(
        RunEventsUntil([&] { return first.messages.size() == 1 && second.messages.size() == 1; }));
    server.setState(sampleState());
    ASSERT_TRUE(
        RunEventsUntil([&] { return first.messages.size() == 2 && second.messages.size() == 2; }));
    EXPECT_EQ(second.messages.back(), passenger::StateJson(sampleState()));
    // A page opened later gets the state at once.
    LiveClient late(server.port());
    ASSERT_TRUE(RunEventsUntil([&] { return late.messages.size() == 1; }));
    EXPECT_EQ(late.messages.front(), passenger::StateJson(sampleState()));
}

// The handshake as raw bytes, so that exchange() can read the HTTP status of a refusal.
QByteArray liveRequest(const QByteArray& target, const QByteArray& host) {
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

TEST(PassengerServer, RefusesALiveRequestBeforeTheHandshake) {
    const QByteArray token = passenger::NewToken();
    PassengerServer server({true, freePort(), token});
    const QByteArray port = QByteArray::number(server.port());
    // The token is right in the first request, so the 400 comes from the host alone. Below, the
    // missing token gives 403, and a live request to another path 404.
    EXPECT_EQ(status(exchange(server.port(),
                              liveRequest("/live?token=" + token, "rebound.example:" + port))),
              400);
    EXPECT_EQ(status(exchange(server.port(), liveRequest("/live", "127.0.0.1:" + port))), 403);
    EXPECT_EQ(status(exchange(server.port(), liveRequest("/?token=" + token, "127.0.0.1:" + port))),
              404);
    EXPECT_EQ(server.clientCount(), 0);
    EXPECT_EQ(
        status(exchange(server.port(), liveRequest("/live?token=" + token, "127.0.0.1:" + port))),
        101);
}

namespace {

// Every message Qt's logging writes while it lives, in place of the error output.
struct WrittenMessages {
    static inline QStringList texts;
    const QtMessageHandler previous;
    WrittenMessages()
        : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&,
                                             const QString& text) { texts.append(text); })) {
        texts.clear();
    }
    ~WrittenMessages() { qInstallMessageHandler(previous); }
};

}  // namespace

// Anyone may ask for a WebSocket the display refuses, as often as they like: the refusals
// write nothing.
TEST(PassengerServer, RefusesHandshakesWritingNothing) {
    const QByteArray token = passenger::NewToken();
    PassengerServer server({true, freePort(), token});
    const QByteArray host = local(server.port());
    const WrittenMessages written;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(status(exchange(server.port(), liveRequest("/live", host))), 403);
        EXPECT_EQ(status(exchange(server.port(), liveRequest("/?token=" + token, host))), 404);
    }
    EXPECT_EQ(written.texts.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(PassengerServer, TakesAtMost64Pages) {
    PassengerServer server(loopbackFrom(freePort()));
    std::vector<std::unique_ptr<LiveClient>> clients;
    // In groups, so that no connection waits for the system's listen queue to drain.
    while (server.clientCount() < PassengerServer::MaximumClients) {
        // The limit has to be a multiple of 16: pages past it would be refused, and the count
        // would never reach clients.size().
        for (int i = 0; i < 16; ++i)
            clients.push_back(std::make_unique<LiveClient>(server.port()));
        ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == int(clients.size()); }));
    }
    EXPECT_EQ(status(exchange(server.port(), liveRequest("/live", local(server.port())))), 503);
    EXPECT_EQ(server.clientCount(), PassengerServer::MaximumClients);

    clients.pop_back();
    // The server learns of the closed page through events, so the next page must wait until the
    // count has dropped.
    ASSERT_TRUE(RunEventsUntil(
        [&] { return server.clientCount() == PassengerServer::MaximumClients - 1; }));
    LiveClient next(server.port());
    ASSERT_TRUE(RunEventsUntil([&] { return next.messages.size() == 1; }));
}

TEST(PassengerServer, DropsAPageThatStopsReading) {
    PassengerServer server(loopbackFrom(freePort()));
    QTcpSocket stalled;
    // Reads the handshake's answer and then nothing more: what the server sends piles up.
    stalled.setReadBufferSize(1);
    stalled.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(RunEventsUntil([&] { return stalled.state() == QAbstractSocket::ConnectedState; }));
    stalled.write(liveRequest("/live", local(server.port())));
    ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == 1; }));
    // A second page that keeps reading shows that only the stalled one is dropped.
    LiveClient reading(server.port());
    ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == 2; }));

    PassengerState large = sampleState();
    // Each state has to be large, because the system's socket buffers fill before the server's own
    // data starts to pile up.
    large.stop = QString(60000, QChar(u'停'));
    int sent = 0;
    RunEventsUntil([&] {
        // Each check of the condition sends one more state. The count of 2000 only ends the loop
        // when the page is never dropped, and the expectation below then fails.
        server.setState(large);
        return server.clientCount() == 1 || ++sent > 2000;
    });
    EXPECT_EQ(server.clientCount(), 1);
    EXPECT_FALSE(reading.closed);
}

TEST(PassengerServer, TriesTheNextPortWhenTaken) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, freePort()));
    PassengerServer server(loopbackFrom(taken.serverPort()));
    EXPECT_GT(server.port(), taken.serverPort());
    EXPECT_EQ(status(get(server.port(), "/", local(server.port()))), 200);
}

// Connections end and leave room: far more than the limit, one after another, are served.
TEST(PassengerServer, FreesEveryConnectionThatEnds) {
    PassengerServer server(loopbackFrom(freePort()));
    // Each round opens two connections, one plain and one live, so connections that were not freed
    // would use up the limit and show as a failure in a later round.
    for (int i = 0; i < PassengerServer::MaximumConnections + 20; ++i) {
        ASSERT_EQ(status(get(server.port(), "/state", local(server.port()))), 200) << i;
        auto page = std::make_unique<LiveClient>(server.port());
        ASSERT_TRUE(RunEventsUntil([&] { return page->messages.size() == 1; })) << i;
        page.reset();
        ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == 0; })) << i;
    }
}

namespace {

using std::chrono::milliseconds;

// A connection to `port` that has been taken by the server, or refused.
std::unique_ptr<QTcpSocket> connected(quint16 port) {
    // The caller gets the socket in either outcome and has to look at its state.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    RunEventsUntil([&] {
        return socket->state() != QAbstractSocket::ConnectingState &&
               socket->state() != QAbstractSocket::HostLookupState;
    });
    return socket;
}

bool closedByServer(QTcpSocket& socket) {
    return RunEventsUntil([&] {
        socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    });
}

// A connection from `from` (an address of the loopback: all of 127.0.0.0/8 is) to the
// display's loopback address, that sends nothing.
std::unique_ptr<QTcpSocket> silentFrom(const QHostAddress& from, quint16 port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(from);
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

// Lets the connections of `sockets` be taken or refused.
bool settled(const std::vector<std::unique_ptr<QTcpSocket>>& sockets) {
    return RunEventsUntil([&] {
        return std::none_of(sockets.begin(), sockets.end(), [](const auto& socket) {
            return socket->state() == QAbstractSocket::ConnectingState ||
                   socket->state() == QAbstractSocket::HostLookupState;
        });
    });
}

qsizetype countIn(const std::vector<std::unique_ptr<QTcpSocket>>& sockets,
                  QAbstractSocket::SocketState state) {
    return std::count_if(sockets.begin(), sockets.end(),
                         [&](const auto& socket) { return socket->state() == state; });
}

}  // namespace

// One machine that opens far more connections than its share and sends nothing keeps only its
// newest ones open, and its own requests still get in.
TEST(PassengerServer, KeepsTheNewestSilentConnectionsOfOneAddress) {
    PassengerServer server(loopbackFrom(freePort()));
    const QHostAddress from(QHostAddress::LocalHost);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    // In groups, so that no connection waits for the system's listen queue to drain.
    while (int(silent.size()) < PassengerServer::MaximumConnections) {
        for (int i = 0; i < 16; ++i)
            silent.push_back(silentFrom(from, server.port()));
        ASSERT_TRUE(settled(silent));
    }
    const qsizetype kept = PassengerServer::MaximumWaitingPerAddress;
    ASSERT_TRUE(RunEventsUntil([&] {
        return countIn(silent, QAbstractSocket::UnconnectedState) ==
               qsizetype(silent.size()) - kept;
    }));
    for (qsizetype i = 0; i < qsizetype(silent.size()); ++i)
        EXPECT_EQ(silent[i]->state() == QAbstractSocket::ConnectedState,
                  i >= qsizetype(silent.size()) - kept)
            << i;
    EXPECT_EQ(status(get(server.port(), "/state", local(server.port()))), 200);
}

// Another machine holds 200 silent connections, opening a new one as soon as one is closed:
// a page still opens, and its requests are answered, without waiting for any time limit.
TEST(PassengerServer, SilentConnectionsOfOneAddressKeepNoPageOfAnotherOut) {
    const QByteArray token = passenger::NewToken();
    PassengerServer server({true, freePort(), token});
    const quint16 port = server.port();
    const QHostAddress other(QStringLiteral("127.0.0.2"));
    std::vector<std::unique_ptr<QTcpSocket>> held;
    int opened = 0;
    int reopened = 0;
    // In groups, each taken once before the next, so that no connection waits for the
    // system's listen queue to drain.
    while (held.size() < 200) {
        for (int i = 0; i < 20; ++i) {
            held.push_back(silentFrom(other, port));
            QTcpSocket* socket = held.back().get();
            const auto reopen = [socket, other, port, &reopened] {
                if (socket->state() != QAbstractSocket::UnconnectedState)
                    return;
                ++reopened;
                socket->bind(other);
                socket->connectToHost(QHostAddress::LocalHost, port);
            };
            QObject::connect(socket, &QTcpSocket::connected, [&opened] { ++opened; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, reopen,
                             Qt::QueuedConnection);
            QObject::connect(socket, &QTcpSocket::errorOccurred, socket, reopen,
                             Qt::QueuedConnection);
        }
        ASSERT_TRUE(RunEventsUntil([&] { return opened >= int(held.size()); }));
    }
    LiveClient page(port, QStringLiteral("?token=") + QString::fromLatin1(token));
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));
    EXPECT_EQ(status(get(port, "/state?token=" + token, local(port))), 200);
    EXPECT_GT(reopened, 0);
    EXPECT_FALSE(page.closed);
}

// With every connection taken, the one that has waited longest without a complete request goes
// first; a connection kept open after its answer stays while there are such.
TEST(PassengerServer, WhenFullTheOldestSilentConnectionGoesFirst) {
    PassengerServer server(loopbackFrom(freePort()));
    const quint16 port = server.port();
    const std::unique_ptr<QTcpSocket> kept = connected(port);
    const QByteArray request = "GET /state HTTP/1.1\r\nHost: " + local(port) + "\r\n\r\n";
    const auto answered = [&] {
        QByteArray answer;
        kept->write(request);
        return RunEventsUntil([&] {
            answer += kept->readAll();
            return answer.endsWith("}");
        });
    };
    ASSERT_TRUE(answered());

    // From several addresses, none beyond its share: 128 with the one kept open.
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int address = 2; int(silent.size()) < PassengerServer::MaximumConnections; ++address) {
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(address));
        for (int i = 0; i < PassengerServer::MaximumWaitingPerAddress; ++i)
            silent.push_back(silentFrom(from, port));
        ASSERT_TRUE(settled(silent));
    }
    EXPECT_TRUE(closedByServer(*silent[0]));
    LiveClient page(port);
    ASSERT_TRUE(RunEventsUntil([&] { return page.messages.size() == 1; }));
    EXPECT_TRUE(closedByServer(*silent[1]));
    EXPECT_EQ(countIn(silent, QAbstractSocket::ConnectedState), qsizetype(silent.size()) - 2);
    EXPECT_EQ(kept->state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(answered());
}

TEST(PassengerServer, ClosesAConnectionWithoutACompleteRequestInTime) {
    PassengerServer server(loopbackFrom(freePort()), IdleLimits{milliseconds(100), {}});
    const QByteArray host = local(server.port());
    struct Case {
        const char* name;
        QByteArray sent;
    };
    const std::vector<Case> cases = {
        {"nothing sent", {}},
        {"a request left unfinished", "GET /state HTTP/1.1\r\nHost: " + host + "\r\n"},
        {"nothing more after an answer, the connection kept open",
         "GET /state HTTP/1.1\r\nHost: " + host + "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QTcpSocket> socket = connected(server.port());
        ASSERT_EQ(socket->state(), QAbstractSocket::ConnectedState);
        socket->write(c.sent);
        QByteArray answer;
        EXPECT_TRUE(RunEventsUntil([&] {
            answer += socket->readAll();
            return socket->state() == QAbstractSocket::UnconnectedState;
        }));
        // Only the last case ends in a blank line and is a complete request, so it alone gets an
        // answer before the connection closes.
        EXPECT_EQ(answer.isEmpty(), !c.sent.endsWith("\r\n\r\n"));
    }
}

TEST(PassengerServer, EveryCompleteRequestGivesTheConnectionItsTimeAgain) {
    PassengerServer server(loopbackFrom(freePort()), IdleLimits{milliseconds(300), {}});
    const std::unique_ptr<QTcpSocket> socket = connected(server.port());
    // Eight requests 50 ms apart: together longer than the limit, each well within it.
    for (int i = 0; i < 8; ++i) {
        // Events keep running during the pause, so the server's idle timer can fire between
        // requests.
        QDeadlineTimer pause(50);
        RunEventsUntil([&] { return pause.hasExpired(); });
        socket->write("GET /state HTTP/1.1\r\nHost: " + local(server.port()) + "\r\n\r\n");
        QByteArray answer;
        ASSERT_TRUE(RunEventsUntil([&] {
            answer += socket->readAll();
            // The state is a JSON object, so a closing brace at the end marks the whole body; a
            // closed socket ends the wait early and fails the assertion below.
            return answer.endsWith("}") || socket->state() != QAbstractSocket::ConnectedState;
        })) << i;
        ASSERT_EQ(socket->state(), QAbstractSocket::ConnectedState) << i;
        EXPECT_EQ(status(answer), 200);
    }
}

// Silent connections cannot keep the display from everyone else.
TEST(PassengerServer, SilentConnectionsLeaveRoomInTime) {
    PassengerServer server(loopbackFrom(freePort()), IdleLimits{milliseconds(200), {}});
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    // In groups, so that no connection waits for the system's listen queue to drain.
    while (int(silent.size()) < PassengerServer::MaximumConnections) {
        for (int i = 0; i < 16; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost, server.port());
        }
        ASSERT_TRUE(RunEventsUntil([&] {
            // Unlike TakesABoundedNumberOfConnections, this accepts sockets that are already
            // closed, because the 200 ms can run out for early ones while later groups still
            // connect.
            return std::none_of(silent.begin(), silent.end(), [](const auto& socket) {
                return socket->state() == QAbstractSocket::ConnectingState;
            });
        }));
    }
    for (const std::unique_ptr<QTcpSocket>& socket : silent)
        EXPECT_TRUE(closedByServer(*socket));
    EXPECT_EQ(status(get(server.port(), "/state", local(server.port()))), 200);
}

TEST(PassengerServer, DropsAPageThatAnswersNoPing) {
    PassengerServer server(loopbackFrom(freePort()),
                           IdleLimits{milliseconds(100), milliseconds(400)});
    QElapsedTimer served;
    // Started before the connection, so the time measured cannot be shorter than the page's life.
    served.start();
    // A WebSocket handshake and then nothing, not even a pong.
    const std::unique_ptr<QTcpSocket> silent = connected(server.port());
    silent->write(liveRequest("/live", local(server.port())));
    LiveClient answering(server.port());
    ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == 2; }));

    ASSERT_TRUE(RunEventsUntil([&] { return server.clientCount() == 1; }));
    // The count alone does not tell which page was dropped.
    EXPECT_TRUE(closedByServer(*silent));
    // Not at the limit of a request, but once a ping went unanswered.
    EXPECT_GE(served.elapsed(), 200);
    // The page that answers stays, past the limit of a request too, and gets every state.
    EXPECT_FALSE(answering.closed);
    // The first message came on connecting, so this state is the second; pings are not counted as
    // messages.
    server.setState(sampleState());
    ASSERT_TRUE(RunEventsUntil([&] { return answering.messages.size() == 2; }));
    EXPECT_EQ(answering.messages.back(), passenger::StateJson(sampleState()));
}

namespace {

// A page that sends the stop button's press, from the page's own origin or from `origin`.
struct PressingPage {
    QWebSocket socket;
    bool open = false;
    bool closed = false;

    PressingPage(quint16 port, const QString& origin) : socket(origin) {
        QObject::connect(&socket, &QWebSocket::connected, [this] { open = true; });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { closed = true; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        RunEventsUntil([this] { return open || closed; });
    }
    void press() {
        socket.sendTextMessage(QStringLiteral(R"({"stopRequest":true})"));
        socket.flush();
    }
};

}  // namespace

// A page's press is taken while the display offers the button, once per page until the lamp is
// out again; a page of another site never gets so far as to send one.
TEST(PassengerServer, TakesAStopRequestOncePerPagePerStop) {
    PassengerServer server(loopbackFrom(freePort()));
    int taken = 0;
    QObject::connect(&server, &PassengerServer::stopRequested, [&] { ++taken; });
    const QString own = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    PressingPage first(server.port(), own);
    PressingPage second(server.port(), own);
    ASSERT_TRUE(first.open && second.open);
    // Lets every message sent so far arrive, to show that none was taken.
    const auto settle = [] { RunEventsUntil([] { return false; }, 100); };

    first.press();
    settle();
    EXPECT_EQ(taken, 0) << "the button is not offered";

    PassengerState offered = sampleState();
    offered.stopButton = true;
    server.setState(offered);
    first.press();
    ASSERT_TRUE(RunEventsUntil([&] { return taken == 1; }));
    first.press();
    second.socket.sendTextMessage(QStringLiteral(R"({"stopRequest":false})"));
    settle();
    EXPECT_EQ(taken, 1);
    second.press();
    ASSERT_TRUE(RunEventsUntil([&] { return taken == 2; }));

    // The lamp lit, each page has had its press; once it is out, each may press again.
    offered.stopRequested = true;
    server.setState(offered);
    first.press();
    settle();
    EXPECT_EQ(taken, 2);
    offered.stopRequested = false;
    server.setState(offered);
    first.press();
    ASSERT_TRUE(RunEventsUntil([&] { return taken == 3; }));

    PressingPage foreign(server.port(), QStringLiteral("http://rebound.example"));
    EXPECT_FALSE(foreign.open);
    EXPECT_TRUE(foreign.closed);
    EXPECT_EQ(server.clientCount(), 2);
}
