/*
 * Finds the module's entry function by name and calls it for the table; a null entry is passed on
 * as nullptr instead of being called.
 */
#include "passenger/ServerModule.h"

#include "sound/VoiceModules.h"

namespace passenger {

QString ServerModuleFile() {
    return QStringLiteral(FAREBOARD_PASSENGER_MODULE);
}

const PassengerModuleTable* ServerModule() {
    const auto entry = reinterpret_cast<PassengerModuleEntry>(VoiceModules::ModuleEntry(
        ServerModuleFile(), PassengerModuleEntryName, "the passenger display is unavailable"));
    return entry ? entry() : nullptr;
}

}  // namespace passenger
