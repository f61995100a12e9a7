/*
 * Turns off shared memory for Qt's X11 window images, unless the variable is already set to any
 * value.
 */
#include "host/WindowImages.h"

#include <QByteArray>
#include <QtGlobal>

namespace host {

void SendWindowImagesOverTheConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace host
