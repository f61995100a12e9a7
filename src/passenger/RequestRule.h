#pragma once

#include <QByteArray>
#include <QStringList>
#include <QUrl>

// Which requests the passenger display answers, and how. Everything arrives from the network,
// so this decides from the request's own bytes alone and lets nothing else through.
namespace passenger {

// The most of a request the server holds before it reads it: the request line and the headers
// that Judge is given come within it.
inline constexpr qint64 RequestBytesLimit = 16 * 1024;

// What is served: the page, its state as JSON, and the live updates over a WebSocket.
enum class Resource { None, Page, State, Live };

struct RequestFacts {
    // "GET", "POST", … as the request names it.
    QByteArray method;
    // The request target: path and query, as sent.
    QUrl target;
    // The Host header; an Origin header when the request has one (browsers send it with
    // every WebSocket and every script's request).
    QByteArray host;
    QByteArray origin;
    bool webSocket = false;
};

struct Access {
    // Every "host:port" the display is served at, in lower case ("127.0.0.1:7140").
    QStringList hosts;
    // The token every request must carry as "?token=…"; empty when served on the loopback only.
    QByteArray token;
};

struct Verdict {
    // The HTTP status: 200, or 400 for a Host not served, 403 for a missing or wrong token or
    // an Origin of another site, 404 for anything that is not served.
    int status = 404;
    Resource resource = Resource::None;
    bool operator==(const Verdict&) const = default;
};

// The answer to one request: the Host (and an Origin, when sent) must be an address served,
// then the token must match, then only GET /, GET /state and the WebSocket at /live are served.
Verdict Judge(const RequestFacts& request, const Access& access);

// The path of the live updates.
inline constexpr char LivePath[] = "/live";

}  // namespace passenger
