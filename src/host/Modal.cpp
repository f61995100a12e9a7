#include "host/Modal.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

namespace host {
namespace {

// Where no box can be shown: the box goes to the log so that what was asked is not lost.
class LoggedModal final : public ModalHandler {
  public:
    MessageAnswer message(const MessageRequest& request) override {
        qWarning("A message box with no handler to show it, answered as Escape would: %s: %s%s%s",
                 qUtf8Printable(request.title), qUtf8Printable(request.text),
                 request.details.isEmpty() ? "" : "\n", qUtf8Printable(request.details));
        return escapeAnswer(request.buttons);
    }
    int dialog(QDialog&) override {
        qWarning("A dialog with no handler to show it, rejected");
        return DialogRejected;
    }
    void dismiss() override {}
};

LoggedModal loggedModal;
ModalHandler* defaultHandler = &loggedModal;
ModalHandler* current = &loggedModal;

// Boxes and dialogs asked for and not yet returned, and what waits for the last of them.
int shownCount = 0;
std::vector<std::function<void()>> waitingForNone;
bool answeringUnshown = false;

void runWaiting();

// Runs at the event loop's next turn: a box shown meanwhile puts it off again.
void scheduleWaiting() {
    // Without an application object nothing is scheduled and the callbacks stay queued.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), runWaiting);
}

void runWaiting() {
    // A box opened since the timer was set; the queue is kept, and the end of the last box
    // schedules another run.
    if (shownCount > 0)
        return;
    std::vector<std::function<void()>> due;
    // The queue is emptied before the calls, since a callback may add to it through afterModals;
    // what it adds runs on a later turn. A second timer for the same work finds an empty queue.
    due.swap(waitingForNone);
    for (const std::function<void()>& then : due)
        then();
}

// Counts a box or dialog for as long as it is shown.
class Shown {
  public:
    Shown() { ++shownCount; }
    ~Shown() {
        if (--shownCount == 0 && !waitingForNone.empty())
            scheduleWaiting();
    }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
};

}  // namespace

ModalHandler& modalHandler() {
    return *current;
}

void setModalHandler(ModalHandler* handler) {
    current = handler ? handler : defaultHandler;
}

void setDefaultModalHandler(ModalHandler* handler) {
    ModalHandler* const replaced = defaultHandler;
    defaultHandler = handler ? handler : &loggedModal;
    if (current == replaced)
        current = defaultHandler;
}

MessageAnswer escapeAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::Ok:
            break;
    }
    return MessageAnswer::Ok;
}

MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons, const QString& details) {
    if (answeringUnshown)
        return escapeAnswer(buttons);
    const Shown shown;
    return current->message(
        {text, title.isEmpty() ? ApplicationTitle : title, icon, buttons, details});
}

QString FileFailureDetails(const QString& path, const QString& reason) {
    // Both values go into one arg() call, so a "%2" inside the path is not taken for the place of
    // the reason.
    return QStringLiteral("ファイル: %1\n理由: %2")
        .arg(path.isEmpty() ? QStringLiteral("(選ばれていません)") : path, reason);
}

int runDialog(QDialog& dialog) {
    if (answeringUnshown)
        return DialogRejected;
    const Shown shown;
    return current->dialog(dialog);
}

bool modalShown() {
    return shownCount > 0;
}

void dismissModals() {
    current->dismiss();
}

void setAnsweringModalsUnshown(bool answering) {
    answeringUnshown = answering;
}

void afterModals(std::function<void()> then) {
    waitingForNone.push_back(std::move(then));
    // With nothing open the callback still waits for the event loop's next turn and does not run
    // inside this call; otherwise the last Shown to end schedules it.
    if (shownCount == 0)
        scheduleWaiting();
}

}  // namespace host
