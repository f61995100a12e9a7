// The settings file reader on any bytes: it never fails, and what it read writes back as one
// whole sequence that reads the same over any base.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "host/Failure.h"
#include "settings/IniFileCodec.h"

namespace {

void check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "cross-check failed: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mdlIniIo;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IniImage image = DecodeIniImage(bytes);
    QByteArray written;
    try {
        written = EncodeIniImage(image);
    } catch (const Failure& failure) {
        // A text of bytes that are not Shift_JIS may grow past what its count can say.
        check(failure.code() == Failure::Overflow, "refused with code 6");
        return 0;
    }
    check(written.size() >= EmptyTextsFileSize, "at least the size without texts");
    check(written.size() <= LongestFileSize, "at most the longest size");
    const IniImage reread = DecodeIniImage(written);
    check(DecodeIniImage(written, image) == reread, "a whole file leaves nothing of the base");
    // After one round the texts are stable, and so are the bytes.
    const QByteArray twice = EncodeIniImage(reread);
    check(EncodeIniImage(DecodeIniImage(twice)) == twice, "bytes stable after one round");
    return 0;
}
