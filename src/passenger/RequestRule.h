#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// How far a request has come, from its bytes as they arrive in pieces of any size: whether its
// request line and its header have ended, as the HTTP server reads them (lines end in LF or
// CRLF, blank lines before the request line are skipped). When a request fills all that a
// connection holds, what it lacks names the answer.
class RequestProgress {
  public:
    void add(QByteArrayView bytes);
    qint64 size() const { return m_size; }
    bool lineEnded() const { return m_lineEnded; }
    bool headerEnded() const { return m_headerEnded; }
    // For a request too long to hold: 414 while its request line goes on, 431 while its header
    // does, else 413 for its body.
    int tooLongStatus() const;

  private:
    qint64 m_size = 0;
    bool m_lineStarted = false;
    bool m_lineEnded = false;
    bool m_headerEnded = false;
    // In the header: at the start of a line, or after a CR there.
    bool m_atLineStart = false;
    bool m_blankLineCr = false;
};

// The whole answer to a request too long to hold, `status` of tooLongStatus: the connection
// closes after it.
QByteArray TooLongAnswer(int status);

}  // namespace passenger
