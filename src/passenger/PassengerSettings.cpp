/*
 * Loads and saves the display's settings under one set of keys. Load checks the port and the
 * token, falling back to the default port or a new token, while save writes what it holds
 * unchecked. A token made by Load reaches the file only through a later save.
 */
#include "passenger/PassengerSettings.h"

#include "host/OwnSettings.h"

namespace passenger {
namespace {

const QString NetworkKey = QStringLiteral("passenger/network");
const QString PortKey = QStringLiteral("passenger/port");
const QString TokenKey = QStringLiteral("passenger/token");
const QString RunningKey = QStringLiteral("passenger/running");
const QString StopButtonKey = QStringLiteral("passenger/stopButton");

// fromHex skips characters that are no hex digits and toHex writes lower case, so the round trip
// gives back the same text only for lower-case hex: "AB" returns as "ab" and fails.
bool isToken(const QByteArray& text) {
    return text.size() == 32 && QByteArray::fromHex(text).toHex() == text;
}

}  // namespace

PassengerSettings PassengerSettings::Load() {
    const std::unique_ptr<QSettings> stored = host::OwnSettings();
    const QSettings& file = *stored;
    PassengerSettings settings;
    settings.choice.network = file.value(NetworkKey, false).toBool();
    bool ok = false;
    const uint port = file.value(PortKey).toUInt(&ok);
    // Earlier programs kept a port they fell back to as the display's own: it is the usual
    // one again.
    const bool fallenBackTo =
        port > ServeChoice::UsualPort && port < ServeChoice::UsualPort + ServeChoice::PortsTried;
    // A missing or non-numeric value leaves ok false and the default port in place. The upper
    // bound also keeps the cast from wrapping.
    if (ok && port >= 1024 && port <= 65535 && !fallenBackTo)
        settings.choice.port = static_cast<quint16>(port);
    const QByteArray token = file.value(TokenKey).toString().toLatin1();
    settings.choice.token = isToken(token) ? token : NewToken();
    settings.running = file.value(RunningKey, false).toBool();
    settings.stopButton = file.value(StopButtonKey, false).toBool();
    return settings;
}

void PassengerSettings::save() const {
    const std::unique_ptr<QSettings> file = host::PrivateOwnSettings();
    file->setValue(NetworkKey, choice.network);
    file->setValue(PortKey, choice.port);
    file->setValue(TokenKey, QString::fromLatin1(choice.token));
    file->setValue(RunningKey, running);
    file->setValue(StopButtonKey, stopButton);
    file->sync();
}

}  // namespace passenger
