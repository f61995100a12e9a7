#pragma once

#include <QString>

#include "passenger/PassengerModuleTable.h"

// The passenger display's web server lives in a module the program loads when the display
// first serves, so that it starts without Qt Network, Qt HttpServer, Qt WebSockets and what they
// bring. It is looked for where the sound and speech modules are (sound/VoiceModules.h).
namespace passenger {

// The module's file name, as the program looks for it.
QString ServerModuleFile();

// The module's table; nullptr when it cannot be loaded, which is said on stderr. Looked for
// anew on each call, so that a module installed while the program runs is found.
const PassengerModuleTable* ServerModule();

}  // namespace passenger
