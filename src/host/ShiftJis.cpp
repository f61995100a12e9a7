#include "host/ShiftJis.h"

#include <iconv.h>
#include <QList>
#include <cerrno>
#include <cstring>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* Ucs4 = "UCS-4LE";
constexpr const char* Utf16 = "UTF-16LE";
#else
constexpr const char* Ucs4 = "UCS-4BE";
constexpr const char* Utf16 = "UTF-16BE";
#endif

// One conversion descriptor per direction and thread: opening one costs more than a
// stop name's conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t handle() const { return m_cd; }
    void reset() const { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

  private:
    iconv_t m_cd;
};

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool isTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// How many bytes one undefined sequence at `in` spans: a lead byte with a trail byte after
// it is one undefined character, anything else one byte.
size_t undefinedLength(const char* in, size_t left) {
    const auto first = static_cast<unsigned char>(in[0]);
    if (left >= 2 && isLeadByte(first) && isTrailByte(static_cast<unsigned char>(in[1])))
        return 2;
    return 1;
}

const Converter& encoder() {
    thread_local Converter converter("CP932", Ucs4);
    return converter;
}

// Straight to QString's own form: every character of code page 932 lies in the BMP.
const Converter& decoder() {
    thread_local Converter converter(Utf16, "CP932");
    return converter;
}

}  // namespace

namespace ShiftJis {

QByteArray encode(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    QByteArray out;
    out.reserve(codes.size() * 2);
    const Converter& cv = encoder();
    cv.reset();
    for (uint code : codes) {
        char in[4];
        memcpy(in, &code, 4);
        char buffer[8];
        char* inPtr = in;
        size_t inLeft = 4;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        if (iconv(cv.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            cv.reset();
            out.append(EncodeSubstitute);
            continue;
        }
        out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
    }
    return out;
}

namespace {

// The text of `bytes`, and how many undefined sequences became the substitute.
QString decodeCounting(const QByteArray& bytes, qsizetype& substitutes) {
    QString out;
    out.reserve(bytes.size());
    const Converter& cv = decoder();
    cv.reset();
    char* inPtr = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        // Large enough that a long name takes few calls: each costs the converter a setup.
        char16_t buffer[4096];
        char* outPtr = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cv.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        const auto produced =
            static_cast<qsizetype>((reinterpret_cast<char16_t*>(outPtr) - buffer));
        out.append(QStringView(buffer, produced));
        if (result != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or an incomplete sequence at the end: one substitute per undefined character.
        cv.reset();
        out.append(QChar(DecodeSubstitute));
        ++substitutes;
        const size_t skipped = undefinedLength(inPtr, inLeft);
        inPtr += skipped;
        inLeft -= skipped;
    }
    return out;
}

}  // namespace

QString decode(const QByteArray& bytes) {
    qsizetype substitutes = 0;
    return decodeCounting(bytes, substitutes);
}

bool isShiftJis(const QByteArray& bytes) {
    qsizetype substitutes = 0;
    decodeCounting(bytes, substitutes);
    return substitutes == 0;
}

}  // namespace ShiftJis
