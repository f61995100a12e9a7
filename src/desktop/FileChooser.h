#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace desktop {

// The chooser's filters from the host library's filter text: pairs of description and pattern,
// each item ended by a NUL, the list ended by a second NUL. A description that already ends with
// its pattern in parentheses is kept as it is; several patterns may be joined by ";". A
// description without a pattern is dropped.
QStringList FileFilters(const QString& filter);

// Shows the file chooser for one existing file. `flags` is accepted for the library's
// signature. Returns the chosen file's full path, or an empty text when cancelled.
QString ChooseFile(QWidget* owner, qint32 flags, const QString& filter, const QString& initial,
                   const QString& title);

// Shows the folder chooser with `prompt` as its title. Returns the chosen folder, or an empty
// text when cancelled.
QString ChooseFolder(QWidget* owner, const QString& prompt);

}  // namespace desktop
