/*
 * Reaches the film encoder through a separately loaded module: the entry function is looked up by
 * name, and the table it returns opens the film. A module that does not load becomes an ordinary
 * error text.
 */
#include "recording/MovieModule.h"

#include "recording/RecorderModuleTable.h"
#include "sound/VoiceModules.h"

namespace recording {

QString MovieModuleFile() {
    return QStringLiteral(FAREBOARD_RECORDER_MODULE);
}

std::unique_ptr<MovieEncoder> OpenMovie(const MovieSettings& settings, QString& error) {
    const auto entry = reinterpret_cast<RecorderModuleEntry>(VoiceModules::ModuleEntry(
        MovieModuleFile(), RecorderModuleEntryName, "recording is unavailable"));
    if (!entry) {
        error = QStringLiteral("the recorder module %1 cannot be loaded").arg(MovieModuleFile());
        return nullptr;
    }
    return entry()->OpenMovie(settings, error);
}

}  // namespace recording
