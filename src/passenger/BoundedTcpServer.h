#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <chrono>
#include <vector>

#include "passenger/RequestRule.h"

class QTcpSocket;

namespace passenger {

// How much the connections may take of the server.
struct ConnectionLimits {
    // Connections of any kind at a time.
    int connections = 0;
    // Connections of one address at a time that carry no WebSocket.
    int waitingPerAddress = 0;
    // What each holds unread.
    qint64 readBufferBytes = 0;
    // The time a connection has for a complete request, from its opening or its last request.
    std::chrono::milliseconds requestTime{};
};

// Takes connections within its limits, bounds what each holds unread, and closes one that has
// sent no complete request in time, so that no client can make the server's memory grow or
// hold every connection. A connection beyond its address's share, or beyond the limit of all,
// makes room by closing the one that has waited longest for a request, first among those that
// have sent none: of its own address when that address is beyond its share. A request that
// fills all a connection holds is answered at once with what is too long (414, 431 or 413).
class BoundedTcpServer : public QTcpServer {
  public:
    BoundedTcpServer(const ConnectionLimits& limits, QObject* parent);

    // A complete request arrived on `socket`: its time starts again.
    void heard(QTcpSocket* socket);
    // `socket` now carries a WebSocket, which keeps its own watch.
    void handedOver(QTcpSocket* socket);

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    struct Connection {
        // Guarded, not watched by signals: the handshake of a WebSocket disconnects every
        // signal of its socket.
        QPointer<QTcpSocket> socket;
        QHostAddress peer;
        // When it began to wait for its next request, in the order of the server's events.
        quint64 waitingSince = 0;
        bool heard = false;
        bool live = false;
        // The request on its way, from its first byte.
        RequestProgress request = {};
    };

    Connection* find(QTcpSocket* socket);
    // The connection that goes first to make room, of `peer` alone when it is given; nullptr
    // when every one carries a WebSocket.
    QTcpSocket* firstToGo(const QHostAddress* peer) const;
    void close(QTcpSocket* socket);
    // New bytes have arrived on `socket`, before the HTTP server reads them.
    void arrived(QTcpSocket* socket);

    const ConnectionLimits m_limits;
    std::vector<Connection> m_open;
    quint64 m_events = 0;
};

}  // namespace passenger
