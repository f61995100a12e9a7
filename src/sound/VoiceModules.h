#pragma once

#include <QStringList>
#include <memory>

#include "sound/ModuleTables.h"

// The sound and speech code lives in two modules the program loads when it first needs them,
// so that it starts without the fifty-odd libraries SDL2_mixer, eSpeak NG and MeCab bring:
// the speech module when the speech engine starts (in the background), the mixer module at
// the first sound or speech. A module is looked for beside the executable, then in the
// installed layout's "../lib/fareboard" from there; never in a folder fixed when it was built. One
// that cannot be loaded is said once on stderr; then sounds stay silent or speech is unavailable,
// as without a sound device or a dictionary. Safe on any thread.
namespace VoiceModules {

// The speech module's table, loaded on the first call; nullptr when it cannot be loaded.
const SpeechModuleTable* Speech();
// The process's one mixer, loaded and opened on the first call; nullptr when the mixer
// module cannot be loaded. Holders keep it: it closes when the last one lets it go.
std::shared_ptr<SoundOutput> Output();
// The mixer once Output has made it; nullptr before, without loading anything.
std::shared_ptr<SoundOutput> OpenedOutput();

// The entry point `entryName` of the module `fileName` from the first folder of SearchFolders
// that holds it, for the program's other modules; nullptr when none can be loaded, which is
// said on stderr ending in `consequence`. Looked for anew on every call: loading a module
// loaded already costs little.
QFunctionPointer ModuleEntry(const QString& fileName, const char* entryName,
                             const char* consequence);

// Whether a folder of SearchFolders holds the speech module, without loading it; when none
// does, that is said on stderr as a failed load is.
bool SpeechModuleFound();

// The folders modules are looked for in, in order: the executable's own folder, then
// "../lib/fareboard" from it. None without an application object.
QStringList SearchFolders();
// Looks in `folders` instead (tests); an empty list restores the default places. It holds for
// the loads not made yet.
void SetSearchFolders(const QStringList& folders);

}  // namespace VoiceModules
