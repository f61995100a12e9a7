/*
 * Adds the reading, the stop's names by language and the English lines to a passenger state, in
 * place. Each tape entry is parsed once into an EntryStop, and both the stop shown and the
 * headsign are then looked up in that one list.
 */
#include "passenger/TapeWords.h"

#include "announce/EnglishAnnouncement.h"
#include "announce/EntryStop.h"

namespace passenger {
namespace {

// The entry for `stop`: the one at `position` when it announces it, else the first.
const EntryStop* EntryFor(const std::vector<EntryStop>& entryStops, const QString& stop,
                          qint32 position) {
    if (stop.isEmpty())
        return nullptr;
    // Positions count from 1. When a stop is on the tape twice, the position picks the right
    // entry; 0 or one past the end falls through to the search.
    if (position >= 1 && position <= qint32(entryStops.size()) &&
        entryStops[size_t(position - 1)].stop == stop) {
        return &entryStops[size_t(position - 1)];
    }
    for (const EntryStop& entryStop : entryStops) {
        if (entryStop.stop == stop)
            return &entryStop;
    }
    return nullptr;
}

QString EnglishStopName(const EntryStop* entryStop) {
    if (!entryStop)
        return {};
    for (const QString& sentence : entryStop->english) {
        // The first sentence that yields a name wins; sentences without one are passed over.
        if (const QString name = EnglishAnnouncement::AnnouncedStop(sentence); !name.isEmpty())
            return name;
    }
    return {};
}

}  // namespace

void AddTapeWords(PassengerState& state, const std::vector<TapeEntry>& entries, qint32 position) {
    if (state.cleared || state.route.isEmpty())
        return;
    std::vector<EntryStop> entryStops;
    entryStops.reserve(entries.size());
    bool english = false;
    for (const TapeEntry& entry : entries) {
        entryStops.push_back(EntryStopOf(entry.Text));
        english = english || !entryStops.back().english.isEmpty();
    }
    // This points into entryStops, so the vector must not grow from here on.
    const EntryStop* stop = EntryFor(entryStops, state.stop, position);
    if (stop)
        state.reading = stop->reading;
    // Added even when the tape has no entry for the stop. Lines are appended, so a second call on
    // the same state would double them.
    if (!state.stop.isEmpty())
        state.lines.push_back({SpeechLanguageCode(SpeechLanguage::Japanese), state.stop});
    if (stop) {
        for (const auto& [language, name] : stop->names)
            state.lines.push_back({SpeechLanguageCode(language), name});
    }
    if (!english)
        return;
    PassengerState::English lines;
    lines.route = QStringLiteral("Route %1").arg(state.route);
    // Position 0 matches no entry, so the headsign takes the first one that announces it. Route 12
    // with the English name "Central Station" gives "Route 12 for Central Station"; without a name
    // it stays "Route 12".
    if (const QString headsign = EnglishStopName(EntryFor(entryStops, state.headsign, 0));
        !headsign.isEmpty()) {
        lines.route += QStringLiteral(" for ") + headsign;
    }
    if (stop)
        lines.stop = stop->english.join(QLatin1Char(' '));
    lines.nightFare = QStringLiteral("Late-night fare");
    state.english = lines;
}

}  // namespace passenger
