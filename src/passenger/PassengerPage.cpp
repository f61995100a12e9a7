#include "passenger/PassengerPage.h"

#include <QCryptographicHash>
#include <QFile>

namespace passenger {
namespace {

QByteArray resource(const char* name) {
    QFile file(QStringLiteral(":/passenger/") + QLatin1String(name));
    // A resource of the program itself: it is there, or the build is broken.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The passenger display's %s is not built in", name);
    return file.readAll();
}

QByteArray hashSource(const QByteArray& text) {
    // The policy wants the Base64 digest in single quotes.
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

struct BuiltPage {
    QByteArray html;
    QByteArray styleHash;
    QByteArray scriptHash;
};

// Built on the first call and then kept, so PageHtml can return a reference.
const BuiltPage& builtPage() {
    static const BuiltPage page = [] {
        const QByteArray style = resource("page.css");
        const QByteArray script = resource("page.js");
        QByteArray html = resource("page.html");
        // The hashes cover only the text put in here, so page.html must have nothing, not even a
        // line break, between a mark and the tags around it.
        html.replace("@STYLE@", style).replace("@SCRIPT@", script);
        return BuiltPage{html, hashSource(style), hashSource(script)};
    }();
    return page;
}

}  // namespace

const QByteArray& PageHtml() {
    return builtPage().html;
}

QByteArray PageSecurityPolicy() {
    const BuiltPage& page = builtPage();
    // 'self' takes in the WebSocket of the page's own address whatever form its host has:
    // browsers refuse an IPv6 address in brackets as a source of their own.
    return "default-src 'none'; style-src " + page.styleHash + "; script-src " + page.scriptHash +
           "; connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
}

}  // namespace passenger
