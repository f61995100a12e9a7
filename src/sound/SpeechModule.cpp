/*
 * Hands the program a static table with one function, through which it opens an eSpeak NG voice
 * from a dictionary folder.
 */
#include <QtGlobal>

#include "sound/EspeakVoice.h"
#include "sound/ModuleTables.h"

namespace {

std::unique_ptr<SpeechVoice> OpenVoice(const QString& dictionaryFolder) {
    return EspeakVoice::Open(dictionaryFolder);
}

}  // namespace

// The speech module's one exported symbol.
extern "C" Q_DECL_EXPORT const SpeechModuleTable* fareboard_speech_module() {
    static const SpeechModuleTable table{&OpenVoice};
    return &table;
}
