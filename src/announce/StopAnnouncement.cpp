/*
 * Builds the next-stop sentence for a language and, in reverse, recovers the stop's name from such
 * a sentence. The two directions share their wording, so a change to a template here needs the
 * same change in its pattern.
 */
#include "announce/StopAnnouncement.h"

#include <QRegularExpression>

#include "announce/EnglishAnnouncement.h"

namespace StopAnnouncement {

QString NextStop(SpeechLanguage language, const QString& name, bool terminal) {
    switch (language) {
        case SpeechLanguage::English:
            return EnglishAnnouncement::NextStop(name, terminal);
        case SpeechLanguage::Chinese:
            return (terminal ? QStringLiteral("[zh]下一站是终点站 %1。")
                             : QStringLiteral("[zh]下一站是 %1。"))
                .arg(name);
        case SpeechLanguage::Korean:
            return (terminal ? QStringLiteral("다음 정류장은 종점 %1입니다.")
                             : QStringLiteral("다음 정류장은 %1입니다."))
                .arg(name);
        case SpeechLanguage::Japanese:
            break;
    }
    // Japanese leaves the switch to end here, and so would a value outside the enum.
    return (terminal ? QStringLiteral("終点、%1です。") : QStringLiteral("次は、%1です。"))
        .arg(name);
}

QString AnnouncedStop(SpeechLanguage language, const QString& sentence) {
    // The optional 终点站 is tried before the name, so "下一站是终点站 市役所。" gives 市役所 without the terminal
    // wording.
    static const QRegularExpression Chinese(QStringLiteral("^下一站是\\s*(?:终点站)?\\s*(.+?)。$"));
    static const QRegularExpression Korean(
        QStringLiteral("^다음 정류장은\\s*(?:종점)?\\s*(.+?)입니다\\.$"));
    // The longest lead comes first: were 次は tried before it, "次は、終点、駅前です。" would give 終点、駅前
    // instead of 駅前.
    static const QRegularExpression Japanese(
        QStringLiteral("^(?:次は、終点|次は|終点)、(.+)です。$"));
    if (language == SpeechLanguage::English)
        return EnglishAnnouncement::AnnouncedStop(sentence);
    const QRegularExpression& form = language == SpeechLanguage::Chinese  ? Chinese
                                     : language == SpeechLanguage::Korean ? Korean
                                                                          : Japanese;
    const QRegularExpressionMatch match = form.match(sentence.trimmed());
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace StopAnnouncement
