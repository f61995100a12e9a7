/*
 * Finds the program's modules on disk, resolves one entry function in each and keeps what the
 * speech and mixer modules hand back. Loads go through ModuleEntry, which tries the folders of
 * SearchFolders in turn and prints its reasons only when they all fail. Speech and Output each
 * make one attempt per process and remember a failure as well, so SetSearchFolders has to come
 * before their first call to affect them. The folder list and the mixer have a lock each.
 */
#include "sound/VoiceModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <mutex>

#include "sound/SoundType.h"

namespace VoiceModules {
namespace {

const QString SpeechModuleFile = QStringLiteral(FAREBOARD_SPEECH_MODULE);
const QString MixerModuleFile = QStringLiteral(FAREBOARD_MIXER_MODULE);
const char* const SpeechUnavailable = "speech is unavailable";
// Where an installed program's modules lie, from the folder of the program.
const QString InstalledModuleFolder = QStringLiteral("../lib/fareboard");

std::mutex foldersMutex;
QStringList chosenFolders;

void SayCannotLoad(const QString& fileName, const QStringList& reasons, const char* consequence) {
    qWarning().noquote() << QStringLiteral("%1: cannot load %2 (%3); %4.")
                                .arg(QCoreApplication::applicationName(), fileName,
                                     reasons.join(QStringLiteral("; ")),
                                     QLatin1String(consequence));
}

QString NoSuchFile(const QString& path) {
    return QStringLiteral("%1: no such file").arg(path);
}

// The cast checks nothing: Entry must be the exact signature the module exports under `entryName`.
// A null pointer stays null through it.
template <typename Entry>
Entry LoadEntry(const QString& fileName, const char* entryName, const char* consequence) {
    return reinterpret_cast<Entry>(ModuleEntry(fileName, entryName, consequence));
}

// `loaded` records the attempt, not its success: true with an empty `output` means the attempt
// failed and is not repeated.
struct Mixer {
    std::mutex mutex;
    bool loaded = false;
    std::shared_ptr<SoundOutput> output;
};

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

}  // namespace

QFunctionPointer ModuleEntry(const QString& fileName, const char* entryName,
                             const char* consequence) {
    // A copy, so no lock is held while a library loads, and a change of folders meanwhile counts
    // from the next call.
    const QStringList folders = SearchFolders();
    QStringList reasons;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        // QLibrary would report the last of the names it tried, not the one asked for.
        if (!QFileInfo::exists(path)) {
            reasons << NoSuchFile(path);
            continue;
        }
        QLibrary library(path);
        // Unloaded at exit, the module's code could still be called by what ends after it.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (const QFunctionPointer entry = library.resolve(entryName))
            return entry;
        // A file that exists but does not load, or lacks the entry, does not end the search: the
        // next folder is still tried.
        reasons << library.errorString();
    }
    SayCannotLoad(fileName, reasons, consequence);
    return nullptr;
}

const SpeechModuleTable* Speech() {
    // The language runs this initialiser once, and other threads wait for it; a null table is kept
    // too, so the warning is not repeated.
    static const SpeechModuleTable* const table = [] {
        const auto entry = LoadEntry<SpeechModuleEntry>(SpeechModuleFile, SpeechModuleEntryName,
                                                        SpeechUnavailable);
        return entry ? entry() : nullptr;
    }();
    return table;
}

std::shared_ptr<SoundOutput> Output() {
    Mixer& state = mixer();
    // Held through the load and the opening, so a second thread waits and gets the same mixer
    // instead of opening another.
    const std::lock_guard lock(state.mutex);
    if (state.loaded)
        return state.output;
    state.loaded = true;
    const auto entry = LoadEntry<MixerModuleEntry>(MixerModuleFile, MixerModuleEntryName,
                                                   "sounds and speech stay silent");
    if (!entry)
        return nullptr;
    QStringList aliases;
    for (int channel = 1; channel <= SoundOutput::SoundChannels; ++channel)
        aliases << sound::DeviceAlias(QStringLiteral("S%1").arg(channel));
    state.output = entry()->OpenOutput(aliases);
    return state.output;
}

std::shared_ptr<SoundOutput> OpenedOutput() {
    Mixer& state = mixer();
    const std::lock_guard lock(state.mutex);
    return state.output;
}

bool SpeechModuleFound() {
    QStringList reasons;
    for (const QString& folder : SearchFolders()) {
        const QString path = QDir(folder).filePath(SpeechModuleFile);
        // A folder of that name does not count. A file found here may still fail to load.
        if (QFileInfo(path).isFile())
            return true;
        reasons << NoSuchFile(path);
    }
    SayCannotLoad(SpeechModuleFile, reasons, SpeechUnavailable);
    return false;
}

QStringList SearchFolders() {
    {
        const std::lock_guard lock(foldersMutex);
        if (!chosenFolders.isEmpty())
            return chosenFolders;
    }
    if (!QCoreApplication::instance())
        return {};
    // Only where the program itself lies: a folder named when it was built may be anyone's
    // by the time it runs.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // A program in /opt/x/bin gives /opt/x/bin, then /opt/x/lib/fareboard.
    return {programFolder, QDir::cleanPath(QDir(programFolder).filePath(InstalledModuleFolder))};
}

void SetSearchFolders(const QStringList& folders) {
    const std::lock_guard lock(foldersMutex);
    chosenFolders = folders;
}

}  // namespace VoiceModules
