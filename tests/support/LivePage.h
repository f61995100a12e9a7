#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>
#include <functional>
#include <vector>

// Lets the event loop run until `done` holds, for at most `milliseconds` on a busy machine.
inline bool RunEventsUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A page of the passenger display as its script opens the live updates: every message kept.
struct LivePage {
    QWebSocket socket;
    std::vector<QByteArray> messages;
    bool closed = false;

    explicit LivePage(const QUrl& address) {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { messages.push_back(text.toUtf8()); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        // A refused handshake ends in an error without a connection.
        QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { closed = true; });
        socket.open(address);
    }
};
