#include "host/ShiftJis.h"

#include <iconv.h>
#include <QList>
#include <cerrno>
#include <cstring>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* Ucs4 = "UCS-4LE";
#else
constexpr const char* Ucs4 = "UCS-4BE";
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

const Converter& encoder() {
    thread_local Converter converter("CP932", Ucs4);
    return converter;
}

const Converter& decoder() {
    thread_local Converter converter(Ucs4, "CP932");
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

QString decode(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const Converter& cv = decoder();
    cv.reset();
    char* inPtr = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char32_t buffer[64];
        char* outPtr = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cv.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        const auto produced =
            static_cast<qsizetype>((reinterpret_cast<char32_t*>(outPtr) - buffer));
        out.append(QString::fromUcs4(buffer, produced));
        if (result != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or an incomplete sequence at the end: one byte becomes the substitute.
        cv.reset();
        out.append(QChar(DecodeSubstitute));
        ++inPtr;
        --inLeft;
    }
    return out;
}

bool isShiftJis(const QByteArray& bytes) {
    const Converter& cv = decoder();
    cv.reset();
    char* inPtr = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        char32_t buffer[64];
        char* outPtr = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        if (iconv(cv.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) &&
            errno != E2BIG) {
            cv.reset();
            return false;
        }
    }
    return true;
}

}  // namespace ShiftJis
