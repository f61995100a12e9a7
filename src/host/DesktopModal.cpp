/*
 * Shows messages and dialogs as blocking Qt dialogs. Both go through run, which lists the dialog
 * in m_shown while its nested event loop turns. A dismiss arriving in such a loop marks the listed
 * dialogs in m_dismissed and rejects them; the blocked calls then return, and message uses the
 * mark to tell a dismissal from a button press.
 */
#include "host/DesktopModal.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <vector>

#include "host/Modal.h"

namespace host {
namespace {

// A dismissed dialog returns the code of reject() through run, so the two values must agree.
static_assert(DialogRejected == QDialog::Rejected);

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
        // reject() leaves a result of 0, which matches no button: without the mark, the switch
        // below would turn a dismissed Yes/No question into Ok.
        if (m_dismissed.contains(&box)) {
            // Marks are bare addresses, and a later box may occupy the same one.
            m_dismissed.removeOne(&box);
            return escapeAnswer(request.buttons);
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
    // Nested runs return innermost first, so the last entry is the one this call added.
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

}  // namespace

void InstallDesktopModal() {
    // Static, since the handler must outlive the call that registers its address.
    static DesktopModal desktopModal;
    setDefaultModalHandler(&desktopModal);
}

}  // namespace host
