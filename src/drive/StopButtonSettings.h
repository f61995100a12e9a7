#pragma once

#include <QString>

namespace drive {

// The stop button's own settings, in the group "stopButton" of the program's own settings file
// (host/OwnSettings.h): the chime it sounds and the sentence spoken after it.
struct StopButtonSettings {
    static const QString DefaultSentence;

    // A WAV or MP3 of the user's; empty for the built-in chime.
    QString chimeFile;
    // Spoken after the chime; empty says nothing.
    QString sentence = DefaultSentence;

    // The saved settings; the defaults for what is missing.
    static StopButtonSettings Load();
    void save() const;

    // The file the chime plays: the user's, or the built-in chime's.
    QString ChimeToPlay() const;
    // The built-in chime as a file of its own, made when first asked for and kept for the run.
    static QString BuiltInChimeFile();

    bool operator==(const StopButtonSettings&) const = default;
};

}  // namespace drive
