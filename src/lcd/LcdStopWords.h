#pragma once

#include <QString>
#include <vector>

#include "announce/SpeechLanguage.h"
#include "drive/BusState.h"

namespace lcd {

// A line under the stop's name in a language other than Japanese.
struct ForeignLine {
    SpeechLanguage language = SpeechLanguage::English;
    QString text;
    bool operator==(const ForeignLine&) const = default;
};

// What the speech tape says of the stop shown: its reading, and a line for each other language
// its entry speaks, in the order of the languages.
struct StopWords {
    QString reading;
    std::vector<ForeignLine> lines;
    bool operator==(const StopWords&) const = default;
};

// The words of the tape's entry that announces the stop shown: the entry the tape stands on
// when it announces that stop (its sentences as the tape split them), else the first that does.
// A line is the stop's name where the sentence is the announcement "The next stop is NAME.",
// else the entry's sentences in that language. Nothing for a cleared state.
StopWords StopWordsOf(const drive::BusState& state);

}  // namespace lcd
