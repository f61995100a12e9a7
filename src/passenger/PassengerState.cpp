/*
 * Turns a PassengerState into the page's JSON message. The four flags and the three fare arrays
 * are always present, so a cleared board sends the arrays empty; the texts go in only when the
 * board is not cleared, and the English and language lines only when there are any.
 */
#include "passenger/PassengerState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace passenger {

QByteArray StateJson(const PassengerState& state) {
    QJsonArray fares;
    QJsonArray ic;
    QJsonArray child;
    // A default QJsonValue is JSON null, so a short list is filled up: two fares with a single ic
    // entry "180" give ["180",null].
    const auto orNull = [](const std::vector<std::optional<QString>>& fares, size_t i) {
        return i < fares.size() && fares[i] ? QJsonValue(*fares[i]) : QJsonValue();
    };
    QJsonObject object{{QStringLiteral("nightFare"), state.nightFare},
                       {QStringLiteral("cleared"), state.cleared},
                       {QStringLiteral("stopRequested"), state.stopRequested},
                       {QStringLiteral("stopButton"), state.stopButton}};
    if (!state.cleared) {
        for (size_t i = 0; i < state.fares.size(); ++i) {
            const PassengerState::Fare& fare = state.fares[i];
            fares.append(QJsonObject{{QStringLiteral("ticket"), fare.ticket},
                                     {QStringLiteral("fare"), fare.fare}});
            // Appended in the same pass as the fares, so that one index means one cell in all
            // three arrays; entries beyond the last fare are not sent.
            ic.append(orNull(state.ic, i));
            child.append(orNull(state.child, i));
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
            // A JSON object carries no order, so that of state.lines is not passed on; a language
            // listed twice keeps its later line.
            for (const auto& [language, line] : state.lines)
                lines.insert(language, line);
            object.insert(QStringLiteral("lines"), lines);
        }
    }
    object.insert(QStringLiteral("fares"), fares);
    object.insert(QStringLiteral("ic"), ic);
    object.insert(QStringLiteral("child"), child);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace passenger
