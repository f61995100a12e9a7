#pragma once

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <chrono>

class QTcpSocket;

namespace passenger {

// Takes at most `connections` connections at a time, bounds what each holds unread, and
// closes one that has sent no complete request within `requestTime` of its opening or of its
// last request, so that no client can make the server's memory grow or hold every connection.
class BoundedTcpServer : public QTcpServer {
  public:
    BoundedTcpServer(int connections, qint64 readBufferBytes, std::chrono::milliseconds requestTime,
                     QObject* parent);

    // A complete request arrived on `socket`: its time starts again.
    void heard(QTcpSocket* socket);
    // `socket` now carries a WebSocket, which keeps its own watch.
    void handedOver(QTcpSocket* socket);

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    const int m_connections;
    const qint64 m_readBufferBytes;
    const std::chrono::milliseconds m_requestTime;
    // Guarded pointers, not signals: the handshake of a WebSocket disconnects every signal of
    // its socket.
    QList<QPointer<QTcpSocket>> m_open;
};

}  // namespace passenger
