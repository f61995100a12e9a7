/*
 * Works out which stop an announcement entry names. The entry is split into sentences by language:
 * the first Japanese sentence of the announcing form gives the stop and its reading, while
 * sentences in other languages give the name in that language.
 */
#include "announce/EntryStop.h"

#include <QRegularExpression>
#include <algorithm>

#include "announce/RubyNotation.h"
#include "announce/SentenceSplit.h"
#include "announce/StopAnnouncement.h"

namespace {

// Pieces without kana keep their text: 駅 with えき followed by a plain 前 gives えき前. If no piece has
// kana the result is empty, which tells the caller that no reading was written.
QString writtenReading(const QString& name) {
    QString reading;
    bool written = false;
    for (const RubyNotation::Piece& piece : RubyNotation::Split(name)) {
        written = written || !piece.kana.isEmpty();
        reading += piece.kana.isEmpty() ? piece.text : piece.kana;
    }
    return written ? reading : QString();
}

}  // namespace

EntryStop EntryStopOf(const QString& entryText) {
    // The longest opening comes first, so 次は、終点、駅前です。 captures 駅前 and not 終点、駅前.
    static const QRegularExpression Spoken(
        QStringLiteral("^(?:次は、終点|次は|終点)、(.+)です。$"));
    EntryStop announced;
    for (const SentenceSplit::Sentence& sentence : SentenceSplit::Split(entryText)) {
        if (sentence.language != SpeechLanguage::Japanese) {
            const QString text = RubyNotation::Plain(sentence.text).trimmed();
            if (sentence.language == SpeechLanguage::English)
                announced.english << text;
            // Only the first sentence in a language names the stop; later ones in that language
            // are left out of `names`.
            const bool named =
                std::any_of(announced.names.cbegin(), announced.names.cend(),
                            [&](const auto& name) { return name.first == sentence.language; });
            if (!named) {
                const QString name = StopAnnouncement::AnnouncedStop(sentence.language, text);
                announced.names.push_back({sentence.language, name.isEmpty() ? text : name});
            }
            continue;
        }
        // The first match stays, while a Japanese sentence that does not match leaves the search
        // open.
        if (!announced.stop.isEmpty())
            continue;
        const QRegularExpressionMatch match = Spoken.match(sentence.text.trimmed());
        if (!match.hasMatch())
            continue;
        announced.stop = RubyNotation::Plain(match.captured(1));
        // Taken from the captured text, since `stop` has already lost its readings.
        announced.reading = writtenReading(match.captured(1));
    }
    return announced;
}
