// The Shift_JIS codec and the byte helpers, on any bytes.
#include <QList>
#include <QtEndian>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "host/ByteText.h"
#include "host/ShiftJis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);

    // Decoding gives at most one character per byte; after one encode and decode it is stable.
    const QString text = ShiftJis::decode(bytes);
    FUZZ_CHECK(text.size() <= 2 * bytes.size());
    const QString once = ShiftJis::decode(ShiftJis::encode(text));
    FUZZ_CHECK(ShiftJis::decode(ShiftJis::encode(once)) == once);

    // The same bytes taken as UTF-16 text, lone surrogates and all: at most two bytes a code.
    const QString wide =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    const QByteArray encoded = ShiftJis::encode(wide);
    FUZZ_CHECK(encoded.size() <= 2 * wide.toUcs4().size());

    // A slice is at most `count` bytes, taken from where the 1-based position says.
    FUZZ_CHECK(host::ByteLength(bytes) == bytes.size());
    if (bytes.size() >= 8) {
        const qint32 position = qFromLittleEndian<qint32>(bytes.constData());
        const qint32 count = qFromLittleEndian<qint32>(bytes.constData() + 4);
        const QByteArray slice = host::ByteSlice(bytes, position, count);
        FUZZ_CHECK(slice.size() <= qMax(count, 0));
        if (!slice.isEmpty())
            FUZZ_CHECK(bytes.mid(position - 1, slice.size()) == slice);
    }
    return 0;
}
