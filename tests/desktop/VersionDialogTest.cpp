/*
 * Shows the version dialog through FakeModal, whose onDialog handler reads the text and answers
 * Accepted in place of a user.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include "FakeModal.h"
#include "desktop/VersionDialog.h"

TEST(VersionDialog, ShowsTheGivenText) {
    FakeModal modal;
    QString shown;
    modal.onDialog = [&](QDialog& dialog) {
        // The cast is to a reference, so a dialog of another type throws std::bad_cast.
        shown = dynamic_cast<VersionDialog&>(dialog).text();
        return static_cast<int>(QDialog::Accepted);
    };
    desktop::ShowVersionDialog(nullptr, 1, QStringLiteral("型番：714\r\n"));
    EXPECT_EQ(shown, QStringLiteral("型番：714\r\n"));
}
