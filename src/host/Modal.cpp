#include "host/Modal.h"

#include <QDialog>
#include <QMessageBox>

namespace host {
namespace {

class DesktopModal final : public ModalHandler {
  public:
    MessageAnswer message(const MessageRequest& request) override {
        // Application-modal and without a parent, so the box keeps the standard look rather than
        // the colours of the window it was asked from.
        QMessageBox box(iconOf(request.icon), request.title, request.text,
                        buttonsOf(request.buttons));
        box.setDetailedText(request.details);
        switch (box.exec()) {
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

    int dialog(QDialog& dialog) override { return dialog.exec(); }

  private:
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
};

DesktopModal desktopModal;
ModalHandler* current = &desktopModal;

}  // namespace

ModalHandler& modalHandler() {
    return *current;
}

void setModalHandler(ModalHandler* handler) {
    current = handler ? handler : &desktopModal;
}

MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                          MessageButtons buttons, const QString& details) {
    return current->message(
        {text, title.isEmpty() ? ApplicationTitle : title, icon, buttons, details});
}

QString FileFailureDetails(const QString& path, const QString& reason) {
    return QStringLiteral("ファイル: %1\n理由: %2")
        .arg(path.isEmpty() ? QStringLiteral("(選ばれていません)") : path, reason);
}

int runDialog(QDialog& dialog) {
    return current->dialog(dialog);
}

}  // namespace host
