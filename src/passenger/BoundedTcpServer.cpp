#include "passenger/BoundedTcpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <tuple>

namespace passenger {
namespace {

// The time a socket has left to send a complete request, a child of the socket.
constexpr char RequestTimerName[] = "passenger request time";

QTimer* requestTimer(QTcpSocket* socket) {
    return socket->findChild<QTimer*>(QLatin1String(RequestTimerName), Qt::FindDirectChildrenOnly);
}

// The machine a connection comes from: an IPv4 client of a server listening on both protocols
// is the same machine as when it reaches an IPv4 one.
QHostAddress machineOf(const QTcpSocket& socket) {
    QHostAddress address = socket.peerAddress();
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4)
        return QHostAddress(ipv4);
    address.setScopeId(QString());
    return address;
}

}  // namespace

BoundedTcpServer::BoundedTcpServer(const ConnectionLimits& limits, QObject* parent)
    : QTcpServer(parent), m_limits(limits) {
    // The system's queue holds the connections that arrive while silent ones are being
    // replaced, so that a page's is taken in turn rather than dropped and tried again later.
    setListenBacklogSize(2 * limits.connections);
}

void BoundedTcpServer::heard(QTcpSocket* socket) {
    if (Connection* connection = find(socket)) {
        connection->heard = true;
        connection->waitingSince = ++m_events;
        connection->request = {};
    }
    if (QTimer* timer = requestTimer(socket))
        timer->start();
}

void BoundedTcpServer::handedOver(QTcpSocket* socket) {
    if (Connection* connection = find(socket))
        connection->live = true;
    delete requestTimer(socket);
}

void BoundedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    std::erase_if(m_open, [](const Connection& connection) {
        return !connection.socket ||
               connection.socket->state() == QAbstractSocket::UnconnectedState;
    });
    const QHostAddress peer = machineOf(*socket);
    const auto waitingOfPeer =
        std::count_if(m_open.begin(), m_open.end(),
                      [&](const Connection& c) { return !c.live && c.peer == peer; });
    if (waitingOfPeer >= m_limits.waitingPerAddress)
        close(firstToGo(&peer));
    else if (int(m_open.size()) >= m_limits.connections)
        close(firstToGo(nullptr));
    if (int(m_open.size()) >= m_limits.connections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_open.push_back({socket, peer, ++m_events});
    socket->setReadBufferSize(m_limits.readBufferBytes);
    auto* timer = new QTimer(socket);
    timer->setObjectName(QLatin1String(RequestTimerName));
    timer->setSingleShot(true);
    timer->setInterval(m_limits.requestTime);
    // The server's own handler of the socket's end deletes it.
    connect(timer, &QTimer::timeout, socket, &QTcpSocket::abort);
    timer->start();
    // Before the HTTP server's own, which it connects once the socket is pending.
    connect(socket, &QIODevice::readyRead, this, [this, socket] { arrived(socket); });
    addPendingConnection(socket);
}

BoundedTcpServer::Connection* BoundedTcpServer::find(QTcpSocket* socket) {
    const auto found = std::find_if(m_open.begin(), m_open.end(),
                                    [&](const Connection& c) { return c.socket == socket; });
    return found == m_open.end() ? nullptr : &*found;
}

QTcpSocket* BoundedTcpServer::firstToGo(const QHostAddress* peer) const {
    const Connection* first = nullptr;
    for (const Connection& connection : m_open) {
        if (connection.live || (peer && connection.peer != *peer))
            continue;
        if (!first || std::tie(connection.heard, connection.waitingSince) <
                          std::tie(first->heard, first->waitingSince))
            first = &connection;
    }
    return first ? first->socket.data() : nullptr;
}

void BoundedTcpServer::close(QTcpSocket* socket) {
    if (!socket)
        return;
    std::erase_if(m_open, [&](const Connection& c) { return c.socket == socket; });
    // The server's own handler of the socket's end deletes it.
    socket->abort();
}

void BoundedTcpServer::arrived(QTcpSocket* socket) {
    Connection* connection = find(socket);
    if (!connection)
        return;
    // The HTTP server has read all that came before, within the request's transaction, which
    // holds it in the socket's buffer until the request is complete: what is left to read is
    // new.
    connection->request.add(socket->peek(socket->bytesAvailable()));
    if (connection->request.size() < m_limits.readBufferBytes)
        return;
    // The buffer is full, and the HTTP server would wait for the rest until the time ends.
    // It reads no more; the rest is dropped until the client closes, so that it reads the
    // answer rather than a reset, or until the time ends.
    disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
    connect(socket, &QIODevice::readyRead, socket, [socket] { socket->readAll(); });
    socket->write(TooLongAnswer(connection->request.tooLongStatus()));
}

}  // namespace passenger
