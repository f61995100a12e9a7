#include "passenger/PassengerState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace passenger {

QByteArray StateJson(const PassengerState& state) {
    QJsonArray fares;
    QJsonObject object{{QStringLiteral("nightFare"), state.nightFare},
                       {QStringLiteral("cleared"), state.cleared}};
    if (!state.cleared) {
        for (const PassengerState::Fare& fare : state.fares) {
            fares.append(QJsonObject{{QStringLiteral("ticket"), fare.ticket},
                                     {QStringLiteral("fare"), fare.fare}});
        }
        object.insert(QStringLiteral("route"), state.route);
        object.insert(QStringLiteral("headsign"), state.headsign);
        object.insert(QStringLiteral("stop"), state.stop);
        object.insert(QStringLiteral("reading"), state.reading);
        if (state.english) {
            object.insert(QStringLiteral("english"),
                          QJsonObject{{QStringLiteral("route"), state.english->route},
                                      {QStringLiteral("stop"), state.english->stop},
                                      {QStringLiteral("nightFare"), state.english->nightFare}});
        }
        if (!state.lines.empty()) {
            QJsonObject lines;
            for (const auto& [language, line] : state.lines)
                lines.insert(language, line);
            object.insert(QStringLiteral("lines"), lines);
        }
    }
    object.insert(QStringLiteral("fares"), fares);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace passenger
