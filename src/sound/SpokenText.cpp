#include "sound/SpokenText.h"

#include "announce/RubyNotation.h"
#include "announce/SentenceSplit.h"
#include "sound/SpeakableKana.h"

namespace SpokenText {

std::vector<SpokenWord> Words(const KanaReader& reader, const ReadingStep::Tables& tables,
                              const QString& sentence) {
    std::vector<SpokenWord> words;
    for (const ReadingStep::Part& part : ReadingStep::Parts(sentence, tables)) {
        if (part.known()) {
            words.push_back({part.text, part.kana, part.kana, true, part.suffix, false});
            continue;
        }
        for (const KanaReader::Word& word : reader.words(part.text))
            words.push_back(
                {word.surface, word.reading, word.pronunciation, word.known, false, word.suffix});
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
