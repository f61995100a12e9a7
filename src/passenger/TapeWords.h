#pragma once

#include <QtGlobal>
#include <vector>

#include "announce/TapeEntry.h"
#include "passenger/PassengerState.h"

namespace passenger {

// Gives `state` what the route's speech tape says of what it shows: the reading of the stop
// and, when any entry of the tape has an English sentence, the lines in English.
//
// The stop's entry is the one with a sentence "次は、Xです。", "終点、Xです。" or
// "次は、終点、Xです。" whose X, its
// written readings 漢字《かな》 left out, is the stop shown: the entry at `position` (where the
// tape stands) when it is one, else the first. Its reading is X with every written reading in
// place of its base, when X writes one; its English is its Latin sentences, in order. The
// route's English names the headsign's stop by the English of its entry, when the tape has an
// entry for it. The lines are the stop shown in Japanese, then as the entry names it in each
// other language (EntryStop::names). A cleared state, or one before any route, gets nothing.
void AddTapeWords(PassengerState& state, const std::vector<TapeEntry>& entries, qint32 position);

}  // namespace passenger
