/*
 * Turns typed route and section texts into numbers, file paths and a start section, and judges
 * whether a stop count can make a route. Both kinds of text pass through NumericValue, which gives
 * 0 rather than an error for a text without a number. The two stop count functions test the same
 * limits in the same order and differ in their wording, so a changed limit has to be changed in
 * both.
 */
#include "fares/RouteRules.h"

#include <QLocale>
#include <cmath>

#include "fares/FareTable.h"

namespace fares {

namespace {

constexpr qint16 LowestSection = 1;
constexpr qint16 HighestSection = 300;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

double NumericValue(const QString& text) {
    // Blanks are removed before parsing, so they do not end a number: "1 2x" is read as 12.
    QString compact;
    for (QChar c : text) {
        if (!isBlank(c))
            compact.append(c);
    }
    qsizetype i = 0;
    const qsizetype size = compact.size();
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype to = from;
        while (to < size && isDigit(compact[to]))
            ++to;
        return to;
    };
    if (i < size && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        ++i;
    const qsizetype integerEnd = digitsFrom(i);
    qsizetype end = integerEnd;
    // One digit on either side of the point is enough: "5." and ".5" are numbers, while "-" and
    // "." give 0.
    bool anyDigit = integerEnd > i;
    if (end < size && compact[end] == QLatin1Char('.')) {
        const qsizetype fractionEnd = digitsFrom(end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return 0.0;
    if (end < size && QStringLiteral("eEdD").contains(compact[end])) {
        qsizetype exponent = end + 1;
        if (exponent < size &&
            (compact[exponent] == QLatin1Char('+') || compact[exponent] == QLatin1Char('-'))) {
            ++exponent;
        }
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    QString number = compact.left(end);
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return QLocale::c().toDouble(number);
}

QString FolderWithSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')) ||
        folder.endsWith(QLatin1Char('/'))) {
        return folder;
    }
    return folder + QLatin1Char('\\');
}

QString RouteNumberText(const QString& routeText) {
    const double value = NumericValue(routeText);
    if (value == 0.0)
        return QStringLiteral("0");
    // The bound keeps the cast well within qint64. A fraction takes the last line instead, so
    // "12.50" gives "12.5".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', 15);
}

QString FareFilePath(const QString& folder, const QString& routeText) {
    return FolderWithSeparator(folder) + RouteNumberText(routeText) + QStringLiteral(".hy3");
}

qint16 SectionFromText(const QString& sectionText) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    const double rounded = std::nearbyint(NumericValue(sectionText));
    // The range is applied while the value is still a double, since converting one that does not
    // fit qint16 is undefined; 70000 becomes 300. The negated test would also send a NaN to the
    // lowest section.
    if (!(rounded >= LowestSection))
        return LowestSection;
    if (rounded > HighestSection)
        return HighestSection;
    return static_cast<qint16>(rounded);
}

QString StopCountFault(int count) {
    if (count < 0)
        return QStringLiteral("record count %1 is negative: the route set refuses it").arg(count);
    if (count == 0)
        return QStringLiteral("no stops: the route set refuses a count of 0");
    if (count == 1)
        return QStringLiteral("one stop: no section can be set, a route needs at least 2 stops");
    // A count of exactly 301 still passes; 302 is the first one refused.
    if (count > FareTable::SlotCount) {
        return QStringLiteral("%1 stops: the fare table holds %2, the route set fails at record %3")
            .arg(count)
            .arg(FareTable::SlotCount)
            .arg(FareTable::SlotCount + 1);
    }
    return {};
}

QString StopCountReason(int count) {
    if (count < 0)
        return QStringLiteral("データの数が負の値です (%1)").arg(count);
    if (count == 0)
        return QStringLiteral("データの数が0(未登録)です");
    if (count == 1)
        return QStringLiteral("停留所が1つだけで、区間を設定できません");
    if (count > FareTable::SlotCount)
        return QStringLiteral("停留所が%1を超えています (%2)").arg(FareTable::SlotCount).arg(count);
    return {};
}

}  // namespace fares
