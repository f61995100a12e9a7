#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "sound/SoundOutput.h"
#include "sound/SpeechVoice.h"

// What each of the two loadable modules exports: one C function, named below, returning its
// table of factories. Both sides are built together from these headers.

// The speech module: MeCab and eSpeak NG.
struct SpeechModuleTable {
    // Nullptr when the folder holds no UTF-8 MeCab dictionary.
    std::unique_ptr<SpeechVoice> (*OpenVoice)(const QString& dictionaryFolder);
};
using SpeechModuleEntry = const SpeechModuleTable* (*)();
inline constexpr char SpeechModuleEntryName[] = "fareboard_speech_module";

// The mixer module: SDL2_mixer, with its decoders and MIDI synthesiser. `channelAliases` are
// the names of the four sound channels in diagnostics.
struct MixerModuleTable {
    std::unique_ptr<SoundOutput> (*OpenOutput)(const QStringList& channelAliases);
};
using MixerModuleEntry = const MixerModuleTable* (*)();
inline constexpr char MixerModuleEntryName[] = "fareboard_mixer_module";
