/*
 * Builds the English next-stop sentence and takes the stop's name back out of one. Both hold the
 * same wording, so they must change together.
 */
#include "announce/EnglishAnnouncement.h"

#include <QRegularExpression>

namespace EnglishAnnouncement {

QString NextStop(const QString& name, bool lastStop) {
    return lastStop ? QStringLiteral("The next stop is %1, the last stop.").arg(name)
                    : QStringLiteral("The next stop is %1.").arg(name);
}

QString AnnouncedStop(const QString& sentence) {
    // The lazy group leaves ", the last stop" to the optional part, out of the name.
    static const QRegularExpression Form(
        QStringLiteral("^The next stop is (.+?)(?:, the last stop)?\\.$"));
    const QRegularExpressionMatch match = Form.match(sentence.trimmed());
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace EnglishAnnouncement
