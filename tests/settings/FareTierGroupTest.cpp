#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include "StartedProgram.h"
#include "board/FareTierAlternation.h"
#include "host/OwnSettings.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/FareTierGroup.h"

using FareTierGroupTest = StartedProgram;

// By default children pay half rounded up to 10 yen and the board shows cash alone.
TEST_F(FareTierGroupTest, DefaultsAreTenYenAndCashAlone) {
    FareTierGroup& group = ProgramWindows::optionsDialog().farePage().fareTiers();
    EXPECT_EQ(group.childUnitList().count(), 3);
    EXPECT_EQ(group.childUnitList().currentText(), u"10円"_qs);
    EXPECT_FALSE(group.alternateCheck().isChecked());
    EXPECT_FALSE(QFile::exists(host::OwnSettingsPath()));
    EXPECT_EQ(panel().drive().fareTiers(), drive::FareTierOptions{});
}

// A change is kept in the program's own settings at once, and taken by the drive and the
// board at "OK"; the next run's group shows it.
TEST_F(FareTierGroupTest, ChangesAreKeptAtOnceAndAppliedAtOk) {
    OptionsDialog& dialog = ProgramWindows::optionsDialog();
    FareTierGroup& group = dialog.farePage().fareTiers();
    group.childUnitList().setCurrentIndex(group.childUnitList().findText(u"5円"_qs));
    group.alternateCheck().click();
    {
        QSettings stored(host::OwnSettingsPath(), QSettings::IniFormat);
        EXPECT_EQ(stored.value(u"fares/childUnit"_qs).toInt(), 5);
        EXPECT_EQ(stored.value(u"fares/alternateIc"_qs).toString(), u"true"_qs);
    }
    EXPECT_FALSE(board().fareTiers().isOn());
    dialog.okButton().click();
    EXPECT_EQ(panel().drive().fareTiers(), (drive::FareTierOptions{5, true}));
    EXPECT_TRUE(board().fareTiers().isOn());

    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    EXPECT_TRUE(board().fareTiers().isOn());
    EXPECT_EQ(panel().drive().fareTiers(), (drive::FareTierOptions{5, true}));
    EXPECT_EQ(ProgramWindows::optionsDialog().farePage().fareTiers().childUnitList().currentText(),
              u"5円"_qs);
}

// A unit the options do not offer, or a value that is no number, reads as the default.
TEST_F(FareTierGroupTest, UnreadableValuesGiveTheDefaults) {
    {
        QSettings stored(host::OwnSettingsPath(), QSettings::IniFormat);
        stored.setValue(u"fares/childUnit"_qs, 7);
        stored.setValue(u"fares/alternateIc"_qs, u"yes"_qs);
    }
    EXPECT_EQ(drive::FareTierOptions::Load(), drive::FareTierOptions{});
    {
        QSettings stored(host::OwnSettingsPath(), QSettings::IniFormat);
        stored.setValue(u"fares/childUnit"_qs, u"ten"_qs);
        stored.setValue(u"fares/alternateIc"_qs, true);
    }
    EXPECT_EQ(drive::FareTierOptions::Load(), (drive::FareTierOptions{10, true}));
}
