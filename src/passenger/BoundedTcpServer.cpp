/*
 * Accepts sockets up to a limit and gives each a bounded read buffer and a single-shot timer that
 * aborts it on expiry. The timer is a named child of its socket, so it is found again through the
 * socket and dies with it; heard restarts it and handedOver deletes it.
 */
#include "passenger/BoundedTcpServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace passenger {
namespace {

// The time a socket has left to send a complete request, a child of the socket.
constexpr char RequestTimerName[] = "passenger request time";

QTimer* requestTimer(QTcpSocket* socket) {
    return socket->findChild<QTimer*>(QLatin1String(RequestTimerName), Qt::FindDirectChildrenOnly);
}

}  // namespace

BoundedTcpServer::BoundedTcpServer(int connections, qint64 readBufferBytes,
                                   std::chrono::milliseconds requestTime, QObject* parent)
    : QTcpServer(parent),
      m_connections(connections),
      m_readBufferBytes(readBufferBytes),
      m_requestTime(requestTime) {}

void BoundedTcpServer::heard(QTcpSocket* socket) {
    // After handedOver there is no timer left, and the call does nothing.
    if (QTimer* timer = requestTimer(socket))
        timer->start();
}

void BoundedTcpServer::handedOver(QTcpSocket* socket) {
    delete requestTimer(socket);
}

void BoundedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Sockets deleted since the last connection have turned null; without this sweep they would
    // still count against the limit.
    m_open.removeAll(nullptr);
    if (m_open.size() >= m_connections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_open.append(socket);
    socket->setReadBufferSize(m_readBufferBytes);
    auto* timer = new QTimer(socket);
    timer->setObjectName(QLatin1String(RequestTimerName));
    timer->setSingleShot(true);
    timer->setInterval(m_requestTime);
    // The server's own handler of the socket's end deletes it.
    connect(timer, &QTimer::timeout, socket, &QTcpSocket::abort);
    timer->start();
    addPendingConnection(socket);
}

}  // namespace passenger
