#include "sound/MidiSynthesiser.h"

#include <fluidsynth.h>

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace {

// Below this a 16-bit sample is about 72 dB under full scale: not heard.
constexpr int SilenceLevel = 8;
// However long a release sounds, it ends here.
constexpr int LongestReleaseMs = 5000;

// Sound problems stay silent: FluidSynth would print them.
void SilenceLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

// Frames up to and including the last heard one, of the `frames` stereo frames in `samples`.
int HeardFrames(const qint16* samples, int frames) {
    int count = frames * 2;
    while (count > 0 && std::abs(samples[count - 1]) <= SilenceLevel)
        --count;
    return (count + 1) / 2;
}

}  // namespace

MidiSynthesiser::MidiSynthesiser(int rate, const QString& soundFont)
    : m_rate(rate), m_soundFont(soundFont) {
    SilenceLog();
    m_settings = new_fluid_settings();
    if (!m_settings)
        return;
    fluid_settings_setnum(m_settings, "synth.sample-rate", rate);
    m_synth = new_fluid_synth(m_settings);
    m_loaded = m_synth && fluid_synth_sfload(m_synth, QFile::encodeName(soundFont).constData(),
                                             1) != FLUID_FAILED;
}

MidiSynthesiser::~MidiSynthesiser() {
    stopPlayer();
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

void MidiSynthesiser::stopPlayer() {
    if (!m_player)
        return;
    fluid_player_stop(m_player);
    delete_fluid_player(std::exchange(m_player, nullptr));
}

bool MidiSynthesiser::start(const QByteArray& path) {
    stopPlayer();
    m_ended = true;
    if (!m_loaded || !fluid_is_midifile(path.constData()))
        return false;
    fluid_synth_system_reset(m_synth);
    m_player = new_fluid_player(m_synth);
    if (!m_player || fluid_player_add(m_player, path.constData()) != FLUID_OK ||
        fluid_player_play(m_player) != FLUID_OK) {
        stopPlayer();
        return false;
    }
    m_releaseFrames = 0;
    m_ended = false;
    return true;
}

int MidiSynthesiser::read(qint16* samples, int frames) {
    if (m_ended)
        return 0;
    // The player moves on as the synthesiser renders; it reads the file at its first tick, and
    // plays on after the last event until every voice has died away, seconds later.
    const int lastTick = fluid_player_get_total_ticks(m_player);
    const bool releasing = fluid_player_get_status(m_player) != FLUID_PLAYER_PLAYING ||
                           (lastTick > 0 && fluid_player_get_current_tick(m_player) >= lastTick);
    fluid_synth_write_s16(m_synth, frames, samples, 0, 2, samples, 1, 2);
    if (!releasing)
        return frames;
    m_releaseFrames += frames;
    const int heard = HeardFrames(samples, frames);
    if (heard < frames || m_releaseFrames >= m_rate / 1000 * LongestReleaseMs)
        m_ended = true;
    return heard;
}
