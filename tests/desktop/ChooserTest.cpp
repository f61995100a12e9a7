/*
 * Checks the file, folder and colour choosers, with a FakeModal answering each dialog in the
 * user's place. A test puts the user's part into modal.onDialog, which gets the open dialog,
 * checks or changes it and returns the result code; the chooser function then turns that code into
 * its own return value. Two tables check, without a dialog, how a filter text becomes the file
 * filters and which custom colour slot comes next.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "FakeModal.h"
#include "desktop/ColorChooser.h"
#include "desktop/FileChooser.h"

namespace {

// Puts a NUL after each item, so a last empty item adds the second NUL that ends such a list: A
// and *.a give 6 characters, and 7 with the empty item.
QString nulSeparated(std::initializer_list<const char16_t*> items) {
    QString text;
    for (const char16_t* item : items)
        text += QString::fromUtf16(item) + QChar(u'\0');
    return text;
}

struct FilterCase {
    const char* name;
    QString filter;
    QStringList filters;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of FilterCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const FilterCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class FileFilterText : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterText, BecomesTheChoosersFilters) {
    EXPECT_EQ(desktop::FileFilters(GetParam().filter), GetParam().filters);
}

// The text is read in pairs of description and pattern. A description that already holds its
// pattern is kept as it is; otherwise the pattern is added in brackets with its semicolons turned
// to spaces, so 画像 with *.bmp;*.gif gives 画像 (*.bmp *.gif). A description with no pattern is
// dropped, and an empty one ends the list.
INSTANTIATE_TEST_SUITE_P(
    Filters, FileFilterText,
    ::testing::Values(
        FilterCase{"DescriptionsNamingTheirPattern",
                   nulSeparated({u"Waveサウンド(*.wav)", u"*.wav", u"MIDIシーケンス(*.mid)",
                                 u"*.mid", u""}),
                   {u"Waveサウンド(*.wav)"_qs, u"MIDIシーケンス(*.mid)"_qs}},
        FilterCase{"PatternAddedAndSemicolonsJoined",
                   nulSeparated({u"画像", u"*.bmp;*.gif", u""}),
                   {u"画像 (*.bmp *.gif)"_qs}},
        FilterCase{"EndWithoutSecondNul", nulSeparated({u"A", u"*.a"}), {u"A (*.a)"_qs}},
        FilterCase{"DescriptionWithoutPatternDropped",
                   nulSeparated({u"A", u"*.a", u"B"}),
                   {u"A (*.a)"_qs}},
        FilterCase{
            "NothingAfterTheEnd", nulSeparated({u"A", u"*.a", u"", u"B", u"*.b"}), {u"A (*.a)"_qs}},
        FilterCase{"NoNulAtAll", u"*.wav"_qs, {}}, FilterCase{"Empty", QString(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileChooser, ReturnsTheChosenPathOrEmptyWhenCancelled) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"chime.wav"_qs);
    QFile(path).open(QIODevice::WriteOnly);
    FakeModal modal;
    const QString filter = nulSeparated({u"Waveサウンド(*.wav)", u"*.wav", u""});
    EXPECT_EQ(desktop::ChooseFile(nullptr, 0, filter, {}, u"題"_qs), QString());
    modal.onDialog = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), u"題"_qs);
        EXPECT_EQ(files.nameFilters(), QStringList{u"Waveサウンド(*.wav)"_qs});
        files.selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(desktop::ChooseFile(nullptr, 0, filter, {}, u"題"_qs), path);
    EXPECT_EQ(modal.dialogCount, 2);
}

TEST(FolderChooser, ReturnsTheChosenFolderOrEmptyWhenCancelled) {
    QTemporaryDir folder;
    FakeModal modal;
    EXPECT_EQ(desktop::ChooseFolder(nullptr, u"選択"_qs), QString());
    modal.onDialog = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), u"選択"_qs);
        EXPECT_EQ(files.fileMode(), QFileDialog::Directory);
        files.selectFile(folder.path());
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(desktop::ChooseFolder(nullptr, u"選択"_qs), folder.path());
}

TEST(ColorChooser, OffersAndTakesBackTheCustomColoursKeepingTheSeventeenth) {
    FakeModal modal;
    CustomColorTable custom{};
    // Entry i holds i + 1 in each of its three low bytes, so slot 15 is 0x00101010 and the entry
    // past the chooser's slots is 0x00111111.
    for (int i = 0; i < 17; ++i)
        custom[i] = 0x00010101 * (i + 1);
    BgrColor color = 0x00123456;
    modal.onDialog = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(toBgr(chooser.currentColor()), 0x00123456);
        EXPECT_EQ(toBgr(QColorDialog::customColor(15)), 0x00101010);
        QColorDialog::setCustomColor(2, toQColor(0x00ABCDEF));
        chooser.setCurrentColor(toQColor(0x00654321));
        return static_cast<int>(QDialog::Rejected);
    };
    // The cancel leaves color as it was, yet the custom colour set in slot 2 is taken back into
    // the table.
    EXPECT_EQ(desktop::ChooseColor(nullptr, color, custom), 0);
    EXPECT_EQ(color, 0x00123456);
    EXPECT_EQ(custom[2], 0x00ABCDEF);
    EXPECT_EQ(custom[16], 0x00111111);

    modal.onDialog = [&](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(toQColor(0x00654321));
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_NE(desktop::ChooseColor(nullptr, color, custom), 0);
    EXPECT_EQ(color, 0x00654321);
}

struct SlotCase {
    const char* name;
    std::vector<int> used;
    int previous;
    int next;
};

void PrintTo(const SlotCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class CustomSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CustomSlot, IsTheFirstFreeAfterThoseInUse) {
    CustomColorTable custom{};
    for (int slot : GetParam().used)
        custom[slot] = 0x00102030;
    // The seventeenth entry is not one of the chooser's slots.
    custom[16] = 0x00FFFFFF;
    EXPECT_EQ(NextCustomSlot(custom, GetParam().previous), GetParam().next);
}

std::vector<int> everySlot() {
    std::vector<int> every(CustomSlotCount);
    for (int i = 0; i < CustomSlotCount; ++i)
        every[i] = i;
    return every;
}

// The expected slot follows the highest one in use, so {5} gives 6 although 0 to 4 are free. With
// slot 15 in use it is the first free one from the start, here 3. With no slot free it goes on
// from previous and wraps at 16: -1 gives 0, 4 gives 5 and 15 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, CustomSlot,
    ::testing::Values(SlotCase{"Empty", {}, -1, 0}, SlotCase{"ThreeInUse", {0, 1, 2}, -1, 3},
                      SlotCase{"AfterAGap", {5}, -1, 6},
                      SlotCase{"LastInUseTakesTheFirstFree", {0, 1, 2, 4, 15}, -1, 3},
                      SlotCase{"FullStartsAtTheFirst", everySlot(), -1, 0},
                      SlotCase{"FullGoesOnAfterThePrevious", everySlot(), 4, 5},
                      SlotCase{"FullWrapsAround", everySlot(), 15, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What the operator does in the chooser: picks a colour and adds it to the custom colours.
void addCustom(QDialog& dialog, BgrColor color) {
    auto& chooser = dynamic_cast<QColorDialog&>(dialog);
    chooser.setCurrentColor(toQColor(color));
    // The button is found by its Japanese label with the mnemonic in it; a chooser with other
    // wording ends in the failure below, which marks the test as failed but does not stop it.
    for (QPushButton* button : chooser.findChildren<QPushButton*>()) {
        if (button->text() == u"カスタムカラーに追加(&A)"_qs)
            return button->click();
    }
    ADD_FAILURE() << "no add button";
}

TEST(ColorChooser, ColoursAddedInSeparateOpeningsAreAllKept) {
    FakeModal modal;
    CustomColorTable custom{};
    custom[0] = 0x00111111;
    const BgrColor added[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FF00FF};
    for (const BgrColor color : added) {
        modal.onDialog = [&](QDialog& dialog) {
            addCustom(dialog, color);
            return static_cast<int>(QDialog::Accepted);
        };
        BgrColor chosen = 0;
        desktop::ChooseColor(nullptr, chosen, custom);
    }
    EXPECT_EQ(custom[0], 0x00111111);
    // Slot 0 was filled beforehand, so the four openings fill slots 1 to 4 in turn and leave slot
    // 5 at 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(custom[i + 1], added[i]) << i;
    EXPECT_EQ(custom[5], 0);

    // Two adds in one opening take two slots.
    modal.onDialog = [&](QDialog& dialog) {
        addCustom(dialog, 0x00010203);
        addCustom(dialog, 0x00040506);
        return static_cast<int>(QDialog::Rejected);
    };
    BgrColor chosen = 0;
    desktop::ChooseColor(nullptr, chosen, custom);
    EXPECT_EQ(custom[5], 0x00010203);
    EXPECT_EQ(custom[6], 0x00040506);
}

}  // namespace
