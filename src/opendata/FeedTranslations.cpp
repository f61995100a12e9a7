/*
 * Collects a feed's translations in one hash and answers lookups of names from it.
 * ReadFeedTranslations goes through translations.txt, storing what it can at once and setting
 * aside the headsign translations that name a trip, since their source text is only in trips.txt
 * or stop_times.txt. Those files are read afterwards, and the waiting entries are then stored
 * under the headsign itself. add() settles which of several translations stands while the hash is
 * filled, and find() sets the order of the keys tried.
 */
#include "opendata/FeedTranslations.h"

#include <optional>
#include <utility>
#include <vector>

#include "opendata/FeedTable.h"

namespace opendata {
namespace {

// These names must match what the reader builds from table_name, a dot and field_name; a row whose
// pair is none of the five is skipped.
const QString StopName = QStringLiteral("stops.stop_name");
const QString RouteShortName = QStringLiteral("routes.route_short_name");
const QString RouteLongName = QStringLiteral("routes.route_long_name");
const QString TripHeadsign = QStringLiteral("trips.trip_headsign");
const QString StopHeadsign = QStringLiteral("stop_times.stop_headsign");
// The older layout names no field: its translations are of any text.
const QString AnyField = QStringLiteral("*");

struct Language {
    QString code;
    // The higher of two translations into one language stands.
    int rank = 0;
};

// The language a feed's tag names, of those asked for.
std::optional<Language> LanguageOf(const QByteArray& tag, const QStringList& languages) {
    const QString lower = QString::fromUtf8(tag).trimmed().toLower();
    std::optional<Language> language;
    // All three Chinese tags lead to the code zh and differ by rank alone. Other tags, such as
    // en-US, match nothing and give no language.
    if (lower == u"zh-hans")
        language = Language{QStringLiteral("zh"), 3};
    else if (lower == u"zh-hant")
        language = Language{QStringLiteral("zh"), 2};
    else if (lower == u"zh" || lower == u"en" || lower == u"ko")
        language = Language{lower, 1};
    // The code is compared, not the tag, so asking for zh lets in zh-Hans and zh-Hant too.
    if (language && !languages.contains(language->code))
        return std::nullopt;
    return language;
}

QString Key(const QString& language, const QString& field, const QString& recordOrValue) {
    // Stop S1 in English gives en, stops.stop_name and #S1, parted by the control character
    // U+001F. The callers' # or = in front keeps a record id from meeting an equal text.
    return language + u'\x1f' + field + u'\x1f' + recordOrValue;
}

// A stop_sequence as a number where it is one, so that "05" and "5" name one stop.
QString Sequence(const QByteArray& text) {
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(number) : QString::fromUtf8(text.trimmed());
}

// A translation waiting for the text it translates: that of a trip's headsign, or of the
// stop_headsign of one stop of a trip.
struct Waiting {
    Language language;
    QString text;
};

}  // namespace

void FeedTranslations::add(const QString& key, const QString& text, int rank) {
    Found& found = m_found[key];
    // At equal rank the first translation stays. With zh-Hant (2), zh-Hans (3) and zh (1) in that
    // order, the second replaces the first and the third changes nothing.
    if (found.text.isEmpty() || rank > found.rank)
        found = Found{text, rank};
}

QString FeedTranslations::find(const QString& language, const QString& field, const QString& record,
                               const QString& value) const {
    // A translation of the exact record goes before one of its text, and one for the field before
    // one for any field.
    if (!record.isEmpty()) {
        if (const auto found = m_found.constFind(Key(language, field, u'#' + record));
            found != m_found.constEnd())
            return found->text;
    }
    if (value.isEmpty())
        return {};
    for (const QString& in : {field, AnyField}) {
        if (const auto found = m_found.constFind(Key(language, in, u'=' + value));
            found != m_found.constEnd())
            return found->text;
    }
    return {};
}

QString FeedTranslations::stop(const QString& language, const QString& stopId,
                               const QString& name) const {
    return find(language, StopName, stopId, name);
}

QString FeedTranslations::routeShortName(const QString& language, const QString& routeId,
                                         const QString& name) const {
    return find(language, RouteShortName, routeId, name);
}

QString FeedTranslations::routeLongName(const QString& language, const QString& routeId,
                                        const QString& name) const {
    return find(language, RouteLongName, routeId, name);
}

QString FeedTranslations::headsign(const QString& language, const QString& headsign) const {
    // No record is passed, because the reader files headsign translations by their text even where
    // the feed gives them by trip.
    const QString trip = find(language, TripHeadsign, {}, headsign);
    return !trip.isEmpty() ? trip : find(language, StopHeadsign, {}, headsign);
}

FeedTranslations ReadFeedTranslations(const FeedSource& source, const QStringList& languages) {
    FeedTranslations translations;
    // One allowance of rows covers all the files read here, as each table counts down the same
    // variable.
    qsizetype rowsLeft = MaxFeedRows;
    FeedTable table(source, QStringLiteral("translations.txt"), false, rowsLeft);
    if (!table.present())
        return translations;
    const int translation = table.column("translation");
    // By trip_id, and by trip_id and stop_sequence.
    QHash<QString, std::vector<Waiting>> tripWaits;
    QHash<std::pair<QString, QString>, std::vector<Waiting>> stopWaits;
    // The column table_name decides between the layouts. Asking for it as optional only probes,
    // and asking again gives the same position.
    if (table.column("table_name", false) >= 0) {
        const int tableName = table.column("table_name");
        const int fieldName = table.column("field_name");
        const int languageColumn = table.column("language");
        const int record = table.column("record_id", false);
        const int subRecord = table.column("record_sub_id", false);
        const int value = table.column("field_value", false);
        table.read([&](const FeedRow& row) {
            const std::optional<Language> language =
                LanguageOf(row.transient(languageColumn), languages);
            const QString text = row.text(translation).trimmed();
            if (!language || text.isEmpty())
                return;
            const QString field = row.text(tableName) + u'.' + row.text(fieldName);
            if (field != StopName && field != RouteShortName && field != RouteLongName &&
                field != TripHeadsign && field != StopHeadsign)
                return;
            const QString recordId = row.text(record);
            // A missing record_id column reads as empty too, so such rows are stored by value.
            if (recordId.isEmpty()) {
                translations.add(Key(language->code, field, u'=' + row.text(value)), text,
                                 language->rank);
            } else if (field == TripHeadsign) {
                // The trip's id says nothing of the headsign's text, so the translation waits for
                // trips.txt.
                tripWaits[recordId].push_back({*language, text});
            } else if (field == StopHeadsign) {
                stopWaits[{recordId, Sequence(row.bytes(subRecord))}].push_back({*language, text});
            } else {
                translations.add(Key(language->code, field, u'#' + recordId), text, language->rank);
            }
        });
    } else {
        const int id = table.column("trans_id");
        const int languageColumn = table.column("lang");
        table.read([&](const FeedRow& row) {
            const std::optional<Language> language =
                LanguageOf(row.transient(languageColumn), languages);
            const QString text = row.text(translation).trimmed();
            if (language && !text.isEmpty())
                translations.add(Key(language->code, AnyField, u'=' + row.text(id)), text,
                                 language->rank);
        });
    }
    // A headsign's translation by record is kept by the headsign it translates.
    const auto addWaiting = [&](const std::vector<Waiting>& waits, const QString& field,
                                const QString& headsign) {
        // find() never looks up an empty value, so an entry for it would be of no use.
        if (headsign.isEmpty())
            return;
        // Trips that share a headsign share one key: if the "Harbour" of trip T1 is translated,
        // all trips to "Harbour" get that text, and at equal rank the first one read stands.
        for (const Waiting& wait : waits)
            translations.add(Key(wait.language.code, field, u'=' + headsign), wait.text,
                             wait.language.rank);
    };
    if (!tripWaits.isEmpty()) {
        FeedTable trips(source, QStringLiteral("trips.txt"), false, rowsLeft);
        const int id = trips.column("trip_id");
        const int headsign = trips.column("trip_headsign", false);
        trips.read([&](const FeedRow& row) {
            if (const auto found = tripWaits.constFind(row.text(id)); found != tripWaits.cend())
                addWaiting(*found, TripHeadsign, row.text(headsign).trimmed());
        });
    }
    if (!stopWaits.isEmpty()) {
        FeedTable stopTimes(source, QStringLiteral("stop_times.txt"), false, rowsLeft);
        const int trip = stopTimes.column("trip_id");
        const int sequence = stopTimes.column("stop_sequence");
        const int headsign = stopTimes.column("stop_headsign", false);
        stopTimes.read([&](const FeedRow& row) {
            // Both sides go through Sequence(), so a record_sub_id of 05 finds the row with
            // stop_sequence 5.
            const auto found =
                stopWaits.constFind({row.text(trip), Sequence(row.transient(sequence))});
            if (found != stopWaits.cend())
                addWaiting(*found, StopHeadsign, row.text(headsign).trimmed());
        });
    }
    return translations;
}

}  // namespace opendata
