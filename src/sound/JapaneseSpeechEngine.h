#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <future>
#include <memory>

#include "host/NewestRequestWorker.h"
#include "sound/SoundOutput.h"
#include "sound/SpeechResources.h"
#include "sound/SpeechSettings.h"
#include "sound/SpeechVoice.h"

class QWidget;

// The speech engine: the voice of the speech module reads the text and speaks it into memory,
// and the speech plays on the mixer's speech channel, beside the sound channels "S1" to "S4".
// Its operations come from the UI thread and return at once; synthesis runs on the engine's
// own thread. eSpeak NG keeps one state per process, so only one engine may exist at a time.
class JapaneseSpeechEngine {
  public:
    // Nullptr when the speech module, the dictionary or the voice is missing.
    static std::unique_ptr<JapaneseSpeechEngine> Create(const SpeechResources& resources);
    // Whether the speech module and the dictionary are there, found without loading either:
    // what Create needs short of reading them (the voice is found only by starting).
    static bool Installed(const SpeechResources& resources);
    ~JapaneseSpeechEngine();
    JapaneseSpeechEngine(const JapaneseSpeechEngine&) = delete;
    JapaneseSpeechEngine& operator=(const JapaneseSpeechEngine&) = delete;

    // Starts speaking `text`, ending any speech before it, and returns at once.
    void EngineSpeak(const QString& text);
    // Ends speech at once, also speech still being synthesised.
    void EngineStop();
    // −1 exactly when the engine could not speak the last text (nothing speakable in it,
    // synthesis failed, no sound device), 0 otherwise. It never means "still speaking": the
    // tape reads it right after every speak and stops the engine once more when it is −1,
    // which then only clears what was half started.
    qint32 EngineFlag() const;
    // The modal dialog for rate, pitch and volume; accepted settings are kept and saved.
    void EngineAdjustDialog(QWidget* owner, const QString& title);

    // True while speech is being synthesised or is sounding.
    bool Speaking() const;
    // Length of the last speech handed to the speech channel; 0 before any.
    int LastSpeechMs() const;
    const SpeechSettings& Settings() const { return m_settings; }

  private:
    struct Request {
        QString kana;
        SpeechSettings settings;
        std::shared_ptr<SoundOutput> output;
    };

    explicit JapaneseSpeechEngine(std::unique_ptr<SpeechVoice> voice);
    void speak(const QString& text, const SpeechSettings& settings);
    void stopLocked();
    void synthesise(const Request& request, quint64 generation);

    const std::unique_ptr<SpeechVoice> m_voice;
    // Loaded and opened by the first speech on the UI thread, not on the thread the engine
    // starts on: SDL keeps per-thread error text that only its own threads free.
    std::shared_ptr<SoundOutput> m_output;
    SpeechSettings m_settings;
    std::atomic<bool> m_failed = false;

    // Every speak and stop starts a new generation; older speech is dropped. The state below
    // is the worker's to lock.
    host::NewestRequestWorker<Request> m_worker;
    bool m_sounding = false;
    int m_lastSpeechMs = 0;
};
