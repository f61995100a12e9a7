#pragma once

#include <QString>
#include <functional>

class QDialog;

// Everything modal goes through here, so that a test can see what was asked and answer it.
namespace host {

// The title of a message box that has none of its own.
inline const QString ApplicationTitle = QStringLiteral("ヴェルタRov4");

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Shown apart from the text, on request: where a failure happened and why. The text stays
    // the message the program has always given.
    QString details;
};

class ModalHandler {
  public:
    virtual ~ModalHandler() = default;
    virtual MessageAnswer message(const MessageRequest& request) = 0;
    // Runs a built dialog modally and returns its result code (QDialog::Accepted ...).
    virtual int dialog(QDialog& dialog) = 0;
    // Closes every box and dialog this handler shows now, as Escape would: a box answers
    // its only or its refusing button (OK, Cancel, No), a dialog is rejected.
    virtual void dismiss() = 0;
};

// The handler in use; tests install their own and restore the default one with nullptr.
ModalHandler& modalHandler();
void setModalHandler(ModalHandler* handler);
// The handler that nullptr restores: the program installs its desktop boxes here where it
// starts (desktop/DesktopModal.h). With none, a box is written to the log and answered as Escape
// would answer it, and a dialog is rejected; nullptr restores that.
void setDefaultModalHandler(ModalHandler* handler);

// The answer Escape gives a box: its only or its refusing button (OK, Cancel, No).
MessageAnswer escapeAnswer(MessageButtons buttons);

// QDialog::Rejected, for code that names no widget.
inline constexpr int DialogRejected = 0;

// A message box; an empty title becomes ApplicationTitle. Details, when given, are shown on
// request below the text, which stays as it is.
MessageAnswer showMessage(const QString& text, const QString& title = {},
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const QString& details = {});

// The details of a failure with a file: the file's path and the reason it was refused.
QString FileFailureDetails(const QString& path, const QString& reason);

int runDialog(QDialog& dialog);

// Whether a box or a dialog is shown now (asked for and not yet returned).
bool modalShown();
// Closes every box and dialog shown now (ModalHandler::dismiss).
void dismissModals();
// While set, a box or dialog asked for is not shown: it is answered at once as a closed one
// is (OK, Cancel or No; a dialog is rejected).
void setAnsweringModalsUnshown(bool answering);
// Runs `then` from the event loop once no box or dialog is shown: at the loop's next turn
// when none is, else after the last one shown has returned.
void afterModals(std::function<void()> then);

}  // namespace host
