#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

#include "passenger/PassengerState.h"
#include "passenger/RequestRule.h"
#include "passenger/ServeChoice.h"

class QWebSocket;

namespace passenger {

class BoundedTcpServer;

// How long a connection may stay silent before it is closed, so that a machine of the network
// cannot hold every connection by opening them and sending nothing.
struct IdleLimits {
    // For a complete request, from the connection's opening or its last request (also
    // between the requests of a connection kept open).
    std::chrono::milliseconds request{10'000};
    // For a page's live updates: it is pinged every half of this, and closed when it has not
    // answered by the next ping (browsers answer by themselves, also in a tab in the back).
    std::chrono::milliseconds live{30'000};
};

// Where the machine's addresses come from while serving on the network: they are read at each
// request, so that an address gained after serving started (the network came up later) is
// served at once, and looked at on a timer, so that the address shown follows them.
struct MachineAddresses {
    // The machine's addresses now; the system's when empty.
    std::function<QList<QHostAddress>()> read;
    std::chrono::milliseconds lookEvery{5'000};
};

// The web server of the passenger display: the page, its state and the live updates to every
// page open. It listens from construction to destruction. Built into the passenger module
// (passenger/PassengerModule.cpp), the one part of the program that links Qt's network
// libraries.
class PassengerServer : public QAbstractHttpServer {
    Q_OBJECT
  public:
    static constexpr int MaximumClients = 64;
    // Connections of any kind, the clients' included.
    static constexpr int MaximumConnections = 2 * MaximumClients;
    // Connections of one address that carry no page: beyond them, its oldest goes, so that
    // one machine cannot take the connections of all the others.
    static constexpr int MaximumWaitingPerAddress = 16;
    // How much of a request, or of a client's frames, is held before it is read.
    static constexpr qint64 ReadBufferBytes = RequestBytesLimit;
    // A client with more than this still to send has stopped reading: it is dropped.
    static constexpr qint64 MaximumQueuedBytes = 256 * 1024;

    explicit PassengerServer(const ServeChoice& choice, const IdleLimits& limits = {},
                             const MachineAddresses& addresses = {}, QObject* parent = nullptr);
    ~PassengerServer() override;

    // The port listened at, 0 when every port tried was taken.
    quint16 port() const { return m_port; }
    // The address a phone or tablet opens, token included, at the machine's address now.
    QString PageAddress() const;
    const Access& access() const { return m_access; }
    int clientCount() const { return static_cast<int>(m_clients.size()); }

    // Sends the state to every page open, and to every page that opens later. While its
    // `stopButton` holds, a page's {"stopRequest":true} is taken, once per page until a state
    // with the lamp out.
    void setState(const PassengerState& state);

  signals:
    void clientCountChanged(int count);
    // The machine's address that PageAddress names has changed.
    void addressChanged();
    // A page pressed the stop button, and the display takes its press.
    void stopRequested();

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    // Reads the machine's addresses again: the hosts served and the address shown.
    void lookAtAddresses();
    Verdict judged(const QHttpServerRequest& request) const;
    void acceptWebSockets();
    void send(QWebSocket* client);
    void drop(QWebSocket* client);
    void heard(QWebSocket* client, const QString& message);
    void pingClients();

    Access m_access;
    BoundedTcpServer* m_listener = nullptr;
    const bool m_network;
    std::function<QList<QHostAddress>()> m_readAddresses;
    QTimer m_addressLooks;
    QHostAddress m_shownAddress;
    quint16 m_port = 0;
    QByteArray m_stateJson;
    bool m_takesStopRequests = false;
    // The pages whose press was taken since the lamp was last out.
    QSet<QWebSocket*> m_requestedStop;
    std::vector<QWebSocket*> m_clients;
    // The clients pinged that have not answered yet.
    QSet<QWebSocket*> m_unanswered;
    QTimer m_pings;
};

}  // namespace passenger
