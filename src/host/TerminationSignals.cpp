#include "host/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include "host/Modal.h"

#include <sys/socket.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>
#include <memory>

namespace host {
namespace {

constexpr std::array<int, 3> EndingSignals = {SIGTERM, SIGINT, SIGHUP};

// The signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

struct Listener {
    std::function<void()> handler;
    std::unique_ptr<QSocketNotifier> notifier;
    // The handler ends the program: it runs once, whatever signals follow.
    bool started = false;
};

Listener& listener() {
    static Listener instance;
    return instance;
}

void onSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

void setAction(void (*action)(int)) {
    struct sigaction request {};
    request.sa_handler = action;
    sigemptyset(&request.sa_mask);
    request.sa_flags = SA_RESTART;
    for (int signal : EndingSignals)
        sigaction(signal, &request, nullptr);
}

void runHandler() {
    // The end's own boxes are shown.
    setAnsweringModalsUnshown(false);
    Listener& current = listener();
    if (current.started || !current.handler)
        return;
    current.started = true;
    current.handler();
}

// A box shown now would hold the end for a person who may be gone (a logout): it is closed,
// and the handler runs once it has returned, or has already run when the box is its own. The
// operation the box belongs to (a route set, the start-up) then goes on to its end, and every
// further box it asks for is answered unshown, so that the handler follows that operation.
void readSignals() {
    char bytes[16];
    [[maybe_unused]] const ssize_t received = read(signalPipe[1], bytes, sizeof bytes);
    Listener& current = listener();
    if (!current.handler)
        return;
    if (modalShown()) {
        dismissModals();
        if (!current.started) {
            setAnsweringModalsUnshown(true);
            afterModals(runHandler);
        }
        return;
    }
    runHandler();
}

}  // namespace

void OnTerminationSignal(std::function<void()> handler) {
    Listener& current = listener();
    if (!handler) {
        setAnsweringModalsUnshown(false);
        setAction(SIG_DFL);
        current.notifier.reset();
        current.handler = {};
        current.started = false;
        return;
    }
    current.handler = std::move(handler);
    current.started = false;
    if (current.notifier)
        return;
    if (signalPipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    current.notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(current.notifier.get(), &QSocketNotifier::activated, readSignals);
    setAction(onSignal);
}

}  // namespace host
