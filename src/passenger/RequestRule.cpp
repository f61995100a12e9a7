/*
 * Decides which status and resource a request gets, and follows how far an incoming request has
 * come. Judge checks who is asking before what is asked for, so a request without the right token
 * gets 403 whether or not its path exists. RequestProgress keeps its place between calls and must
 * be given the bytes in order; its flags choose the status that TooLongAnswer turns into a
 * response.
 */
#include "passenger/RequestRule.h"

#include <QUrlQuery>

namespace passenger {
namespace {

bool hostServed(const QByteArray& host, const Access& access) {
    if (host.isEmpty())
        return false;
    // The served hosts are listed in lower case, so "LOCALHOST:7140" is lowered before it is
    // looked up.
    return access.hosts.contains(QString::fromLatin1(host).toLower());
}

// "http://host:port" of a served host; anything else (another site, "null") is refused.
bool originServed(const QByteArray& origin, const Access& access) {
    constexpr char scheme[] = "http://";
    if (!origin.startsWith(scheme))
        return false;
    return hostServed(origin.mid(sizeof scheme - 1), access);
}

// Compares every byte, so that the time taken tells nothing of how much of a guess was right.
bool sameToken(const QByteArray& given, const QByteArray& token) {
    // Equal lengths let the loop index both arrays with one counter.
    if (given.size() != token.size())
        return false;
    unsigned difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

bool tokenPresented(const QUrl& target, const QByteArray& token) {
    if (token.isEmpty())
        return true;
    const QStringList given = QUrlQuery(target).allQueryItemValues(QStringLiteral("token"));
    // Exactly one token must be given: "?token=a&token=b" is refused even when one of the two is
    // right.
    return given.size() == 1 && sameToken(given.front().toLatin1(), token);
}

Resource resourceAt(const RequestFacts& request) {
    if (request.method != "GET")
        return Resource::None;
    const QString path = request.target.path(QUrl::FullyEncoded);
    // The two kinds do not mix: a WebSocket at "/" and a plain GET of the live path both end as
    // None, thus 404.
    if (request.webSocket)
        return path == QLatin1String(LivePath) ? Resource::Live : Resource::None;
    if (path == QLatin1String("/"))
        return Resource::Page;
    if (path == QLatin1String("/state"))
        return Resource::State;
    return Resource::None;
}

}  // namespace

Verdict Judge(const RequestFacts& request, const Access& access) {
    if (!request.target.isValid() || !hostServed(request.host, access))
        return {400, Resource::None};
    // An empty Origin passes, since browsers send none when a user simply opens the page.
    if ((!request.origin.isEmpty() && !originServed(request.origin, access)) ||
        !tokenPresented(request.target, access.token)) {
        return {403, Resource::None};
    }
    const Resource resource = resourceAt(request);
    if (resource == Resource::None)
        return {404, Resource::None};
    return {200, resource};
}

void RequestProgress::add(QByteArrayView bytes) {
    // Counted before the loop, which returns early once the header has ended, so that body bytes
    // count too.
    m_size += bytes.size();
    for (const char byte : bytes) {
        if (m_headerEnded)
            return;
        if (!m_lineEnded) {
            if (byte == '\n' && m_lineStarted) {
                m_lineEnded = true;
                m_atLineStart = true;
            } else if (!m_lineStarted) {
                // Blank characters before the request line do not start it, so a leading LF does
                // not end it either.
                m_lineStarted =
                    !(byte == '\v' || byte == '\n' || byte == '\r' || byte == ' ' || byte == '\t');
            }
            continue;
        }
        // The header ends at an empty line: LF or CRLF right after a line's end.
        if (byte == '\n') {
            m_headerEnded = m_atLineStart || m_blankLineCr;
            m_atLineStart = true;
            m_blankLineCr = false;
        } else {
            // Read before m_atLineStart is cleared below. In "Host: a\r\n" the CR is not at a
            // line's start, so the LF merely begins a new line; in a following "\r\n" it is, and
            // the LF ends the header.
            m_blankLineCr = byte == '\r' && m_atLineStart;
            m_atLineStart = false;
        }
    }
}

int RequestProgress::tooLongStatus() const {
    if (!m_lineEnded)
        return 414;
    return m_headerEnded ? 413 : 431;
}

QByteArray TooLongAnswer(int status) {
    const char* reason = status == 414   ? "URI Too Long"
                         : status == 431 ? "Request Header Fields Too Large"
                                         : "Content Too Large";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace passenger
