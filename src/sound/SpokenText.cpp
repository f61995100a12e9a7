#include "sound/SpokenText.h"

#include <algorithm>
#include <optional>

#include "announce/RubyNotation.h"
#include "announce/SentenceSplit.h"
#include "sound/LongVowels.h"
#include "sound/SpeakableKana.h"

namespace SpokenText {
namespace {

using ReadingStep::Part;

QString Katakana(const QString& kana) {
    QString katakana = kana;
    for (QChar& c : katakana) {
        if (c >= u'\u3041' && c <= u'\u3096')
            c = QChar(c.unicode() + 0x60);
    }
    return katakana;
}

bool IsKatakanaWord(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c >= u'\u30A1' && c <= u'\u30FC'; });
}

// A dictionary word's pronunciation with its long vowels as the voice says them; where the
// dictionary has none, its spelling is said with the long vowels it spells. A word written in
// katakana is said as written: a loanword writes its long vowels with ー (スペイン, メイン).
QString Pronunciation(const KanaReader::Word& word) {
    if (IsKatakanaWord(word.surface))
        return word.pronunciation;
    return word.pronunciation == word.surface ? LongVowels::Marked(word.pronunciation)
                                              : LongVowels::MarkedE(word.pronunciation);
}

SpokenWord DictionaryWord(const KanaReader::Word& word) {
    return {word.surface, word.reading, Pronunciation(word), word.known, false, word.suffix};
}

// A known reading as it is said: the dictionary's pronunciation where the dictionary reads the
// written form so too, since it knows where its words meet (しおうら of 塩浦 is シオウラ);
// otherwise the kana with the long vowels they spell.
SpokenWord KnownWord(const KanaReader& reader, const Part& part) {
    QString reading, pronunciation;
    for (const KanaReader::Word& word : reader.words(part.text)) {
        reading += Katakana(word.reading);
        pronunciation += Pronunciation(word);
    }
    if (reading != Katakana(part.kana))
        pronunciation = LongVowels::Marked(part.kana);
    return {part.text, part.kana, pronunciation, true, part.suffix, false, part.romaji};
}

// A dictionary word as it is read, with where it stands in the text it was read from.
struct PlacedWord {
    KanaReader::Word word;
    qsizetype start = 0;
    qsizetype end = 0;
};

// The dictionary's words of `text`, placed; nothing when a word cannot be placed.
std::optional<std::vector<PlacedWord>> Placed(const KanaReader& reader, const QString& text) {
    std::vector<PlacedWord> placed;
    qsizetype at = 0;
    for (KanaReader::Word& word : reader.words(text)) {
        // The dictionary leaves out spaces.
        const qsizetype found = text.indexOf(word.surface, at);
        if (found < 0 || word.surface.isEmpty())
            return std::nullopt;
        at = found + word.surface.size();
        placed.push_back({std::move(word), found, at});
    }
    return placed;
}

// `word` as two words, the second `tail` read alike at its end; false when it does not end so.
bool AppendSplit(const KanaReader::Word& word, const SpokenWord& tail,
                 std::vector<SpokenWord>& words) {
    const SpokenWord whole = DictionaryWord(word);
    if (!whole.text.endsWith(tail.text) ||
        !Katakana(whole.reading).endsWith(Katakana(tail.reading)) ||
        !whole.pronunciation.endsWith(tail.pronunciation) || whole.text == tail.text)
        return false;
    SpokenWord head = whole;
    head.text.chop(tail.text.size());
    head.reading.chop(tail.reading.size());
    head.pronunciation.chop(tail.pronunciation.size());
    words.push_back(head);
    words.push_back(tail);
    return true;
}

