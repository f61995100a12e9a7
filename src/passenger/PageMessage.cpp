/*
 * Checks a page's message by size, then as JSON, and gives None at the first check it fails.
 */
#include "passenger/PageMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace passenger {

PageMessage ReadPageMessage(const QByteArray& text) {
    if (text.size() > PageMessageLimit)
        return PageMessage::None;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return PageMessage::None;
    // Only the JSON literal true matches: 1, "true" or a missing key gives None.
    return document.object().value(QStringLiteral("stopRequest")) == QJsonValue(true)
               ? PageMessage::StopRequest
               : PageMessage::None;
}

}  // namespace passenger
