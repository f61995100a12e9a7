/*
 * Tells pieces holding a letter or digit from those of only punctuation or spaces.
 */
#include "sound/SentenceSpeech.h"

#include <algorithm>

namespace SentenceSpeech {

bool Speakable(const SpeechPiece& piece) {
    return std::any_of(piece.text.cbegin(), piece.text.cend(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace SentenceSpeech
