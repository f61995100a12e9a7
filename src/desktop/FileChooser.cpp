#include "desktop/FileChooser.h"

#include <QDir>
#include <QFileDialog>

#include "desktop/StandardLook.h"
#include "host/Modal.h"

namespace desktop {
namespace {

QString chosenPath(QFileDialog& dialog) {
    if (host::runDialog(dialog) != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

// Qt's own chooser rather than the desktop's, so that it speaks the program's Japanese and
// matches patterns whatever the case of a file's name ("*.png" takes PANEL.PNG).
void useOwnChooser(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
}

}  // namespace

QStringList FileFilters(const QString& filter) {
    // Everything after the first empty item (the list's end) is ignored.
    const QStringList items = filter.split(QChar(u'\0'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString& description = items[i];
        const QString patterns = items[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        if (description.isEmpty() || patterns.isEmpty())
            break;
        if (description.endsWith(u'(' + items[i + 1] + u')'))
            filters.append(description);
        else
            filters.append(description + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QString ChooseFile(QWidget* owner, qint32 flags, const QString& filter, const QString& initial,
                   const QString& title) {
    Q_UNUSED(flags);
    QFileDialog dialog(owner, title);
    desktop::UseStandardLook(dialog);
    useOwnChooser(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileFilters(filter));
    if (!initial.isEmpty())
        dialog.selectFile(initial);
    return chosenPath(dialog);
}

QString ChooseFolder(QWidget* owner, const QString& prompt) {
    QFileDialog dialog(owner, prompt);
    desktop::UseStandardLook(dialog);
    useOwnChooser(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenPath(dialog);
}

}  // namespace desktop