// Whether a vocabulary part is inside a word of the dictionary's that the dictionary reads
// with the same kana there (前 of 東中学校前, a name of its own): the dictionary's word is
// read then. A part that is a word of its own, or that the dictionary reads otherwise, is
// read as the vocabulary has it.
bool ReadAlike(const std::vector<PlacedWord>& words, qsizetype start, qsizetype end,
               const Part& part) {
    const auto first = std::find_if(words.begin(), words.end(),
                                    [&](const PlacedWord& word) { return word.end > start; });
    auto last = first;
    while (last != words.end() && last->start < end)
        ++last;
    if (first == last || (first->start == start && std::prev(last)->end == end))
        return false;
    QString reading;
    for (auto word = first; word != last; ++word)
        reading += Katakana(word->word.reading);
    const QString kana = Katakana(part.kana);
    return std::prev(last)->end == end ? reading.endsWith(kana)
           : first->start == start     ? reading.startsWith(kana)
                                       : reading.contains(kana);
}

// The parts [first, last), none of them read in the text or by the user: each vocabulary
// part the dictionary does not read alike cuts the text, and the dictionary reads what is
// between.
void ReadStretch(const KanaReader& reader, const std::vector<Part>& parts, size_t first,
                 size_t last, std::vector<SpokenWord>& words) {
    if (first == last)
        return;
    QString text;
    std::vector<qsizetype> starts;
    for (size_t i = first; i < last; ++i) {
        starts.push_back(text.size());
        text += parts[i].text;
    }
    starts.push_back(text.size());
    const std::optional<std::vector<PlacedWord>> dictionary = Placed(reader, text);
    for (size_t i = first; i < last; ++i) {
        if (parts[i].vocabulary && !(dictionary && ReadAlike(*dictionary, starts[i - first],
                                                             starts[i - first + 1], parts[i]))) {
            ReadStretch(reader, parts, first, i, words);
            words.push_back(KnownWord(reader, parts[i]));
            ReadStretch(reader, parts, i + 1, last, words);
            return;
        }
    }
    if (!dictionary) {
        // Text the dictionary's words cannot be placed in (a lone surrogate): read as cut.
        for (size_t i = first; i < last; ++i) {
            for (const KanaReader::Word& word : reader.words(parts[i].text))
                words.push_back(DictionaryWord(word));
        }
        return;
    }
    for (const PlacedWord& placed : *dictionary) {
        // A suffix the word ends in is still written as the name's suffix in romaji.
        size_t end = 0;
        while (end + 1 < last - first && starts[end + 1] < placed.end)
            ++end;
        const Part& tail = parts[first + end];
        if (!tail.suffix || starts[end] <= placed.start || starts[end + 1] != placed.end ||
            !AppendSplit(placed.word, KnownWord(reader, tail), words))
            words.push_back(DictionaryWord(placed.word));
    }
}

}  // namespace

std::vector<SpokenWord> Words(const KanaReader& reader, const ReadingStep::Tables& tables,
                              const QString& sentence) {
    const std::vector<Part> parts = ReadingStep::Parts(sentence, tables);
    std::vector<SpokenWord> words;
    for (size_t i = 0; i < parts.size();) {
        if (parts[i].known() && !parts[i].vocabulary) {
            words.push_back(KnownWord(reader, parts[i++]));
            continue;
        }
        size_t end = i;
        while (end < parts.size() && (!parts[end].known() || parts[end].vocabulary))
            ++end;
        ReadStretch(reader, parts, i, end, words);
        i = end;
    }
    return words;
}

std::vector<SpeechPiece> Pieces(const KanaReader& reader, const ReadingStep::Tables& tables,
                                const QString& text) {
    std::vector<SpeechPiece> pieces;
    for (const SentenceSplit::Sentence& sentence : SentenceSplit::Split(text)) {
        if (sentence.language != SpeechLanguage::Japanese) {
            pieces.push_back({sentence.language, RubyNotation::Plain(sentence.text).trimmed()});
            continue;
        }
        QString pronunciation;
        for (const SpokenWord& word : Words(reader, tables, sentence.text))
            pronunciation += word.pronunciation;
        pieces.push_back({SpeechLanguage::Japanese, SpeakableKana::From(pronunciation)});
    }
    return pieces;
}

}  // namespace SpokenText
