#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

#include "host/NewestRequestWorker.h"
#include "sound/SoundOutput.h"
#include "sound/SpeechResources.h"
#include "sound/SpeechSettings.h"
#include "sound/SpeechVoice.h"

// The speech engine: the voice of the speech module reads the text and speaks it into memory,
// and the speech plays on the mixer's speech channel, beside the sound channels "S1" to "S4".
// Its operations come from the UI thread and return at once; synthesis runs on the engine's
// own thread. eSpeak NG keeps one state per process, so only one engine may exist at a time.
class JapaneseSpeechEngine {
  public:
    // Nullptr when the speech module, the dictionary or the voice is missing.
    static std::unique_ptr<JapaneseSpeechEngine> Create(const SpeechResources& resources);
    // The engine on `voice` (tests hand it one that records what it is given); Create hands
    // it the speech module's.
    static std::unique_ptr<JapaneseSpeechEngine> CreateOn(std::unique_ptr<SpeechVoice> voice,
                                                          const SpeechResources& resources);
    // Whether the speech module and the dictionary are there, found without loading either:
    // what Create needs short of reading them (the voice is found only by starting).
    static bool Installed(const SpeechResources& resources);
    ~JapaneseSpeechEngine();
    JapaneseSpeechEngine(const JapaneseSpeechEngine&) = delete;
    JapaneseSpeechEngine& operator=(const JapaneseSpeechEngine&) = delete;

    // The user's readings (readings.csv), read before the program's vocabulary and the
    // dictionary in what is spoken from now on.
    void SetUserReadings(const std::vector<KnownReading>& readings);

    // Starts speaking `text`, ending any speech before it, and returns at once. It is
    // synthesised sentence by sentence, each sentence played as soon as the one before ends.
    void EngineSpeak(const QString& text);
    // Ends speech at once, also speech still being synthesised.
    void EngineStop();
    // −1 exactly when the engine could not speak the last text (nothing speakable in it,
    // synthesis failed, no sound device), 0 otherwise. It never means "still speaking": the
    // tape reads it right after every speak and stops the engine once more when it is −1,
    // which then only clears what was half started.
    qint32 EngineFlag() const;
    // Speaks the sample sentence in `settings`, as the adjusting dialog asks, leaving the
    // engine's own settings as they are.
    void SpeakSample(const SpeechSettings& settings);
    // Takes `settings` for all speech from now on and saves them.
    void SetSettings(const SpeechSettings& settings);

    // True while speech is being synthesised or is sounding.
    bool Speaking() const;
    // Length of the sentences of the last entry handed to the speech channel so far; 0 before
    // any.
    int LastSpeechMs() const;
    const SpeechSettings& Settings() const { return m_settings; }

  private:
    struct Request {
        std::vector<SpeechPiece> pieces;
        SpeechSettings settings;
        std::shared_ptr<SoundOutput> output;
    };

    JapaneseSpeechEngine(std::unique_ptr<SpeechVoice> voice, const SpeechResources& resources);
    void speak(const QString& text, const SpeechSettings& settings);
    void stopLocked();
    // On the engine's thread: selects the Japanese voice; whether it was found.
    bool selectStartVoice();
    // On the engine's thread, for one request: its sentences one after another.
    void speakPieces(const Request& request, quint64 generation);
    QByteArray synthesisePiece(const SpeechPiece& piece, const SpeechSettings& settings,
                               const std::function<bool()>& cancelled);

    const std::unique_ptr<SpeechVoice> m_voice;
    const SpeechResources m_resources;
    // The eSpeak NG voice selected last; used by the engine's thread only.
    QByteArray m_selectedVoice;
    // Loaded and opened by the first speech on the UI thread, not on the thread the engine
    // starts on: SDL keeps per-thread error text that only its own threads free.
    std::shared_ptr<SoundOutput> m_output;
    SpeechSettings m_settings;
    std::atomic<bool> m_failed = false;

    // Every speak and stop starts a new generation of the worker; older speech is dropped.
    // The state below is kept under the worker's lock.
    host::NewestRequestWorker<Request> m_worker;
    bool m_sounding = false;
    int m_lastSpeechMs = 0;
};
