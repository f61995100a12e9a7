#include "sound/ReadingStep.h"

#include "announce/RubyNotation.h"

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

void AppendUnknown(std::vector<Part>& parts, const QString& text) {
    if (text.isEmpty())
        return;
    if (!parts.empty() && !parts.back().known())
        parts.back().text += text;
    else
        parts.push_back({text, {}, false});
}

// Cuts every part the dictionary would read where `table` knows a word.
std::vector<Part> Apply(const std::vector<Part>& parts, const std::vector<KnownReading>& table) {
    std::vector<Part> result;
    for (const Part& part : parts) {
        if (part.known()) {
            result.push_back(part);
            continue;
        }
        const QString& text = part.text;
        qsizetype plainStart = 0;
        for (qsizetype i = 0; i < text.size();) {
            const KnownReading* best = nullptr;
            for (const KnownReading& reading : table) {
                if (reading.written.isEmpty() ||
                    (best && reading.written.size() <= best->written.size()))
                    continue;
                if (!QStringView(text).mid(i).startsWith(reading.written))
                    continue;
                if (reading.suffix) {
                    const qsizetype end = i + reading.written.size();
                    const bool afterName = i > plainStart
                                               ? EndsInName(text.left(i))
                                               : !result.empty() && !result.back().suffix &&
                                                     EndsInName(result.back().text);
                    if (!afterName || (end < text.size() && IsKanji(text[end])))
                        continue;
                }
                best = &reading;
            }
            if (!best) {
                ++i;
                continue;
            }
            AppendUnknown(result, text.mid(plainStart, i - plainStart));
            result.push_back({best->written, best->kana, best->suffix});
            i += best->written.size();
            plainStart = i;
        }
        AppendUnknown(result, text.mid(plainStart));
    }
    return result;
}

}  // namespace

std::vector<KnownReading> Normalised(std::vector<KnownReading> readings) {
    for (KnownReading& reading : readings)
        reading.written = reading.written.normalized(QString::NormalizationForm_KC);
    return readings;
}

std::vector<Part> Parts(const QString& text, const Tables& tables) {
    std::vector<Part> parts;
    for (const RubyNotation::Piece& piece : RubyNotation::Split(text)) {
        const QString shown = piece.text.normalized(QString::NormalizationForm_KC);
        if (piece.kana.isEmpty())
            AppendUnknown(parts, shown);
        else
            parts.push_back({shown, piece.kana, false});
    }
    parts = Apply(parts, tables.user);
    return Apply(parts, tables.vocabulary);
}

}  // namespace ReadingStep
