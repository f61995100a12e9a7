#pragma once

#include <QByteArray>
#include <QString>

#include "sound/SoundDecoder.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

// FluidSynth with the General MIDI soundfont loaded, rendering one MIDI file at a time as it
// plays. Loading the soundfont takes longer than starting a file, so a channel keeps its
// synthesiser from one file to the next.
class MidiSynthesiser final : public SoundDecoder {
  public:
    MidiSynthesiser(int rate, const QString& soundFont);
    ~MidiSynthesiser() override;
    MidiSynthesiser(const MidiSynthesiser&) = delete;
    MidiSynthesiser& operator=(const MidiSynthesiser&) = delete;

    // False when the soundfont could not be loaded: every file then stays silent.
    bool loaded() const { return m_loaded; }
    const QString& soundFont() const { return m_soundFont; }

    // Starts `path` (a file-system path) from the beginning, ending the file before it; false
    // when it is no MIDI file.
    bool start(const QByteArray& path);

    int rate() const override { return m_rate; }
    int channels() const override { return 2; }
    // The file's notes, then their release as long as it is heard: the synthesiser would
    // render seconds of inaudible reverberation after the last note.
    int read(qint16* samples, int frames) override;

  private:
    void stopPlayer();

    const int m_rate;
    const QString m_soundFont;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_player_t* m_player = nullptr;
    bool m_loaded = false;
    int m_releaseFrames = 0;
    bool m_ended = true;
};
