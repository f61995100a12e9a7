#pragma once

#include <QString>
#include <memory>

#include "recording/MovieEncoder.h"

// The encoder lives in a module the program loads at the first recording, so that it starts
// without FFmpeg's libraries and the codecs they bring. It is looked for where the sound and
// speech modules are (sound/VoiceModules.h).
namespace recording {

QString MovieModuleFile();

// A film opened at `settings.path`; nullptr with `error` set when the module or the file
// cannot be opened.
std::unique_ptr<MovieEncoder> OpenMovie(const MovieSettings& settings, QString& error);

}  // namespace recording
