#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// The entry point every fuzz target defines; the corpus replay calls it too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The fuzzer's bytes as a byte array, copied so that the readers may keep it.
inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
