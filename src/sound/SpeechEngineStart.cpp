#include "sound/SpeechEngineStart.h"

#include <QCoreApplication>
#include <QMetaObject>

SpeechEngineStart::SpeechEngineStart(Factory create, std::function<void()> ready) {
    std::promise<std::unique_ptr<JapaneseSpeechEngine>> engine;
    m_engine = engine.get_future();
    m_thread = std::thread([create = std::move(create), ready = std::move(ready),
                            engine = std::move(engine)]() mutable {
        std::unique_ptr<JapaneseSpeechEngine> created;
        try {
            created = create();
        } catch (...) {
            // An engine that failed to start is no engine: the tape stays unavailable.
        }
        engine.set_value(std::move(created));
        // The engine is handed over before the receiver hears of it, so `ready` never waits.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, std::move(ready), Qt::QueuedConnection);
    });
}

SpeechEngineStart::~SpeechEngineStart() {
    if (m_thread.joinable())
        m_thread.join();
}

bool SpeechEngineStart::Finished() const {
    return !m_engine.valid() ||
           m_engine.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<JapaneseSpeechEngine> SpeechEngineStart::Take() {
    if (!m_engine.valid())
        return nullptr;
    return m_engine.get();
}
