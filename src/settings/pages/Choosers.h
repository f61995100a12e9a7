#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The options dialog's use of the host choosers.
namespace OptionChoosers {

// The folder chooser; the chosen folder, or an empty text when cancelled.
QString ChooseDataFolder(QWidget* owner);
// The sound and panel-image file choosers; the chosen path, or an empty text when cancelled.
QString ChooseSound(QWidget* owner);
QString ChoosePanelImage(QWidget* owner);

// A chosen path becomes the text of `box`; a cancelled chooser changes nothing.
void ChooseInto(QLineEdit& box, QString (*chooser)(QWidget*));

}  // namespace OptionChoosers
