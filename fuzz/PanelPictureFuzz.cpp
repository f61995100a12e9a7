// The user panel picture reader on any bytes: a picture it accepts stays within its bounds.
#include <QByteArray>
#include <QImage>
#include <cstdint>

#include "FuzzCheck.h"
#include "board/UserPanelPicture.h"
#include "host/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage picture;
    try {
        picture = UserPanelPicture::Decode(bytes);
    } catch (const Failure& failure) {
        FUZZ_CHECK(failure.code() == Failure::InvalidPicture);
        return 0;
    }
    FUZZ_CHECK(!picture.isNull());
    FUZZ_CHECK(picture.width() <= UserPanelPicture::MaxSide);
    FUZZ_CHECK(picture.height() <= UserPanelPicture::MaxSide);
    FUZZ_CHECK(qint64(picture.width()) * picture.height() <= UserPanelPicture::MaxPixels);
    return 0;
}
