#pragma once

#include <QDialog>

// The host library's version dialog: shows a text until the operator closes it.
class VersionDialog : public QDialog {
    Q_OBJECT
  public:
    VersionDialog(QWidget* owner, const QString& text);
    QString text() const { return m_text; }

  private:
    QString m_text;
};

namespace desktop {

// `mode` is accepted for the library's signature; the dialog has one form.
qint32 ShowVersionDialog(QWidget* owner, qint32 mode, const QString& text);

}  // namespace desktop
