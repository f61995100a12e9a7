// The settings file reader on any bytes: it never fails, and what it read writes back as one
// whole sequence that reads the same over any base.
#include <QByteArray>
#include <cstdint>

#include "FuzzCheck.h"
#include "host/Failure.h"
#include "options/IniFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace options;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const IniImage image = DecodeIniImage(bytes);
    QByteArray written;
    try {
        written = EncodeIniImage(image);
    } catch (const Failure& failure) {
        // A text of bytes that are not Shift_JIS may grow past what its count can say.
        FUZZ_CHECK(failure.code() == Failure::Overflow);
        return 0;
    }
    FUZZ_CHECK(written.size() >= EmptyTextsFileSize);
    FUZZ_CHECK(written.size() <= LongestFileSize);
    const IniImage reread = DecodeIniImage(written);
    FUZZ_CHECK(DecodeIniImage(written, image) == reread);
    // After one round the texts are stable, and so are the bytes.
    const QByteArray twice = EncodeIniImage(reread);
    FUZZ_CHECK(EncodeIniImage(DecodeIniImage(twice)) == twice);
    return 0;
}
