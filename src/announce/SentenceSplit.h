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
std::vector<Sentence> Split(const QString& text);

// Whether `sentence` is written only in Latin script (letters, digits, punctuation, spaces)
// and holds a word of two or more letters: then the English voice speaks it.
bool IsLatinOnly(const QString& sentence);

}  // namespace SentenceSplit
