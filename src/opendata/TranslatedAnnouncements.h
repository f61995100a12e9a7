#pragma once

#include <QStringList>
#include <map>

#include "opendata/Feed.h"
#include "opendata/FeedTranslations.h"
#include "opendata/GtfsImport.h"

namespace opendata {

// The codes of the import's --languages: "ja" always first, then those asked of "en", "zh",
// "ko" in this order. Throws `Failure` for a code of another language, or no code.
QStringList ImportLanguages(const QString& list);

// Whether tapes of `languages` need UTF-8: Chinese and Korean have no Shift_JIS form.
bool NeedsUtf8Tapes(const QStringList& languages);

// Stops announced without a sentence in a language, for want of its translation, by language.
using StopsWithoutLanguage = std::map<QString, int>;

// Gives every route of `imported` its names in each of `languages` beyond Japanese and English
// (`Translated`; English too when asked), and adds to every announcement one sentence in
// Chinese and in Korean where these are asked (`StopAnnouncement::NextStop`), after the
// Japanese and English ones, NAME the stop's translation; a stop without one has no sentence in
// that language, and is counted once in the result.
StopsWithoutLanguage AddLanguages(FeedImport& imported, const Feed& feed,
                                  const FeedTranslations& translations,
                                  const QStringList& languages);

}  // namespace opendata
