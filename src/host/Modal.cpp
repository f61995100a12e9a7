#include "host/Modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace host {
namespace {

// What a box closed as Escape closes it answers: its only or its refusing button.
MessageAnswer refusal(MessageButtons buttons) {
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

class DesktopModal final : public ModalHandler {
  public:
    MessageAnswer message(const MessageRequest& request) override {
        // Application-modal and without a parent, so the box keeps the standard look rather than
        // the colours of the window it was asked from.
        QMessageBox box(iconOf(request.icon), request.title, request.text,
                        buttonsOf(request.buttons));
        if (!request.details.isEmpty())
            box.setDetailedText(request.details);
        const int result = run(box);
        if (m_dismissed.contains(&box)) {
            m_dismissed.removeOne(&box);
            return refusal(request.buttons);
        }
        switch (result) {
            case QMessageBox::Yes:
                return MessageAnswer::Yes;
            case QMessageBox::No:
                return MessageAnswer::No;
            case QMessageBox::Cancel:
                return MessageAnswer::Cancel;
            default:
                return MessageAnswer::Ok;
        }
    }

    int dialog(QDialog& dialog) override {
        const int result = run(dialog);
        m_dismissed.removeOne(&dialog);
        return result;
    }

    void dismiss() override {
        for (const QPointer<QDialog>& shown : m_shown) {
            if (!shown)
                continue;
            m_dismissed << shown.data();
            shown->reject();
        }
    }

  private:
    int run(QDialog& dialog) {
        m_shown.emplace_back(&dialog);
        const int result = dialog.exec();
        m_shown.pop_back();
        return result;
    }

    static QMessageBox::Icon iconOf(MessageIcon icon) {
        switch (icon) {
            case MessageIcon::Information:
                return QMessageBox::Information;
            case MessageIcon::Warning:
                return QMessageBox::Warning;
            case MessageIcon::Error:
                return QMessageBox::Critical;
            case MessageIcon::Question:
                return QMessageBox::Question;
            case MessageIcon::None:
                break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
        switch (buttons) {
            case MessageButtons::OkCancel:
                return QMessageBox::Ok | QMessageBox::Cancel;
            case MessageButtons::YesNo:
                return QMessageBox::Yes | QMessageBox::No;
            case MessageButtons::Ok:
                break;
        }
        return QMessageBox::Ok;
    }

    std::vector<QPointer<QDialog>> m_shown;
    QList<QDialog*> m_dismissed;
};

DesktopModal desktopModal;
ModalHandler* current = &desktopModal;

// Boxes and dialogs asked for and not yet returned, and what waits for the last of them.
int shownCount = 0;
std::vector<std::function<void()>> waitingForNone;
bool answeringUnshown = false;

void runWaiting();

// Runs at the event loop's next turn: a box shown meanwhile puts it off again.
void scheduleWaiting() {
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), runWaiting);
}

void runWaiting() {
    if (shownCount > 0)
        return;
    std::vector<std::function<void()>> due;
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
    current = handler ? handler : &desktopModal;
}

MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons, const QString& details) {
    if (answeringUnshown)
        return refusal(buttons);
    const Shown shown;
    return current->message(
        {text, title.isEmpty() ? ApplicationTitle : title, icon, buttons, details});
}

QString FileFailureDetails(const QString& path, const QString& reason) {
    return QStringLiteral("ファイル: %1\n理由: %2")
        .arg(path.isEmpty() ? QStringLiteral("(選ばれていません)") : path, reason);
}

int runDialog(QDialog& dialog) {
    if (answeringUnshown)
        return QDialog::Rejected;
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
    if (shownCount == 0)
        scheduleWaiting();
}

}  // namespace host
