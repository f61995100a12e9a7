#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "announce/SpeechLanguage.h"

// What one announcement entry says of a stop: the stop of its sentence "次は、Xです。",
// "終点、Xです。" or "次は、終点、Xです。", and its sentences in English.
struct EntryStop {
    // X as a stop name is shown, its written readings 漢字《かな》 left out; empty when the entry
    // announces no stop.
    QString stop;
    // X with every written reading in place of its base, the rest as it stands; empty when X
    // writes no reading.
    QString reading;
    // The entry's sentences in Latin script, in order.
    QStringList english;
    // The stop as the entry's first sentence in each other language names it (English,
    // Chinese, Korean, in the order they come): NAME of a sentence `StopAnnouncement::NextStop`
    // writes, else the whole sentence.
    std::vector<std::pair<SpeechLanguage, QString>> names;
};

EntryStop EntryStopOf(const QString& entryText);
