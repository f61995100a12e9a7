/*
 * Runs a modal dialog for one existing plug-in file and returns its path.
 */
#include "tickets/PluginFileChooser.h"

#include <QFileDialog>

#include "host/Modal.h"

QString ChoosePluginFile(QWidget* owner) {
    QFileDialog dialog(owner, QStringLiteral("プラグインの選択"), QString(),
                       QStringLiteral("整理券プラグイン(*.4SP)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An accepted dialog with no selection counts as a cancel, because first() needs a non-empty
    // list.
    if (host::runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
