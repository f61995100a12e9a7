// The passenger display's answer to a request: the request line's target and the Host and
// Origin headers come from anyone on the network; how far a request's bytes have come, read in
// pieces as they arrive; and what a page sends on its WebSocket.
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrlQuery>
#include <algorithm>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "passenger/PageMessage.h"
#include "passenger/RequestRule.h"

namespace {

bool sameProgress(const passenger::RequestProgress& a, const passenger::RequestProgress& b) {
    return a.size() == b.size() && a.lineEnded() == b.lineEnded() &&
           a.headerEnded() == b.headerEnded() && a.tooLongStatus() == b.tooLongStatus();
}

// The whole input as a request's bytes: in one piece, byte by byte and in pieces as long as
// its first byte says, it comes as far.
void checkProgress(const QByteArray& bytes) {
    passenger::RequestProgress whole;
    whole.add(bytes);
    passenger::RequestProgress bytewise;
    for (const char byte : bytes)
        bytewise.add(QByteArrayView(&byte, 1));
    passenger::RequestProgress pieces;
    const qsizetype piece = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.add(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    FUZZ_CHECK(whole.size() == bytes.size());
    FUZZ_CHECK(sameProgress(whole, bytewise) && sameProgress(whole, pieces));
    FUZZ_CHECK(!whole.headerEnded() || whole.lineEnded());
    const int status = whole.tooLongStatus();
    FUZZ_CHECK(status == 413 || status == 414 || status == 431);
    FUZZ_CHECK(passenger::TooLongAnswer(status).startsWith("HTTP/1.1 " +
                                                           QByteArray::number(status) + ' '));
}

// The whole input as a page's message: only a JSON object whose "stopRequest" is true is the
// stop button's press, and it reads the same written again compact.
void checkPageMessage(const QByteArray& bytes) {
    const passenger::PageMessage message = passenger::ReadPageMessage(bytes);
    if (message != passenger::PageMessage::StopRequest)
        return;
    FUZZ_CHECK(bytes.size() <= passenger::PageMessageLimit);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    FUZZ_CHECK(document.isObject() &&
               document.object().value(QStringLiteral("stopRequest")) == QJsonValue(true));
    const QByteArray compact = document.toJson(QJsonDocument::Compact);
    FUZZ_CHECK(compact.size() > passenger::PageMessageLimit ||
               passenger::ReadPageMessage(compact) == message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkProgress(FuzzBytes(data, size));
    checkPageMessage(FuzzBytes(data, size));
    // Lines: method, target, Host, Origin, then "ws" for a WebSocket handshake and "token" for
    // a display open to the network.
    const QList<QByteArray> lines = FuzzBytes(data, size).split('\n');
    const auto line = [&](int index) { return index < lines.size() ? lines[index] : QByteArray(); };
    const passenger::RequestFacts request{line(0), QUrl::fromEncoded(line(1)), line(2), line(3),
                                          line(4) == "ws"};
    const QByteArray token = "00112233445566778899aabbccddeeff";
    const passenger::Access access{{QStringLiteral("127.0.0.1:7140"), QStringLiteral("[::1]:7140")},
                                   line(5) == "token" ? token : QByteArray()};

    const passenger::Verdict verdict = passenger::Judge(request, access);
    FUZZ_CHECK(verdict.status == 200 || verdict.status == 400 || verdict.status == 403 ||
               verdict.status == 404);
    FUZZ_CHECK((verdict.status == 200) == (verdict.resource != passenger::Resource::None));
    if (verdict.status != 200)
        return 0;
    // Whatever is served went to a served host, with GET, at one of the three places, with the
    // token when one is asked for.
    FUZZ_CHECK(access.hosts.contains(QString::fromLatin1(request.host).toLower()));
    FUZZ_CHECK(request.method == "GET");
    FUZZ_CHECK((verdict.resource == passenger::Resource::Live) == request.webSocket);
    const QString path = request.target.path();
    FUZZ_CHECK(path == QLatin1String("/") || path == QLatin1String("/state") ||
               path == QLatin1String("/live"));
    FUZZ_CHECK(access.token.isEmpty() ||
               QUrlQuery(request.target).queryItemValue(QStringLiteral("token")) ==
                   QLatin1String(token));
    return 0;
}
