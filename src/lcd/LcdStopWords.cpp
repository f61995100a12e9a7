/*
 * Finds the tape's entry for the stop shown and turns its sentences into lines. An entry matches
 * when the stop EntryStopOf finds in its text equals the state's stop name; its sentences then
 * lose their ruby, are grouped by language and joined into one line each.
 */
#include "lcd/LcdStopWords.h"

#include <map>

#include "announce/EnglishAnnouncement.h"
#include "announce/EntryStop.h"
#include "announce/RubyNotation.h"
#include "announce/SentenceSplit.h"

namespace lcd {

StopWords StopWordsOf(const drive::BusState& state) {
    StopWords words;
    if (state.cleared || state.stopName.isEmpty())
        return words;
    const std::vector<TapeEntry>& entries = state.tape.entries;
    const qint32 position = state.tape.position;
    std::vector<SentenceSplit::Sentence> sentences;
    // The position counts from 1: 3 is entries[2], and 0 or one past the end leaves the choice to
    // the search below.
    if (position >= 1 && position <= qint32(entries.size())) {
        const EntryStop stop = EntryStopOf(entries[size_t(position - 1)].Text);
        if (stop.stop == state.stopName) {
            words.reading = stop.reading;
            sentences = state.tape.sentences;
        }
    }
    // Also reached when the tape's own entry matched but the tape holds no sentences; the first
    // match then gives the reading too.
    if (sentences.empty()) {
        for (const TapeEntry& entry : entries) {
            const EntryStop stop = EntryStopOf(entry.Text);
            if (stop.stop != state.stopName)
                continue;
            words.reading = stop.reading;
            sentences = SentenceSplit::Split(entry.Text);
            break;
        }
    }
    // Ordered by language, whichever languages the tape speaks.
    std::map<SpeechLanguage, QStringList> byLanguage;
    for (const SentenceSplit::Sentence& sentence : sentences) {
        if (sentence.language == SpeechLanguage::Japanese)
            continue;
        const QString text = RubyNotation::Plain(sentence.text).trimmed();
        const QString named = EnglishAnnouncement::AnnouncedStop(text);
        byLanguage[sentence.language] << (named.isEmpty() ? text : named);
    }
    for (const auto& [language, texts] : byLanguage)
        words.lines.push_back({language, texts.join(QLatin1Char(' '))});
    return words;
}

}  // namespace lcd
