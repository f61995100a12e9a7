#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "sound/JapaneseSpeechEngine.h"

// The speech engine being created on a thread of its own: loading the dictionary and the
// voice takes tens of milliseconds that the windows need not wait for.
class SpeechEngineStart {
  public:
    using Factory = std::function<std::unique_ptr<JapaneseSpeechEngine>()>;

    // Runs `create` at once on a new thread; when it has returned, `ready` is posted to the
    // application's thread, so it runs from its event loop.
    SpeechEngineStart(Factory create, std::function<void()> ready);
    // Waits for the thread.
    ~SpeechEngineStart();
    SpeechEngineStart(const SpeechEngineStart&) = delete;
    SpeechEngineStart& operator=(const SpeechEngineStart&) = delete;

    // True once `create` has returned.
    bool Finished() const;
    // Waits until `create` has returned and hands over its engine (nullptr when it could not
    // start). Only the first call has an engine to hand over.
    std::unique_ptr<JapaneseSpeechEngine> Take();

  private:
    std::future<std::unique_ptr<JapaneseSpeechEngine>> m_engine;
    std::thread m_thread;
};
