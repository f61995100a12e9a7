/*
 * Swaps the application palette for a changed one and back, and checks what StandardPalette
 * returns before, during and after.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "desktop/StandardLook.h"

// Made once for the many controls that ask, the standard palette still follows the application's.
TEST(StandardLook, TheStandardPaletteFollowsTheApplicationPalette) {
    const QPalette before = QApplication::palette();
    EXPECT_EQ(desktop::StandardPalette().color(QPalette::Window), before.color(QPalette::Window));
    QPalette changed = before;
    changed.setColor(QPalette::Window, QColor(1, 2, 3));
    QApplication::setPalette(changed);
    const QPalette standard = desktop::StandardPalette();
    // The palette belongs to the whole process, so it is put back as soon as the copy is taken,
    // ahead of the checks.
    QApplication::setPalette(before);
    EXPECT_EQ(standard.color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_TRUE(standard.isBrushSet(QPalette::Disabled, QPalette::ButtonText));
    EXPECT_EQ(desktop::StandardPalette().color(QPalette::Window), before.color(QPalette::Window));
}
