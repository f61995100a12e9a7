#pragma once

#include <QString>
#include <QtGlobal>

#include "passenger/PassengerState.h"

namespace passenger {

// The web server of the passenger display as the program sees it: it listens from its making
// to its destruction, which stops it. The passenger module makes it (passenger/ServerModule.h),
// so that the program starts without Qt's network libraries. Used on the thread of the
// program's windows alone.
class DisplayServer {
  public:
    virtual ~DisplayServer() = default;

    // The port listened at, 0 when every port tried was taken.
    virtual quint16 Port() const = 0;
    // The address a phone or tablet opens, token included, at the machine's address now.
    virtual QString PageAddress() const = 0;
    // How many pages are open now.
    virtual int ClientCount() const = 0;
    // Sends `state` to every page open, and to every page that opens later.
    virtual void Publish(const PassengerState& state) = 0;
};

}  // namespace passenger
