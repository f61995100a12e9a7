/*
 * Plays the chime at once and speaks the sentence from a timer that polls until the chime ends or
 * has taken too long.
 */
#include "drive/StopAnnouncer.h"

#include "host/Wait.h"
#include "sound/SoundPlayer.h"

namespace drive {
namespace {

const QString ChimeChannel = QStringLiteral("S4");

}  // namespace

StopAnnouncer::StopAnnouncer(std::function<void(const QString&)> speak)
    : m_outputs{&StopButtonSettings::Load,
                [](const QString& file) { sound::Play(file, ChimeChannel, false, 0); },
                [] { return sound::ChannelPlaying(ChimeChannel); }, std::move(speak)} {
    m_looks.setInterval(LookEveryMs);
    connect(&m_looks, &QTimer::timeout, this, &StopAnnouncer::look);
}

void StopAnnouncer::setOutputs(Outputs outputs) {
    m_outputs = std::move(outputs);
}

void StopAnnouncer::announce() {
    // Loaded at each press, so saved changes apply from the next one.
    const StopButtonSettings settings = m_outputs.settings();
    const QString chime = settings.ChimeToPlay();
    if (!chime.isEmpty())
        m_outputs.playChime(chime);
    m_waiting = settings.sentence;
    m_chimeStarted = host::nowMs();
    // Also ends the polling left over from an earlier press.
    if (m_waiting.isEmpty()) {
        m_looks.stop();
        return;
    }
    m_looks.start();
}

void StopAnnouncer::look() {
    if (m_outputs.chimePlaying() && host::nowMs() - m_chimeStarted < LongestChimeMs)
        return;
    // The timer is stopped and `m_waiting` emptied before `speak` runs, so an `announce` made from
    // inside it keeps its own sentence and timer.
    m_looks.stop();
    m_outputs.speak(std::exchange(m_waiting, QString()));
}

}  // namespace drive
