#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "drive/StopButtonSettings.h"

namespace drive {

// What the stop button sounds when it lights: its chime on the sound channel "S4", which no other
// sound plays on, then its sentence through the speech engine once the chime has ended. It never
// holds the board: the end of the chime is looked for on a timer.
class StopAnnouncer : public QObject {
    Q_OBJECT
  public:
    // The longest the sentence waits for a chime still playing (a long file of the user's).
    static constexpr int LongestChimeMs = 5000;
    static constexpr int LookEveryMs = 20;

    // Where the settings are read and the chime and the sentence go; tests give their own.
    struct Outputs {
        std::function<StopButtonSettings()> settings;
        std::function<void(const QString& file)> playChime;
        std::function<bool()> chimePlaying;
        std::function<void(const QString& sentence)> speak;
    };

    // `speak` speaks a sentence through the speech engine; the rest are the program's own.
    explicit StopAnnouncer(std::function<void(const QString&)> speak);

    void setOutputs(Outputs outputs);
    void setLookEveryMs(int milliseconds) { m_looks.setInterval(milliseconds); }

    // The chime now, the sentence after it; a sentence still waiting is replaced.
    void announce();

  private:
    void look();

    Outputs m_outputs;
    QTimer m_looks;
    QString m_waiting;
    qint64 m_chimeStarted = 0;
};

}  // namespace drive
