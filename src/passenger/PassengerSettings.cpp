#include "passenger/PassengerSettings.h"

#include <QDir>
#include <QSettings>

#include "host/Executable.h"

namespace passenger {
namespace {

const QString NetworkKey = QStringLiteral("network");
const QString PortKey = QStringLiteral("port");
const QString TokenKey = QStringLiteral("token");
const QString RunningKey = QStringLiteral("running");

bool isToken(const QByteArray& text) {
    return text.size() == 32 && QByteArray::fromHex(text).toHex() == text;
}

}  // namespace

QString PassengerSettings::FilePath() {
    return QDir(host::ExecutableFolder())
        .filePath(host::ExecutableName() + QStringLiteral("-passenger.ini"));
}

PassengerSettings PassengerSettings::Load() {
    const QSettings file(FilePath(), QSettings::IniFormat);
    PassengerSettings settings;
    settings.choice.network = file.value(NetworkKey, false).toBool();
    bool ok = false;
    const uint port = file.value(PortKey).toUInt(&ok);
    if (ok && port >= 1024 && port <= 65535)
        settings.choice.port = static_cast<quint16>(port);
    const QByteArray token = file.value(TokenKey).toString().toLatin1();
    settings.choice.token = isToken(token) ? token : NewToken();
    settings.running = file.value(RunningKey, false).toBool();
    return settings;
}

void PassengerSettings::save() const {
    QSettings file(FilePath(), QSettings::IniFormat);
    file.setValue(NetworkKey, choice.network);
    file.setValue(PortKey, choice.port);
    file.setValue(TokenKey, QString::fromLatin1(choice.token));
    file.setValue(RunningKey, running);
}

}  // namespace passenger
