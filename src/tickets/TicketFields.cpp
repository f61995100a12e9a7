/*
 * Finds brace fields in a text pattern and checks, looks up or replaces them. One scanner walks
 * the pattern from left to right and hands each field to a visitor, stopping at the first fault;
 * the three public functions rely on it and differ in the visitor they pass. Nothing is kept
 * between calls.
 */
#include "tickets/TicketFields.h"

namespace TicketFields {
namespace {

struct Field {
    QString name;
    // 0 when no width was asked for.
    int width = 0;
    qsizetype length = 0;
};

bool isNumber(const QString& name) {
    return name == u"route" || name == u"ticket" || name == u"index" || name == u"icFare" ||
           name == u"childFare";
}

bool isKnown(const QString& name) {
    return isNumber(name) || name == u"stop" || name == u"date" || name == u"time" ||
           name == u"company";
}

// The field that starts at the brace at `start`, or nothing when it is not one.
std::optional<Field> fieldAt(const QString& pattern, qsizetype start) {
    const qsizetype end = pattern.indexOf(u'}', start);
    if (end < 0)
        return std::nullopt;
    const QString inside = pattern.mid(start + 1, end - start - 1);
    Field field;
    // Counts both braces: "{ticket:3}" gives 10, so start plus length is the first character after
    // the field.
    field.length = end - start + 1;
    const qsizetype colon = inside.indexOf(u':');
    field.name = colon < 0 ? inside : inside.left(colon);
    if (!isKnown(field.name))
        return std::nullopt;
    if (colon >= 0) {
        const QString width = inside.mid(colon + 1);
        // One digit from 1 to 9, on number fields only; "{stop:3}" and "{ticket:12}" both make the
        // whole pattern faulty.
        if (!isNumber(field.name) || width.size() != 1 || width[0] < u'1' || width[0] > u'9')
            return std::nullopt;
        field.width = width[0].unicode() - u'0';
    }
    return field;
}

QString valueOf(const Field& field, const TicketData& data) {
    if (field.name == u"stop")
        return data.stopName;
    if (field.name == u"date")
        return data.date;
    if (field.name == u"time")
        return data.time;
    if (field.name == u"company")
        return data.company;
    // Number fields that are not fares take a dummy 0 here, so the test below returns empty text
    // only for a missing fare.
    const std::optional<int> fare = field.name == u"icFare"      ? data.icFare
                                    : field.name == u"childFare" ? data.childFare
                                                                 : std::optional<int>(0);
    if (!fare)
        return {};
    // Held in 64 bits so that negating the lowest 32-bit route cannot overflow.
    const qint64 number = field.name == u"route"    ? data.route
                          : field.name == u"ticket" ? data.ticketNumber
                          : field.name == u"index"  ? data.stopIndex
                                                    : *fare;
    // The width counts digits; a sign stands before them.
    const QString digits =
        QString::number(number < 0 ? -number : number).rightJustified(field.width, u'0');
    // With width 3, -5 becomes "-005"; 1234 keeps all four digits, since padding does not cut.
    return number < 0 ? u'-' + digits : digits;
}

// Calls `visit` with each field in turn; returns the fault that stops it, if any.
template <typename Visit>
std::optional<QString> scan(const QString& pattern, Visit visit) {
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'}')
            return QStringLiteral("対応する \"{\" のない \"}\" があります");
        if (pattern[i] != u'{')
            continue;
        const std::optional<Field> field = fieldAt(pattern, i);
        if (!field)
            return QStringLiteral("\"%1\" に未知のフィールドがあります").arg(pattern.mid(i, 16));
        visit(i, *field);
        // Moves to the closing brace, which the loop's own step then passes; otherwise it would be
        // reported as unmatched.
        i += field->length - 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> Fault(const QString& pattern) {
    return scan(pattern, [](qsizetype, const Field&) {});
}

bool Uses(const QString& pattern, const QString& name) {
    bool used = false;
    // A fault ends the scan, so only fields before it count.
    scan(pattern, [&](qsizetype, const Field& field) { used = used || field.name == name; });
    return used;
}

QString Fill(const QString& pattern, const TicketData& data) {
    QString filled;
    qsizetype copied = 0;
    const std::optional<QString> fault = scan(pattern, [&](qsizetype at, const Field& field) {
        // Copies the plain text since the last field. Values go straight into the result and are
        // not scanned again, so braces in a stop name stay as they are.
        filled += QStringView(pattern).mid(copied, at - copied);
        filled += valueOf(field, data);
        copied = at + field.length;
    });
    if (fault)
        return pattern;
    filled += QStringView(pattern).mid(copied);
    return filled;
}

}  // namespace TicketFields
