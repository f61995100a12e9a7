#pragma once

#include <QString>

#include "announce/SpeechLanguage.h"

// The sentence that announces the next stop in each language of a tape, in the forms city
// buses in Japan use, and the stop such a sentence names.
namespace StopAnnouncement {

//   ja  "次は、NAMEです。"                   "終点、NAMEです。"
//   en  "The next stop is NAME."            "The next stop is NAME, the last stop."
//   zh  "[zh]下一站是 NAME。"                "[zh]下一站是终点站 NAME。"
//   ko  "다음 정류장은 NAME입니다."            "다음 정류장은 종점 NAME입니다."
// The Chinese sentence starts with its language's mark: written in Han characters alone, it
// would otherwise go to the Japanese voice.
QString NextStop(SpeechLanguage language, const QString& name, bool terminal);

// NAME of a sentence NextStop writes in `language` (the mark already taken off by the
// sentence splitter, spaces around it ignored); empty for any other sentence.
QString AnnouncedStop(SpeechLanguage language, const QString& sentence);

}  // namespace StopAnnouncement
