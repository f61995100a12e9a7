#pragma once

#include <QString>
#include <vector>

#include "sound/KanaReader.h"
#include "sound/ReadingStep.h"
#include "sound/SpeechVoice.h"

// An entry's text as the voice reads it: cut into sentences, each Japanese sentence read by
// the reading step and then the dictionary, each sentence in another language
// left as written to its own voice.
namespace SpokenText {

// The words of one Japanese sentence: the known readings, then the dictionary's words.
std::vector<SpokenWord> Words(const KanaReader& reader, const ReadingStep::Tables& tables,
                              const QString& sentence);

// What the synthesiser is handed for `text`, sentence by sentence.
std::vector<SpeechPiece> Pieces(const KanaReader& reader, const ReadingStep::Tables& tables,
                                const QString& text);

}  // namespace SpokenText
