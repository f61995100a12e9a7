#include "board/DigitText.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A number held exactly when it is whole and fits 64 bits, as a double otherwise.
struct Number {
    std::optional<qlonglong> integer;
    double real = 0;

    bool equals(qlonglong n) const { return integer ? *integer == n : real == double(n); }
};

Number FromInteger(qlonglong n) {
    return {n, double(n)};
}

std::optional<Number> ReadText(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qlonglong integer = trimmed.toLongLong(&ok);
    if (ok)
        return FromInteger(integer);
    const double real = trimmed.toDouble(&ok);
    if (ok && std::isfinite(real))
        return Number{std::nullopt, real};
    return std::nullopt;
}

// The working copy of a value: its text, and its number when it is one or reads as one.
struct Copy {
    QString text;
    std::optional<Number> number;
};

QString PlainDecimal(double real) {
    if (real == 0)
        return QStringLiteral("0");
    return QString::number(real, 'f', QLocale::FloatingPointShortest);
}

Copy MakeCopy(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::SChar:
        case QMetaType::Char:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::UInt:
            return {QString::number(value.toLongLong()), FromInteger(value.toLongLong())};
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong n = value.toULongLong();
            if (n <= qulonglong(std::numeric_limits<qlonglong>::max()))
                return {QString::number(n), FromInteger(qlonglong(n))};
            return {QString::number(n), Number{std::nullopt, double(n)}};
        }
        case QMetaType::Double:
        case QMetaType::Float: {
            const double real = value.toDouble();
            if (!std::isfinite(real))
                return {QString::number(real), std::nullopt};
            return {PlainDecimal(real), Number{std::nullopt, real}};
        }
        default: {
            // An unset value counts as the empty text.
            const QString text = value.isValid() ? value.toString() : QString();
            return {text, ReadText(text)};
        }
    }
}

const Copy EmptyText{};
const Copy NumberZero{QStringLiteral("0"), FromInteger(0)};

bool IsZero(const Copy& copy) {
    return copy.number && copy.number->equals(0);
}
bool IsMinusOne(const Copy& copy) {
    return copy.number && copy.number->equals(-1);
}
bool IsEmptyText(const Copy& copy) {
    return !copy.number && copy.text.isEmpty();
}

Copy ApplyZeroRule(const Copy& copy, qint16 zeroMode) {
    switch (zeroMode) {
        case 0:
            return IsZero(copy) || IsEmptyText(copy) ? EmptyText : copy;
        case 1:
            return IsZero(copy) || IsEmptyText(copy) ? NumberZero : copy;
        case 2:
            if (IsMinusOne(copy))
                return NumberZero;
            return IsZero(copy) ? EmptyText : copy;
        case 3:
            return IsMinusOne(copy) || IsZero(copy) || IsEmptyText(copy) ? NumberZero : copy;
        default:
            return copy;
    }
}

// At least `digits` digits with leading zeros, fractions rounded half away from zero.
QString FillZeros(const Number& number, int digits) {
    QString magnitude;
    bool negative = false;
    if (number.integer) {
        const qlonglong n = *number.integer;
        negative = n < 0;
        // The magnitude of the most negative 64-bit value has no 64-bit form of its own.
        magnitude = QString::number(qulonglong(negative ? 0 - qulonglong(n) : qulonglong(n)));
    } else {
        const double rounded = std::round(number.real);
        negative = rounded < 0;
        magnitude = QString::number(std::abs(rounded), 'f', 0);
    }
    if (magnitude == QLatin1String("0"))
        negative = false;
    const QString padded = magnitude.rightJustified(digits, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + padded : padded;
}

}  // namespace

QString DigitText(const QVariant& value, const DigitTextSettings& settings) {
    const int digitCount = settings.digitCount;
    if (digitCount <= 0)
        return QString();
    Copy copy = ApplyZeroRule(MakeCopy(value), settings.ZeroMode);
    // Zeros beyond digitCount digits never reach the shown positions, so the fill stops there.
    if (copy.number && settings.FillZero > 0)
        copy.text = FillZeros(*copy.number, qMin<int>(settings.FillZero, digitCount));
    if (settings.Shift > 0)
        copy.text += QString(qMin<int>(settings.Shift, digitCount), QLatin1Char(' '));
    return copy.text.right(digitCount);
}
