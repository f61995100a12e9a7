#include "passenger/PassengerServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>

#include "passenger/BoundedTcpServer.h"
#include "passenger/PageMessage.h"
#include "passenger/PassengerPage.h"

namespace passenger {
namespace {

// The scope of an IPv6 address, as in fe80::1%eth0, is left out, and brackets keep its colons
// apart from the port's: ::1 gives [::1].
QString hostText(const QHostAddress& address) {
    QHostAddress bare = address;
    bare.setScopeId(QString());
    return bare.protocol() == QAbstractSocket::IPv6Protocol
               ? QLatin1Char('[') + bare.toString() + QLatin1Char(']')
               : bare.toString();
}

// The address shown to a phone: the machine's first IPv4 address on a network, else the
// loopback.
QHostAddress shownAddress(const QList<QHostAddress>& machine) {
    for (const QHostAddress& address : machine) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

// Every "host:port" served: the loopback's and those of the machine's addresses.
QStringList servedHosts(const QList<QHostAddress>& machine, quint16 port) {
    const QList<QHostAddress> addresses =
        QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost),
                            QHostAddress(QHostAddress::LocalHostIPv6)} +
        machine;
    const QString suffix = QLatin1Char(':') + QString::number(port);
    QStringList hosts{QStringLiteral("localhost") + suffix};
    for (const QHostAddress& address : addresses)
        hosts.append(hostText(address).toLower() + suffix);
    hosts.removeDuplicates();
    return hosts;
}

// Qt's HTTP server writes a warning for every WebSocket handshake it is told to refuse, so
// anyone on the network could fill the program's error output. The display answers each with
// its status and has nothing to add: the server's warnings are off from the first display
// served on. The filters before this one keep their say over every category.
void silenceRefusedHandshakes() {
    static QLoggingCategory::CategoryFilter others = nullptr;
    static const bool installed = [] {
        others = QLoggingCategory::installFilter([](QLoggingCategory* category) {
            if (others)
                others(category);
            if (qstrcmp(category->categoryName(), "qt.httpserver") == 0)
                category->setEnabled(QtWarningMsg, false);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

bool isWebSocket(const QHttpServerRequest& request) {
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

QByteArray methodName(QHttpServerRequest::Method method) {
    return method == QHttpServerRequest::Method::Get ? QByteArrayLiteral("GET")
                                                     : QByteArrayLiteral("OTHER");
}

}  // namespace

PassengerServer::PassengerServer(const ServeChoice& choice, const IdleLimits& limits,
                                 const MachineAddresses& addresses, QObject* parent)
    : QAbstractHttpServer(parent),
      m_network(choice.network),
      m_readAddresses(addresses.read ? addresses.read : &QNetworkInterface::allAddresses),
      m_shownAddress(QHostAddress::LocalHost),
      m_stateJson(StateJson({})) {
    silenceRefusedHandshakes();
    const QHostAddress listened =
        choice.network ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    for (int offset = 0; offset < ServeChoice::PortsTried && m_port == 0; ++offset) {
        const int port = choice.port + offset;
        if (port > 65535)
            break;
        auto* server = new BoundedTcpServer(
            {MaximumConnections, MaximumWaitingPerAddress, ReadBufferBytes, limits.request}, this);
        if (!server->listen(listened, static_cast<quint16>(port))) {
            delete server;
            continue;
        }
        bind(server);
        m_listener = server;
        m_port = server->serverPort();
    }
    m_access.hosts = servedHosts({}, m_port);
    // Open to the network, it never serves without a token.
    if (choice.network) {
        m_access.token = choice.token.isEmpty() ? NewToken() : choice.token;
        lookAtAddresses();
        m_addressLooks.setInterval(addresses.lookEvery);
        connect(&m_addressLooks, &QTimer::timeout, this, &PassengerServer::lookAtAddresses);
        m_addressLooks.start();
    }
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &PassengerServer::acceptWebSockets);
    m_pings.setInterval(limits.live / 2);
    connect(&m_pings, &QTimer::timeout, this, &PassengerServer::pingClients);
    m_pings.start();
}

PassengerServer::~PassengerServer() {
    for (QWebSocket* client : m_clients) {
        // Disconnected first, so that the abort cannot reach drop, which would erase from
        // m_clients during this loop.
        client->disconnect(this);
        client->abort();
    }
}

QString PassengerServer::PageAddress() const {
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(m_shownAddress.toString());
    address.setPort(m_port);
    address.setPath(QStringLiteral("/"));
    if (!m_access.token.isEmpty())
        address.setQuery(QStringLiteral("token=") + QString::fromLatin1(m_access.token));
    return address.toString();
}

void PassengerServer::setState(const PassengerState& state) {
    m_stateJson = StateJson(state);
    m_takesStopRequests = state.stopButton;
    if (!state.stopRequested)
        m_requestedStop.clear();
    // A copy: a client dropped on the way leaves the list.
    const std::vector<QWebSocket*> clients = m_clients;
    for (QWebSocket* client : clients)
        send(client);
}

bool PassengerServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    m_listener->heard(socket);
    lookAtAddresses();
    const Verdict verdict = judged(request);
    // A WebSocket handshake is answered by Qt once this accepts it, and refused by
    // missingHandler otherwise.
    if (isWebSocket(request)) {
        const bool accepted = verdict.resource == Resource::Live && clientCount() < MaximumClients;
        if (accepted)
            m_listener->handedOver(socket);
        return accepted;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    switch (verdict.resource) {
        case Resource::Page:
            responder.write(PageHtml(), {{"Content-Type", "text/html; charset=utf-8"},
                                         {"Content-Security-Policy", PageSecurityPolicy()},
                                         {"Cache-Control", "no-store"},
                                         {"X-Content-Type-Options", "nosniff"},
                                         {"Referrer-Policy", "no-referrer"}});
            return true;
        case Resource::State:
            responder.write(m_stateJson, {{"Content-Type", "application/json"},
                                          {"Cache-Control", "no-store"},
                                          {"X-Content-Type-Options", "nosniff"}});
            return true;
        case Resource::Live:
        case Resource::None:
            break;
    }
    return false;
}

void PassengerServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Judged anew, since handleRequest passes on no verdict, only that it did not answer.
    const Verdict verdict = judged(request);
    // A live request refused while it would be served: the clients are full.
    const int status = verdict.status == 200 ? 503 : verdict.status;
    makeResponder(request, socket).write(static_cast<QHttpServerResponder::StatusCode>(status));
}

void PassengerServer::lookAtAddresses() {
    if (!m_network)
        return;
    const QList<QHostAddress> machine = m_readAddresses();
    m_access.hosts = servedHosts(machine, m_port);
    const QHostAddress shown = shownAddress(machine);
    if (shown != m_shownAddress) {
        m_shownAddress = shown;
        emit addressChanged();
    }
}

Verdict PassengerServer::judged(const QHttpServerRequest& request) const {
    return Judge({methodName(request.method()), request.url(), request.value("host"),
                  request.value("origin"), isWebSocket(request)},
                 m_access);
}

void PassengerServer::acceptWebSockets() {
    while (hasPendingWebSocketConnections()) {
        QWebSocket* client = nextPendingWebSocketConnection().release();
        client->setParent(this);
        // Handshakes accepted together may pass the limit.
        if (clientCount() >= MaximumClients) {
            client->close(QWebSocketProtocol::CloseCodePolicyViolated);
            client->deleteLater();
            continue;
        }
        // Pages send only the stop button's press: a frame or message beyond a few bytes is
        // hostile.
        client->setMaxAllowedIncomingFrameSize(PageMessageLimit);
        client->setMaxAllowedIncomingMessageSize(PageMessageLimit);
        client->setReadBufferSize(ReadBufferBytes);
        connect(client, &QWebSocket::disconnected, this, [this, client] { drop(client); });
        // Whatever a page sends counts as an answer: a pong, which browsers send by themselves,
        // or a frame of its own.
        const auto answered = [this, client] { m_unanswered.remove(client); };
        connect(client, &QWebSocket::pong, this, answered);
        connect(client, &QWebSocket::textFrameReceived, this, answered);
        connect(client, &QWebSocket::binaryFrameReceived, this, answered);
        connect(client, &QWebSocket::textMessageReceived, this,
                [this, client](const QString& message) { heard(client, message); });
        m_clients.push_back(client);
        emit clientCountChanged(clientCount());
        send(client);
    }
}

void PassengerServer::send(QWebSocket* client) {
    // The new message counts too: with 200 KiB still queued, a state of 60 KiB makes 260 KiB, over
    // the 256 KiB limit, and the client is dropped.
    if (client->bytesToWrite() + m_stateJson.size() > MaximumQueuedBytes) {
        drop(client);
        return;
    }
    client->sendTextMessage(QString::fromUtf8(m_stateJson));
}

void PassengerServer::heard(QWebSocket* client, const QString& message) {
    if (!m_takesStopRequests || m_requestedStop.contains(client) ||
        ReadPageMessage(message.toUtf8()) != PageMessage::StopRequest)
        return;
    m_requestedStop.insert(client);
    emit stopRequested();
}

void PassengerServer::drop(QWebSocket* client) {
    const auto found = std::find(m_clients.begin(), m_clients.end(), client);
    if (found == m_clients.end())
        return;
    m_clients.erase(found);
    m_unanswered.remove(client);
    m_requestedStop.remove(client);
    client->disconnect(this);
    client->abort();
    client->deleteLater();
    emit clientCountChanged(clientCount());
}

// A client still marked from the last round is dropped before the rest are marked and pinged. With
// the default 30 seconds the rounds are 15 apart: a client pinged at 15 that stays silent is
// dropped at 30.
void PassengerServer::pingClients() {
    // A copy: the silent ones leave the list.
    const QSet<QWebSocket*> silent = m_unanswered;
    for (QWebSocket* client : silent)
        drop(client);
    for (QWebSocket* client : m_clients) {
        m_unanswered.insert(client);
        client->ping();
    }
}

}  // namespace passenger
