/*
 * Publishes the mixer as a static table with one factory; each call of the factory makes a new
 * MixerSoundOutput, owned by the caller.
 */
#include <QtGlobal>

#include "sound/MixerSoundOutput.h"
#include "sound/ModuleTables.h"

namespace {

std::unique_ptr<SoundOutput> OpenOutput(const QStringList& channelAliases) {
    return std::make_unique<MixerSoundOutput>(channelAliases);
}

}  // namespace

// The mixer module's one exported symbol.
extern "C" Q_DECL_EXPORT const MixerModuleTable* fareboard_mixer_module() {
    static const MixerModuleTable table{&OpenOutput};
    return &table;
}
