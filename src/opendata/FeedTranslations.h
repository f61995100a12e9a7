#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "opendata/FeedFiles.h"

namespace opendata {

// A feed's names in the languages announced beside Japanese (en, zh, ko), from
// translations.txt in either of its layouts: the newer one by table, field and record
// (record_id, with record_sub_id for a stop_headsign: the trip and its stop_sequence) or by
// the field's value (field_value), and the older one by the translated text (trans_id).
// Chinese is taken from zh-Hans where the feed has it, else from zh-Hant, else from zh.
class FeedTranslations {
  public:
    // The name in `language` of the stop `stopId` called `name`; empty without a translation.
    QString stop(const QString& language, const QString& stopId, const QString& name) const;
    QString routeShortName(const QString& language, const QString& routeId,
                           const QString& name) const;
    QString routeLongName(const QString& language, const QString& routeId,
                          const QString& name) const;
    // A trip_headsign or stop_headsign `headsign` in `language`.
    QString headsign(const QString& language, const QString& headsign) const;

  private:
    friend FeedTranslations ReadFeedTranslations(const FeedSource& source,
                                                 const QStringList& languages);
    struct Found {
        QString text;
        int rank = 0;
    };
    void add(const QString& key, const QString& text, int rank);
    QString find(const QString& language, const QString& field, const QString& record,
                 const QString& value) const;

    // By language, field ("stops.stop_name"), and "#record" or "=value" ("*" as the field for
    // the older layout, which names no field).
    QHash<QString, Found> m_found;
};

// The translations of the feed into `languages` (any of "en", "zh", "ko"). Reads trips.txt, and
// stop_times.txt, again only where a headsign's translation names its trip. Throws `Failure`
// naming the file and line where one of these files is not comma-separated text or lacks a
// column it needs.
FeedTranslations ReadFeedTranslations(const FeedSource& source, const QStringList& languages);

}  // namespace opendata
