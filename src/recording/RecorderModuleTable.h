#pragma once

#include <memory>

#include "recording/MovieEncoder.h"

// What the recorder module exports: one C function, named below, returning its table. Both
// sides are built together from these headers.
struct RecorderModuleTable {
    // Opens `settings.path` and starts writing; nullptr with `error` set when the file or an
    // encoder cannot be opened.
    std::unique_ptr<recording::MovieEncoder> (*OpenMovie)(const recording::MovieSettings& settings,
                                                          QString& error);
};
using RecorderModuleEntry = const RecorderModuleTable* (*)();
inline constexpr char RecorderModuleEntryName[] = "fareboard_recorder_module";
