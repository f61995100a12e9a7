/*
 * Turns a numbering scheme into label texts: an optional word on label 1, then full-width numbers
 * on the labels after it.
 */
#include "board/TicketNumbers.h"

namespace TicketNumbers {
namespace {

QString wordFor(qint16 scheme) {
    switch (scheme) {
        case 2:
        case 3:
            return QStringLiteral("な し");
        case 4:
        case 5:
            return QStringLiteral("無 券");
        case 6:
        case 7:
            return QStringLiteral("券なし");
        case 8:
        case 9:
            return QStringLiteral("券無し");
        default:
            return {};
    }
}

}  // namespace

QString NumberText(int number, bool zeroPad) {
    QString text = zeroPad ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))
                           : QString::number(number);
    for (QChar& c : text) {
        // Only the digits are shifted to their full-width forms, so a minus sign stays as it is.
        if (c.unicode() >= '0' && c.unicode() <= '9')
            c = QChar(c.unicode() - '0' + 0xFF10);
    }
    return text;
}

Labels LabelTexts(qint16 scheme, bool zeroPad) {
    Labels labels;
    if (scheme >= 2) {
        labels.firstInWordFace = true;
        // For schemes above 9 the word is empty, yet the entry is set, so label 1 is blanked
        // rather than left alone.
        labels.texts[0] = wordFor(scheme);
    }
    if (scheme < 0 || scheme > 11)
        return labels;
    // Scheme 1 and the even schemes count from one below the position.
    const int offset = (scheme == 0 || (scheme >= 3 && scheme % 2 == 1)) ? 0 : -1;
    // From scheme 2 on, label 1 belongs to the word: scheme 4 numbers label 2 as 1, scheme 3 as 2.
    const int firstNumbered = scheme <= 1 ? 1 : 2;
    for (int i = firstNumbered; i <= Options::CellCount; ++i)
        labels.texts[i - 1] = NumberText(i + offset, zeroPad);
    return labels;
}

}  // namespace TicketNumbers
