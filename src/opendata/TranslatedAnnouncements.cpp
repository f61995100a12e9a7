/*
 * Turns a comma-separated language list into an ordered list of codes and extends imported routes
 * with translated names and spoken sentences. ImportLanguages checks the list, and its result is
 * what NeedsUtf8Tapes and AddLanguages expect. AddLanguages edits the routes in place and appends
 * to the announcement texts already there, so a second run over the same import would add every
 * sentence again.
 */
#include "opendata/TranslatedAnnouncements.h"

#include <QSet>

#include "announce/SpeechLanguage.h"
#include "announce/StopAnnouncement.h"
#include "host/Failure.h"

namespace opendata {

namespace {

// The order counts: the first entry opens every result of ImportLanguages, and the others follow
// in this sequence.
const QStringList Known = {QStringLiteral("ja"), QStringLiteral("en"), QStringLiteral("zh"),
                           QStringLiteral("ko")};

}  // namespace

QStringList ImportLanguages(const QString& list) {
    QSet<QString> asked;
    for (const QString& code : list.split(u',', Qt::SkipEmptyParts)) {
        // Case and surrounding blanks don't matter, but a part of blanks alone is not skipped as
        // empty: "en," passes, while "en, " fails here as unknown.
        const QString lower = code.trimmed().toLower();
        if (!Known.contains(lower))
            throw Failure(Failure::InvalidPropertyValue,
                          QStringLiteral("unknown language \"%1\": the languages are ja, en, zh "
                                         "and ko")
                              .arg(code.trimmed()));
        asked.insert(lower);
    }
    if (asked.isEmpty())
        throw Failure(Failure::InvalidPropertyValue, QStringLiteral("no language given"));
    QStringList languages = {Known.front()};
    // Walking Known rather than the input fixes the order and drops duplicates: "KO,en,ko" gives
    // ja, en, ko.
    for (const QString& code : Known.mid(1)) {
        if (asked.contains(code))
            languages.push_back(code);
    }
    return languages;
}

bool NeedsUtf8Tapes(const QStringList& languages) {
    return languages.contains(u"zh"_qs) || languages.contains(u"ko"_qs);
}

StopsWithoutLanguage AddLanguages(FeedImport& imported, const Feed& feed,
                                  const FeedTranslations& translations,
                                  const QStringList& languages) {
    std::map<QString, QSet<int>> missing;
    const QStringList spoken = {QStringLiteral("zh"), QStringLiteral("ko")};
    for (ImportedRoute& route : imported.Routes) {
        for (const QString& language : languages) {
            if (language == u"ja")
                continue;
            route.Translated.push_back(
                {language,
                 {translations.routeShortName(language, route.RouteId, route.ShortName),
                  translations.routeLongName(language, route.RouteId, route.LongName),
                  translations.headsign(language, route.Headsign)}});
        }
        // Announcements and AnnouncedStops are paired by index; the shorter one ends the loop.
        for (size_t i = 0; i < route.Announcements.size() && i < route.AnnouncedStops.size(); ++i) {
            const ImportedRoute::AnnouncedStop& announced = route.AnnouncedStops[i];
            const FeedStop& stop = feed.Stops[size_t(announced.Stop)];
            for (const QString& language : spoken) {
                if (!languages.contains(language))
                    continue;
                const QString name =
                    translations.stop(language, feed.text(stop.Id), feed.text(stop.Name));
                if (name.isEmpty()) {
                    // A set of stop indexes, so a stop announced on several routes counts once per
                    // language.
                    missing[language].insert(announced.Stop);
                    continue;
                }
                route.Announcements[i].Text += StopAnnouncement::NextStop(
                    *SpeechLanguageOf(language), name, announced.Terminal);
            }
        }
    }
    StopsWithoutLanguage counts;
    for (const auto& [language, stops] : missing)
        counts[language] = int(stops.size());
    return counts;
}

}  // namespace opendata
