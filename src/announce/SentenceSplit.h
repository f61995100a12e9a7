#pragma once

#include <QString>
#include <vector>

#include "announce/SpeechLanguage.h"

// An entry cut into the sentences the engine synthesises one after another, so that the
// first is heard as soon as it is ready and only a sentence or two is ever held in memory.
namespace SentenceSplit {

struct Sentence {
    QString text;
    SpeechLanguage language = SpeechLanguage::Japanese;

    bool operator==(const Sentence&) const = default;
};

// The longest piece synthesised at once: a longer sentence is cut after its last comma or
// space before this length, or at it when it has none.
inline constexpr qsizetype PieceLength = 120;

// The sentences of `text`, each with its end mark: it is cut after 。．！？.!? (a full stop
// between digits is a decimal point) and at line ends, never inside a reading written
// 《…》. Sentences with nothing but spaces are left out.
//
// A sentence that starts with a language's mark, its code in brackets ("[zh]", "[ko]", "[en]"
// or "[ja]", after spaces if any), is in that language, and its text goes on without the mark,
// which is never spoken nor shown; the pieces a long sentence is cut into keep its mark's
// language. A sentence without a mark is in the language of its script (`LanguageOf`).
std::vector<Sentence> Split(const QString& text);

// The language of `sentence` by its script: Korean where it holds Hangul, else Japanese where
// it holds kana, else English where it is written only in Latin letters (with their accents
// and macrons), digits, punctuation and spaces, and holds a word of two letters or more;
// Japanese for anything else, Han characters alone among them: Chinese written in Han
// characters only is told from Japanese by its mark.
SpeechLanguage LanguageOf(const QString& sentence);

}  // namespace SentenceSplit
