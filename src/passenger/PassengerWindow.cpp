/*
 * Builds the window, restores the saved choices and turns clicks into starting, stopping or
 * restarting the server. Everything hangs on m_server: start() fills it from the loaded module or
 * leaves it null with the reason in m_idle, and showAddress() redraws the labels from whichever
 * applies. State flows from the source given to setStateSource through StateChanged to Publish,
 * with the stop button choice laid over it. Choices are saved as they change, so the next program
 * start finds them.
 */
#include "passenger/PassengerWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/SideWindow.h"
#include "passenger/ServerModule.h"
#include "tickets/Barcode.h"

namespace passenger {
namespace {

constexpr int QrSide = 220;

QImage qrImage(const QString& address) {
    QImage image(QrSide, QrSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The inset of 10 pixels leaves 200 by 200 for the code and a white border around it, which
    // scanners need to find its edges.
    Barcode::Draw(painter, Symbology::Qr, address, image.rect().adjusted(10, 10, -10, -10));
    return image;
}

}  // namespace

// The widget has no Qt parent, so `owner` does not delete it; `owner` is only handed on to the
// SideWindow.
PassengerWindow::PassengerWindow(QWidget* owner) : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("乗客用表示"));
    m_side = new desktop::SideWindow(*this, owner);
    m_addressLabel = new QLabel(this);
    m_addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_addressLabel->setWordWrap(true);
    m_qrCode = new QLabel(this);
    m_qrCode->setFixedSize(QrSide, QrSide);
    m_networkCheck = new QCheckBox(QStringLiteral("同じネットワークの機器から見る"), this);
    m_stopButtonCheck = new QCheckBox(QStringLiteral("乗客の降車ボタンを受け付ける"), this);
    m_clientsLabel = new QLabel(this);
    m_stopButton = new QPushButton(QStringLiteral("停止"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clientsLabel, 1);
    buttons->addWidget(m_stopButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_addressLabel);
    layout->addWidget(m_qrCode, 0, Qt::AlignHCenter);
    layout->addWidget(m_networkCheck);
    layout->addWidget(m_stopButtonCheck);
    layout->addLayout(buttons);
    setFixedWidth(360);

    m_settings = PassengerSettings::Load();
    // The boxes are set before their signals are connected: otherwise restoring them would run the
    // toggle handlers, which save the settings again.
    m_networkCheck->setChecked(m_settings.choice.network);
    m_stopButtonCheck->setChecked(m_settings.stopButton);
    connect(m_networkCheck, &QCheckBox::toggled, this, &PassengerWindow::networkToggled);
    connect(m_stopButtonCheck, &QCheckBox::toggled, this, &PassengerWindow::stopButtonToggled);
    connect(m_stopButton, &QPushButton::clicked, this, &PassengerWindow::Stop);
    // No state source is set yet, so this start publishes nothing; setStateSource sends the first
    // state.
    if (m_settings.running)
        start();
    showAddress();
}

PassengerWindow::~PassengerWindow() = default;

void PassengerWindow::Open() {
    if (!m_server)
        start();
    showAddress();
    m_side->Open();
}

void PassengerWindow::Stop() {
    m_server.reset();
    // Set before showAddress, which picks its text by it. Saving `running` as false keeps the next
    // program start from serving by itself.
    m_idle = Idle::Stopped;
    m_settings.running = false;
    m_settings.save();
    showAddress();
}

void PassengerWindow::setStateSource(std::function<PassengerState()> source) {
    m_stateSource = std::move(source);
    // A server started in the constructor is still without a state, so the new source is read at
    // once.
    StateChanged();
}

void PassengerWindow::StateChanged() {
    if (!m_server || !m_stateSource)
        return;
    PassengerState state = m_stateSource();
    // Whatever the source put here is replaced: the window's own setting decides.
    state.stopButton = m_settings.stopButton;
    m_server->Publish(state);
}

void PassengerWindow::start() {
    // The old server goes first, so that a restart does not find its own port still taken by it.
    m_server.reset();
    const PassengerModuleTable* module = ServerModule();
    if (!module) {
        // The choices stay as they are, for when the module is there again.
        m_idle = Idle::NoModule;
        return;
    }
    m_server = module->Serve(
        m_settings.choice, [this] { showAddress(); }, [this] { emit stopRequested(); });
    // The port stays the display's own, a port it fell back to is for this time only, and the
    // choice to serve stands when every port is taken: the next start serves where a phone's
    // bookmark points.
    m_settings.running = true;
    // Port 0 means that no port could be had. Dropping the server keeps the rule the other methods
    // test by: a non-null m_server is one that serves.
    if (m_server->Port() == 0) {
        m_server.reset();
        m_idle = Idle::NoFreePort;
    } else {
        StateChanged();
    }
    m_settings.save();
}

void PassengerWindow::networkToggled(bool checked) {
    m_settings.choice.network = checked;
    m_settings.save();
    // The choice is handed over when serving begins, so a running server is replaced; a stopped
    // one stays stopped.
    if (m_server)
        start();
    showAddress();
}

// The pages open show the button, or lose it, at once.
void PassengerWindow::stopButtonToggled(bool checked) {
    m_settings.stopButton = checked;
    m_settings.save();
    StateChanged();
}

void PassengerWindow::showAddress() {
    m_stopButton->setEnabled(m_server != nullptr);
    if (!m_server) {
        m_addressLabel->setText(idleText());
        m_qrCode->clear();
        m_clientsLabel->clear();
        return;
    }
    const QString address = m_server->PageAddress();
    m_addressLabel->setText(address);
    m_qrCode->setPixmap(QPixmap::fromImage(qrImage(address)));
    m_clientsLabel->setText(QStringLiteral("表示中の端末: %1").arg(m_server->ClientCount()));
}

QString PassengerWindow::idleText() const {
    // With port 7140 and ten ports tried, the text names 7140 to 7149: the last is first + 10 - 1.
    const int first = m_settings.choice.port;
    switch (m_idle) {
        case Idle::NoFreePort:
            return QStringLiteral("ポート %1 から %2 までがどれも使われていて、表示できません。")
                .arg(first)
                .arg(first + ServeChoice::PortsTried - 1);
        case Idle::NoModule:
            return QStringLiteral("乗客用表示のモジュール %1 が見つからないため、表示できません。")
                .arg(ServerModuleFile());
        case Idle::Stopped:
            break;
    }
    return QStringLiteral("停止中です。");
}

}  // namespace passenger
