#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "announce/ReadingDictionary.h"
#include "announce/SpeechTape.h"
#include "drive/BusState.h"
#include "sound/SpeechResources.h"

class JapaneseSpeechEngine;
class SpeechEngineStart;
struct Options;

namespace drive {

// The speech tape as the panel plays it: the announcement entries of the route, the tape
// position, the speech engine's life and what the tape group shows of them (TapeShow).
// Everything here fails silently: at worst the tape group is disabled.
class TapePlayer : public QObject {
    Q_OBJECT
  public:
    explicit TapePlayer(const Options& options);
    // Ends the engine, also one still starting.
    ~TapePlayer() override;

    // What the tape group shows now; `changed` tells of every change.
    const TapeShow& show() const { return m_show; }
    // After a display clear the group takes clicks again whenever speech is available, also
    // when the last file could not be loaded.
    void enableGroup();

    // Gives the tape group its caption and enabled state by whether the engine is installed, and
    // returns at once: the engine itself starts in the background when first needed, and an
    // engine that then cannot start makes the group unavailable from the event loop.
    void InitSpeech();
    // Ends the engine, also one still starting: no speech after it, no thread left running.
    void ReleaseSpeech();
    // Waits for an engine still starting and shows it on the tape group; the event loop does
    // this by itself once the engine is ready.
    void FinishSpeechStart();
    // True from an InitSpeech that found the engine installed to ReleaseSpeech, unless the
    // engine could not start. Never waits.
    bool SpeechAvailable() const { return m_speechExpected; }
    // The engine, started (and waited for) now if it has not been; nullptr when there is none.
    JapaneseSpeechEngine* SpeechEngine();

    // Loads folder + route + "tp.csv" onto the tape and enables the tape buttons; a file that
    // cannot be loaded empties the tape, disables the group and gives it a tool tip naming the
    // file and the reason, which the next file loaded clears. The first file loaded starts the
    // engine. The same as TakeTapeData(ReadTapeData(folder, route)).
    void LoadTapeData(const QString& folder, const QString& route);
    // The two halves of a load, for a caller that takes the file only when more succeeds: the
    // reading, which leaves the tape as it is (nothing when the file cannot be loaded), and
    // the taking of what was read.
    struct TapeData {
        QString folder;
        // Nothing when the file could not be loaded; `refusal` then says why.
        std::optional<announce::AnnouncementFile> file;
        QString refusal;
    };
    static TapeData ReadTapeData(const QString& folder, const QString& route);
    void TakeTapeData(TapeData data);
    // One entry on or back: the chime, then the entry spoken.
    void TapeNext();
    void TapeBack();
    // Stops what is spoken and speaks entry `pos`.
    void TapeSpeak(qint32 pos);
    // Stops what is spoken and speaks `text`; nothing without an engine.
    void SpeakText(const QString& text);
    // "■": ends what is spoken.
    void StopSpeaking();

    const SpeechTape& Tape() const { return m_tape; }

    // Where the engine looks for the dictionary and the voice, and how it is created on the
    // starting thread: read at each InitSpeech and start (tests point them elsewhere or hold the
    // start back). An empty factory restores JapaneseSpeechEngine::Create.
    using EngineFactory =
        std::function<std::unique_ptr<JapaneseSpeechEngine>(const SpeechResources&)>;
    static void SetSpeechResources(const SpeechResources& resources);
    static void SetSpeechEngineFactory(EngineFactory factory);

    // The sound file of a chime as the chime options name it; empty for no chime.
    static QString ChimeFile(const Options& options, TapeChime chime);

  signals:
    void changed(const TapeShow& show);

  private:
    void playChime(TapeChime chime, const QString& channel);
    void showLoad(bool loaded);
    void showAvailability();
    void endEngine();
    void startEngine();
    void loadUserReadings(const QString& folder);
    void showRefusedReadings(const announce::AnnouncementFile& file);

    void publish();

    const Options& m_options;
    TapeShow m_show;
    std::unique_ptr<JapaneseSpeechEngine> m_engine;
    std::unique_ptr<SpeechEngineStart> m_start;
    // Whether the tape can speak: InitSpeech found the engine installed, and no start has failed
    // since. The engine starts only when first needed (an announcement file loaded, or a call
    // that needs it), so a run that speaks nothing never loads the dictionary, the voice or their
    // libraries.
    bool m_speechExpected = false;
    // Tells a ready call of an ended start from the current one's.
    quint64 m_startCount = 0;
    // Whether the last file loaded while the engine was starting could be loaded: its effect on
    // the group follows the engine's.
    std::optional<bool> m_loadedDuringStart;
    SpeechTape m_tape;
    // The readings.csv of the folder last loaded, until the engine has been given it.
    std::optional<std::vector<KnownReading>> m_newUserReadings;
    // Lives as long as this player: the engine's ready call checks it.
    std::shared_ptr<bool> m_alive;
};

}  // namespace drive
