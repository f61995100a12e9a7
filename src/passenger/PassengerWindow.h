#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "passenger/DisplayServer.h"
#include "passenger/PassengerSettings.h"
#include "passenger/PassengerState.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace desktop {
class SideWindow;
}

namespace passenger {

// "乗客用表示": the passenger display's small window. It serves the page while running, through
// the passenger module loaded at the first start (passenger/ServerModule.h), and shows where:
// the address, its QR code and whether other machines may see it. Without the module it says
// so and serves nothing. It belongs to `owner`, the window it is opened from: it opens beside
// it, Esc closes it (the page is served on), and the owner has the keyboard again once it closes.
class PassengerWindow : public QWidget {
    Q_OBJECT
  public:
    // Serves at once when the display was running when the program last ended.
    explicit PassengerWindow(QWidget* owner = nullptr);
    ~PassengerWindow() override;

    // "乗客用表示...": serves the page (when it is not served yet) and shows the window with the
    // keyboard.
    void Open();
    // "停止": ends serving; the pages open wait for the next start.
    void Stop();
    // Where the board's state is read, when it is served: at each start and each change.
    void setStateSource(std::function<PassengerState()> source);
    // The board's state may have changed: it is sent to every page open, and read only then,
    // so a display that serves nothing costs the board nothing.
    void StateChanged();

    // The server while running, else nullptr.
    DisplayServer* Server() { return m_server.get(); }
    QCheckBox& NetworkCheck() { return *m_networkCheck; }
    // "乗客の降車ボタンを受け付ける": the page offers the stop button, and its presses are taken.
    QCheckBox& StopButtonCheck() { return *m_stopButtonCheck; }
    QLabel& AddressLabel() { return *m_addressLabel; }
    QLabel& QrCode() { return *m_qrCode; }
    QLabel& ClientsLabel() { return *m_clientsLabel; }
    QPushButton& StopButton() { return *m_stopButton; }

  signals:
    // A page's press of the stop button was taken: it is the driver's "T".
    void stopRequested();

  private:
    void start();
    void networkToggled(bool checked);
    void stopButtonToggled(bool checked);
    void showAddress();
    QString idleText() const;

    desktop::SideWindow* m_side = nullptr;
    PassengerSettings m_settings;
    std::function<PassengerState()> m_stateSource;
    std::unique_ptr<DisplayServer> m_server;
    // Why nothing is served while there is no server.
    enum class Idle { Stopped, NoFreePort, NoModule };
    Idle m_idle = Idle::Stopped;
    QCheckBox* m_networkCheck = nullptr;
    QCheckBox* m_stopButtonCheck = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLabel* m_qrCode = nullptr;
    QLabel* m_clientsLabel = nullptr;
    QPushButton* m_stopButton = nullptr;
};

}  // namespace passenger
