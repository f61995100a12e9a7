/*
 * Opens the digit settings dialog through EditDigitSettings with a FakeModal in the user's place,
 * and checks that the caller's three values change on confirm and stay as they were on cancel.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "FakeModal.h"
#include "desktop/DigitSettingsDialog.h"

TEST(DigitDialog, ConfirmReturnsOneAndTheChoices) {
    FakeModal modal;
    modal.onDialog = [](QDialog& dialog) {
        auto& digits = dynamic_cast<DigitSettingsDialog&>(dialog);
        EXPECT_EQ(digits.zeroMode(), 2);
        EXPECT_EQ(digits.shift(), 1);
        digits.setZeroMode(3);
        digits.setShift(9);  // the dialog offers 0 .. digitCount - 1 only
        digits.setFillZero(2);
        return static_cast<int>(QDialog::Accepted);
    };
    qint16 zeroMode = 2, shift = 1, fillZero = 0;
    EXPECT_EQ(desktop::EditDigitSettings(nullptr, 4, zeroMode, shift, fillZero), 1);
    EXPECT_EQ(zeroMode, 3);
    // Four digits allow shifts 0 to 3, so the 9 set above comes back as 3.
    EXPECT_EQ(shift, 3);
    EXPECT_EQ(fillZero, 2);
}

TEST(DigitDialog, CancelLeavesTheValues) {
    FakeModal modal;
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<DigitSettingsDialog&>(dialog).setFillZero(4);
        return static_cast<int>(QDialog::Rejected);
    };
    // A shift of -2 lies outside what the dialog offers, and a cancel must leave it unaltered too.
    qint16 zeroMode = 7, shift = -2, fillZero = 1;
    EXPECT_EQ(desktop::EditDigitSettings(nullptr, 4, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(zeroMode, 7);
    EXPECT_EQ(shift, -2);
    EXPECT_EQ(fillZero, 1);
    EXPECT_EQ(modal.dialogCount, 1);
}
