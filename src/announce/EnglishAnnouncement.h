#pragma once

#include <QString>

// The English sentence that follows the Japanese one on two-language tapes, in the form city
// buses in Japan use.
namespace EnglishAnnouncement {

// "The next stop is NAME." or, at the last stop, "The next stop is NAME, the last stop."
QString NextStop(const QString& name, bool lastStop);

// NAME of a sentence NextStop writes (spaces around it ignored); empty for any other sentence.
QString AnnouncedStop(const QString& sentence);

}  // namespace EnglishAnnouncement
