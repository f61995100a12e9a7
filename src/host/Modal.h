#pragma once

#include <QString>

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
};

// The handler in use; tests install their own and restore the real one with nullptr.
ModalHandler& modalHandler();
void setModalHandler(ModalHandler* handler);

// A message box; an empty title becomes ApplicationTitle.
MessageAnswer showMessage(const QString& text, const QString& title = {},
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const QString& details = {});

// The details of a failure with a file: the file's path and the reason it was refused.
QString FileFailureDetails(const QString& path, const QString& reason);

int runDialog(QDialog& dialog);

}  // namespace host
