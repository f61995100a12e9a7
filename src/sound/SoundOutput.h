#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The mixer as the program sees it: the four sound channels "S1" to "S4" (0 to 3) and the
// channel speech plays on. The mixer module makes it on SDL2_mixer (sound/VoiceModules.h).
// Playing never reports a problem: a sound that cannot be decoded stays silent.
class SoundOutput {
  public:
    static constexpr int SoundChannels = 4;
    static constexpr int SpeechChannel = 4;
    static inline const QString DefaultSoundFont =
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

    virtual ~SoundOutput() = default;

    // False when not even the silent stand-in for a sound device could be opened.
    virtual bool IsOpen() const = 0;
    // The General MIDI soundfont; without it MIDI files stay silent.
    virtual void SetSoundFont(const QString& path) = 0;
    virtual bool MidiAvailable() const = 0;

    // Sound channel `channel`: stops what it plays or is about to play.
    virtual void Close(int channel) = 0;
    // Plays `path` (a file-system path) from the start; returns when the sound has ended.
    virtual void PlaySync(int channel, const QByteArray& path, bool midi) = 0;
    // Plays `path` from the start; returns at once, the sound starts once decoded.
    virtual void PlayAsync(int channel, const QByteArray& path, bool midi) = 0;
    // True while a sound plays or is being decoded to play.
    virtual bool Playing(int channel) const = 0;

    // Plays a WAV image on the speech channel, ending the speech before it; its length in
    // milliseconds, or -1 when it cannot be played. Safe on any thread.
    virtual int PlaySpeech(const QByteArray& wave) = 0;
    virtual void StopSpeech() = 0;
    virtual bool SpeechPlaying() const = 0;

    // What the device plays, after the sound channels and the speech are mixed: interleaved
    // 16-bit samples, `frames` of them per channel, at MixRate and MixChannels.
    using MixTap = std::function<void(const qint16* samples, int frames)>;
    // Hands every mixed period to `tap`, on the audio thread, as the device takes it; an empty
    // function stops. Nothing is handed while the device is not open.
    virtual void SetMixTap(MixTap tap) = 0;
    virtual int MixRate() const = 0;
    virtual int MixChannels() const = 0;
};
