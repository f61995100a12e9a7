/*
 * Cuts a text into parts with a known kana reading and parts left open, by passing one list
 * through successive sources. Parts starts the list from the ruby notation; Apply then rebuilds it
 * with the user's table and again with the vocabulary table. A part that already has a reading is
 * copied through unchanged, so an earlier source wins over a later one. Texts and table entries
 * both go through Normalised, which is what lets them match character by character.
 */
#include "sound/ReadingStep.h"

#include <algorithm>

#include "announce/RubyNotation.h"
#include "sound/CountedNumbers.h"
#include "sound/KanjiVariants.h"

namespace ReadingStep {
namespace {

bool IsKanji(QChar c) {
    return (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') || c == u'々' ||
           c == u'ヶ';
}

bool IsKatakana(QChar c) {
    return c >= u'\u30A1' && c <= u'\u30FA';
}

bool EndsInName(const QString& text) {
    return !text.isEmpty() && (IsKanji(text.back()) || IsKatakana(text.back()));
}

// Joins neighbouring unread pieces, so that the dictionary gets them as one run of text and a cut
// falls only beside a known reading. Empty text adds no part.
void AppendUnknown(std::vector<Part>& parts, const QString& text) {
    if (text.isEmpty())
        return;
    if (!parts.empty() && !parts.back().known())
        parts.back().text += text;
    else
        parts.push_back({text, {}});
}

// Cuts every part the dictionary would read where `table` knows a word; for the program's
// vocabulary also where digits are followed by a counter.
std::vector<Part> Apply(const std::vector<Part>& parts, const Table& table, bool vocabulary) {
    std::vector<Part> result;
    for (const Part& part : parts) {
        if (part.known()) {
            result.push_back(part);
            continue;
        }
        const QString& text = part.text;
        qsizetype plainStart = 0;
        for (qsizetype i = 0; i < text.size();) {
            const auto accepts = [&](const KnownReading& reading) {
                if (!reading.suffix)
                    return true;
                const qsizetype end = i + reading.written.size();
                // With unread text since the last match, the character just before i decides.
                // Otherwise the last finished part does, and it must not be a suffix itself, so
                // two suffix readings never follow each other directly.
                const bool afterName = i > plainStart ? EndsInName(text.left(i))
                                                      : !result.empty() && !result.back().suffix &&
                                                            EndsInName(result.back().text);
                // A kanji right after the match suggests a longer word, so the suffix is refused.
                // Only this part is looked at: its end counts as a free end.
                return afterName && (end >= text.size() || !IsKanji(text[end]));
            };
            const KnownReading* best = table.LongestAt(text, i, accepts);
            // A vocabulary word starting at the same place goes before a counted number.
            const auto counted = vocabulary && !best ? CountedNumbers::At(text, i) : std::nullopt;
            if (counted) {
                AppendUnknown(result, text.mid(plainStart, i - plainStart));
                const QString digits = text.mid(i, counted->digits);
                // For "10分", digits is 2 and length is 3: the parts are "10", which keeps its
                // digits as romaji, and "分", marked as a suffix.
                result.push_back({digits, counted->numberKana, false, true, digits});
                result.push_back({text.mid(i + counted->digits, counted->length - counted->digits),
                                  counted->counterKana, true, true});
                i += counted->length;
                plainStart = i;
                continue;
            }
            if (!best) {
                ++i;
                continue;
            }
            AppendUnknown(result, text.mid(plainStart, i - plainStart));
            result.push_back({best->written, best->kana, best->suffix, vocabulary, best->romaji});
            i += best->written.size();
            plainStart = i;
        }
        AppendUnknown(result, text.mid(plainStart));
    }
    return result;
}

}  // namespace

QString Normalised(const QString& text) {
    return KanjiVariants::Standard(text.normalized(QString::NormalizationForm_KC));
}

Table::Table(const std::vector<KnownReading>& readings) {
    for (KnownReading reading : readings) {
        reading.written = Normalised(reading.written);
        if (reading.written.isEmpty() || m_byWritten.contains(reading.written))
            continue;
        // The index stored is the one the reading gets from the push_back below; nothing may be
        // added to m_readings in between.
        m_byWritten.insert(reading.written, m_readings.size());
        std::vector<qsizetype>& lengths = m_lengths[reading.written.front()];
        // Each length is kept once, in descending order: words of 2, 4 and 3 characters give 4, 3,
        // 2, and LongestAt can stop at its first accepted match.
        if (std::find(lengths.begin(), lengths.end(), reading.written.size()) == lengths.end()) {
            lengths.insert(std::upper_bound(lengths.begin(), lengths.end(), reading.written.size(),
                                            std::greater<>()),
                           reading.written.size());
        }
        m_readings.push_back(std::move(reading));
    }
}

// `at` must lie inside `text`. When `accepts` refuses a long match, shorter ones are still tried.
// The pointer returned points into the table and is good only as long as the table is.
const KnownReading* Table::LongestAt(
    QStringView text, qsizetype at, const std::function<bool(const KnownReading&)>& accepts) const {
    const auto lengths = m_lengths.constFind(text[at]);
    if (lengths == m_lengths.constEnd())
        return nullptr;
    for (const qsizetype length : *lengths) {
        if (at + length > text.size())
            continue;
        const auto found = m_byWritten.constFind(text.mid(at, length).toString());
        if (found != m_byWritten.constEnd() && accepts(m_readings[*found]))
            return &m_readings[*found];
    }
    return nullptr;
}

std::vector<Part> Parts(const QString& text, const Tables& tables) {
    std::vector<Part> parts;
    for (const RubyNotation::Piece& piece : RubyNotation::Split(text)) {
        const QString shown = Normalised(piece.text);
        if (piece.kana.isEmpty())
            AppendUnknown(parts, shown);
        else
            parts.push_back({shown, piece.kana});
    }
    parts = Apply(parts, tables.user, false);
    return Apply(parts, tables.vocabulary, true);
}

}  // namespace ReadingStep
