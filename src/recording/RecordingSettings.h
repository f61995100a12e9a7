#pragma once

#include <QString>

#include "recording/MovieEncoder.h"

class QDateTime;

namespace recording {

// Where recordings go and in what form, in the group "recording" of the program's own settings
// (host/OwnSettings.h): "folder", the user's video folder unless set; "format", "mp4" (H.264
// and AAC) unless it says "webm" (VP9 and Opus); and "second", where a second window recorded
// with the board goes: "beside" it unless it says "below".
struct RecordingSettings {
    QString folder = DefaultFolder();
    Container container = Container::Mp4;
    bool secondBelow = false;

    // The user's video folder, or the home folder where there is none.
    static QString DefaultFolder();
    // The saved settings; the defaults for what is missing or unreadable.
    static RecordingSettings Load();
    // An empty folder leaves the key out, so that the video folder is taken.
    void save() const;

    bool operator==(const RecordingSettings&) const = default;
};

// "<model number>-YYYYMMDD-HHMMSS.mp4" (or ".webm") for a recording started at `started`.
QString MovieFileName(const QDateTime& started, Container container);

}  // namespace recording
