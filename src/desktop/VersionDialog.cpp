/*
 * Builds a window-modal style box of selectable text with a single OK button; it lives on the
 * caller's stack, so it is gone once host::runDialog returns its result.
 */
#include "desktop/VersionDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/StandardLook.h"
#include "host/Modal.h"

VersionDialog::VersionDialog(QWidget* owner, const QString& text) : QDialog(owner), m_text(text) {
    setWindowTitle(QStringLiteral("バージョン情報"));
    desktop::UseStandardLook(*this);
    // Only the label's copy loses its carriage returns; m_text, and so text(), keeps the text
    // exactly as it was handed in.
    auto* label =
        new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
}

namespace desktop {

qint32 ShowVersionDialog(QWidget* owner, qint32 mode, const QString& text) {
    Q_UNUSED(mode);
    VersionDialog dialog(owner, text);
    return host::runDialog(dialog);
}

}  // namespace desktop
