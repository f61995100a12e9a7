#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace passenger {

// Where and how the display is served.
struct ServeChoice {
    // How many ports from the chosen one are tried.
    static constexpr int PortsTried = 10;
    static constexpr quint16 UsualPort = 7140;

    // false: the loopback only, no token; true: every address of the machine, with the token.
    bool network = false;
    // The display's own port, tried first each time it serves; the next ones are tried when it
    // is taken, and serve that time only.
    quint16 port = UsualPort;
    // 32 hexadecimal digits, required on every request when served to the network (a new one
    // when empty).
    QByteArray token;
};

// 128 random bits from the system's generator as 32 hexadecimal digits.
QByteArray NewToken();

}  // namespace passenger
