/*
 * Runs message boxes and dialogs as blocking modal loops behind the host's modal interface. Both
 * message() and dialog() go through run(), which lists the dialog in m_shown while its exec()
 * lasts. dismiss(), called during such a loop, rejects what is listed and notes it in m_dismissed,
 * so that message() can tell a dismissal from an answer once exec() returns.
 */
#include "desktop/DesktopModal.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <vector>

#include "host/Modal.h"

namespace desktop {
namespace {

// dialog() hands exec()'s result on unconverted, so both sides must agree on the value for a
// rejection.
static_assert(host::DialogRejected == QDialog::Rejected);

class DesktopModal final : public host::ModalHandler {
  public:
    host::MessageAnswer message(const host::MessageRequest& request) override {
        // Application-modal and without a parent, so the box keeps the standard look rather than
        // the colours of the window it was asked from.
        QMessageBox box(iconOf(request.icon), request.title, request.text,
                        buttonsOf(request.buttons));
        if (!request.details.isEmpty())
            box.setDetailedText(request.details);
        const int result = run(box);
        // A rejected box names no button and would fall into the default below as Ok, so a
        // dismissal is answered first. The entry must go: it is a bare address, which a later
        // dialog may reuse.
        if (m_dismissed.contains(&box)) {
            m_dismissed.removeOne(&box);
            return host::escapeAnswer(request.buttons);
        }
        switch (result) {
            case QMessageBox::Yes:
                return host::MessageAnswer::Yes;
            case QMessageBox::No:
                return host::MessageAnswer::No;
            case QMessageBox::Cancel:
                return host::MessageAnswer::Cancel;
            default:
                return host::MessageAnswer::Ok;
        }
    }

    int dialog(QDialog& dialog) override {
        const int result = run(dialog);
        m_dismissed.removeOne(&dialog);
        return result;
    }

    // Rejecting only ends the loops; run() removes its entry after exec() returns, not while the
    // list is walked here.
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
        // Modal loops nest, so the dialog that returns is the last one listed.
        m_shown.pop_back();
        return result;
    }

    static QMessageBox::Icon iconOf(host::MessageIcon icon) {
        switch (icon) {
            case host::MessageIcon::Information:
                return QMessageBox::Information;
            case host::MessageIcon::Warning:
                return QMessageBox::Warning;
            case host::MessageIcon::Error:
                return QMessageBox::Critical;
            case host::MessageIcon::Question:
                return QMessageBox::Question;
            case host::MessageIcon::None:
                break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButtons buttonsOf(host::MessageButtons buttons) {
        switch (buttons) {
            case host::MessageButtons::OkCancel:
                return QMessageBox::Ok | QMessageBox::Cancel;
            case host::MessageButtons::YesNo:
                return QMessageBox::Yes | QMessageBox::No;
            case host::MessageButtons::Ok:
                break;
        }
        return QMessageBox::Ok;
    }

    std::vector<QPointer<QDialog>> m_shown;
    QList<QDialog*> m_dismissed;
};

}  // namespace

void InstallDesktopModal() {
    // Static because the host goes on using the handler after this function returns.
    static DesktopModal desktopModal;
    host::setDefaultModalHandler(&desktopModal);
}

}  // namespace desktop
