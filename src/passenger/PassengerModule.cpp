/*
 * Puts a PassengerServer behind the DisplayServer interface and hands out its factory in a table.
 * Serve builds the wrapper, whose constructor ties the server's signals to the caller's callbacks;
 * later calls are forwarded to the server.
 */
#include <QtGlobal>

#include "passenger/PassengerModuleTable.h"
#include "passenger/PassengerServer.h"

namespace passenger {
namespace {

// The server as the program sees it.
class ServedDisplay final : public DisplayServer {
  public:
    ServedDisplay(const ServeChoice& choice, std::function<void()> changed,
                  std::function<void()> stopRequested)
        : m_server(choice) {
        // Copied here and moved only in the last connect, because two signals share this callback.
        // The server is built before these connections, so an address change found during its
        // construction calls nobody.
        QObject::connect(&m_server, &PassengerServer::clientCountChanged, &m_server, changed);
        QObject::connect(&m_server, &PassengerServer::stopRequested, &m_server,
                         std::move(stopRequested));
        QObject::connect(&m_server, &PassengerServer::addressChanged, &m_server,
                         std::move(changed));
    }

    quint16 Port() const override { return m_server.port(); }
    QString PageAddress() const override { return m_server.PageAddress(); }
    int ClientCount() const override { return m_server.clientCount(); }
    void Publish(const PassengerState& state) override { m_server.setState(state); }

  private:
    PassengerServer m_server;
};

std::unique_ptr<DisplayServer> Serve(const ServeChoice& choice, std::function<void()> changed,
                                     std::function<void()> stopRequested) {
    return std::make_unique<ServedDisplay>(choice, std::move(changed), std::move(stopRequested));
}

}  // namespace
}  // namespace passenger

// The passenger module's one exported symbol.
extern "C" Q_DECL_EXPORT const passenger::PassengerModuleTable* fareboard_passenger_module() {
    // Static, so that the pointer returned stays valid after the call.
    static const passenger::PassengerModuleTable table{&passenger::Serve};
    return &table;
}
