#include "passenger/TapeWords.h"

#include <QRegularExpression>
#include <QStringList>

#include "announce/EnglishAnnouncement.h"
#include "announce/RubyNotation.h"
#include "sound/SentenceSplit.h"

namespace passenger {
namespace {

// What one entry says of a stop.
struct Announcement {
    // The stop it announces as the board shows it; empty when it announces none.
    QString stop;
    QString reading;
    QStringList english;
};

// The reading of a stop name as written: its bases with readings in kana, the rest as it
// stands; empty when it writes no reading.
QString WrittenReading(const QString& name) {
    QString reading;
    bool written = false;
    for (const RubyNotation::Piece& piece : RubyNotation::Split(name)) {
        written = written || !piece.kana.isEmpty();
        reading += piece.kana.isEmpty() ? piece.text : piece.kana;
    }
    return written ? reading : QString();
}

Announcement Announced(const TapeEntry& entry) {
    static const QRegularExpression Spoken(
        QStringLiteral("^(?:次は、終点|次は|終点)、(.+)です。$"));
    Announcement announcement;
    for (const SentenceSplit::Sentence& sentence : SentenceSplit::Split(entry.Text)) {
        if (sentence.language == SpeechLanguage::English) {
            announcement.english << RubyNotation::Plain(sentence.text).trimmed();
            continue;
        }
        if (!announcement.stop.isEmpty())
            continue;
        const QRegularExpressionMatch match = Spoken.match(sentence.text.trimmed());
        if (!match.hasMatch())
            continue;
        announcement.stop = RubyNotation::Plain(match.captured(1));
        announcement.reading = WrittenReading(match.captured(1));
    }
    return announcement;
}

// The entry for `stop`: the one at `position` when it announces it, else the first.
const Announcement* EntryFor(const std::vector<Announcement>& announcements, const QString& stop,
                             qint32 position) {
    if (stop.isEmpty())
        return nullptr;
    if (position >= 1 && position <= qint32(announcements.size()) &&
        announcements[size_t(position - 1)].stop == stop) {
        return &announcements[size_t(position - 1)];
    }
    for (const Announcement& announcement : announcements) {
        if (announcement.stop == stop)
            return &announcement;
    }
    return nullptr;
}

QString EnglishStopName(const Announcement* announcement) {
    if (!announcement)
        return {};
    for (const QString& sentence : announcement->english) {
        if (const QString name = EnglishAnnouncement::AnnouncedStop(sentence); !name.isEmpty())
            return name;
    }
    return {};
}

}  // namespace

void AddTapeWords(PassengerState& state, const std::vector<TapeEntry>& entries, qint32 position) {
    if (state.cleared || state.route.isEmpty())
        return;
    std::vector<Announcement> announcements;
    announcements.reserve(entries.size());
    bool english = false;
    for (const TapeEntry& entry : entries) {
        announcements.push_back(Announced(entry));
        english = english || !announcements.back().english.isEmpty();
    }
    const Announcement* stop = EntryFor(announcements, state.stop, position);
    if (stop)
        state.reading = stop->reading;
    if (!english)
        return;
    PassengerState::English lines;
    lines.route = QStringLiteral("Route %1").arg(state.route);
    if (const QString headsign = EnglishStopName(EntryFor(announcements, state.headsign, 0));
        !headsign.isEmpty()) {
        lines.route += QStringLiteral(" for ") + headsign;
    }
    if (stop)
        lines.stop = stop->english.join(QLatin1Char(' '));
    lines.nightFare = QStringLiteral("Late-night fare");
    state.english = lines;
}

}  // namespace passenger
