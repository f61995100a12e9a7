/*
 * Lends the caller's table to Qt's application-wide custom colours for one modal run, then copies
 * it back.
 */
#include "host/ColorChooser.h"

#include <QColorDialog>

#include "host/Modal.h"
#include "host/StandardLook.h"

namespace ApiLib {

qint32 Kn3ChooseColor(QWidget* owner, BgrColor& color, CustomColorTable& custom) {
    const int slotCount = QColorDialog::customCount();
    for (int i = 0; i < slotCount; ++i)
        QColorDialog::setCustomColor(i, toQColor(custom[i]));
    QColorDialog dialog(toQColor(color), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    host::UseStandardLook(dialog);
    const bool confirmed = host::runDialog(dialog) == QDialog::Accepted;
    // Comes before the early return, so slots edited in a cancelled run are kept.
    for (int i = 0; i < slotCount; ++i)
        custom[i] = toBgr(QColorDialog::customColor(i));
    if (!confirmed)
        return 0;
    // Read only after confirmation, since browsing moves the current colour.
    color = toBgr(dialog.currentColor());
    return 1;
}

}  // namespace ApiLib
