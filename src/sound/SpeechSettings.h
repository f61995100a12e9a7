#pragma once

#include <QString>

// How the speech engine speaks. Kept in a small file of the engine's own in the user's
// configuration folder, apart from the settings file, whose layout is fixed.
struct SpeechSettings {
    static constexpr int RateMinimum = 80;  // words a minute, eSpeak NG's range
    static constexpr int RateMaximum = 450;
    static constexpr int PitchMinimum = 0;
    static constexpr int PitchMaximum = 100;
    static constexpr int VolumeMinimum = 0;  // percent of normal loudness
    static constexpr int VolumeMaximum = 200;

    int rate = 175;
    int pitch = 50;
    int volume = 100;

    // Values outside the ranges are brought into them.
    SpeechSettings clamped() const;

    // "speech.ini" in the standard configuration folder, or empty when the user has none
    // (no home folder and no XDG_CONFIG_HOME): the settings then last for the run only.
    static QString FilePath();
    // The saved settings; the defaults for what is missing or unreadable.
    static SpeechSettings Load();
    void save() const;

    bool operator==(const SpeechSettings&) const = default;
};
