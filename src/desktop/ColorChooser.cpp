/*
 * Lends the caller's custom colours to Qt's colour dialog for one opening and takes them back
 * afterwards. Qt holds custom colours for the whole application, not per dialog, so ChooseColor
 * copies the table in before the dialog is built and out once it closes. While it is open, a click
 * on the add button runs NextCustomSlot on the live colours.
 */
#include "desktop/ColorChooser.h"

#include <QColorDialog>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "desktop/StandardLook.h"
#include "host/Modal.h"

// Scans down from the end for the last used slot. With only slots 0 to 2 used it gives 3; with 15
// used and 4 the lowest free one it gives 4; with all used and `previous` 15 it wraps to 0.
int NextCustomSlot(const CustomColorTable& custom, int previous) {
    int last = CustomSlotCount - 1;
    while (last >= 0 && custom[last] == 0)
        --last;
    if (last < CustomSlotCount - 1)
        return last + 1;
    for (int slot = 0; slot < CustomSlotCount; ++slot) {
        if (custom[slot] == 0)
            return slot;
    }
    return (previous + 1) % CustomSlotCount;
}

namespace desktop {
namespace {

// Qt's chooser adds every custom colour of an opening from its first slot on, over the colours
// of earlier openings: its add button is given the slot NextCustomSlot tells instead.
void addAtTheNextFreeSlot(QColorDialog& dialog) {
    const QString caption = QColorDialog::tr("&Add to Custom Colors");
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() != caption)
            continue;
        // Must come before the connect below: it drops every clicked connection to the dialog,
        // which would include the new one.
        QObject::disconnect(button, &QPushButton::clicked, &dialog, nullptr);
        auto previous = std::make_shared<int>(-1);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, previous] {
            CustomColorTable live{};
            for (int i = 0; i < CustomSlotCount; ++i)
                live[i] = toBgr(QColorDialog::customColor(i));
            *previous = NextCustomSlot(live, *previous);
            QColorDialog::setCustomColor(*previous, dialog.currentColor());
            for (QWidget* part : dialog.findChildren<QWidget*>())
                part->update();
        });
    }
}

}  // namespace

qint32 ChooseColor(QWidget* owner, BgrColor& color, CustomColorTable& custom) {
    static_assert(CustomSlotCount <= std::tuple_size_v<CustomColorTable>);
    const int slotCount = std::min(QColorDialog::customCount(), CustomSlotCount);
    for (int i = 0; i < slotCount; ++i)
        QColorDialog::setCustomColor(i, toQColor(custom[i]));
    QColorDialog dialog(toQColor(color), owner);
    // addAtTheNextFreeSlot searches the dialog's child widgets, so the add button has to be Qt's
    // own.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    desktop::UseStandardLook(dialog);
    addAtTheNextFreeSlot(dialog);
    const bool confirmed = host::runDialog(dialog) == QDialog::Accepted;
    for (int i = 0; i < slotCount; ++i)
        custom[i] = toBgr(QColorDialog::customColor(i));
    if (!confirmed)
        return 0;
    color = toBgr(dialog.currentColor());
    return 1;
}

}  // namespace desktop
