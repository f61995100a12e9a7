/*
 * Tests the file, folder and colour choosers without a user. FakeModal plays the user: its
 * onDialog receives the Qt dialog a chooser opens, checks and changes it, and returns the result
 * the dialog ends with. While no onDialog is set, the dialog ends as cancelled. The conversion of
 * filter texts is tested apart, without a dialog.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QTemporaryDir>

#include "FakeModal.h"
#include "host/ColorChooser.h"
#include "host/FileChooser.h"

namespace {

// Each item gets its own NUL, so an empty last item makes the two NULs in a row that end a filter
// list: "A", "*.a" and "" give A NUL *.a NUL NUL. The items are passed singly because fromUtf16
// stops at the first NUL.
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

class FileFilterText : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterText, BecomesTheChoosersFilters) {
    EXPECT_EQ(ApiLib::FileFilters(GetParam().filter), GetParam().filters);
}

// Items are taken in pairs of description and pattern, up to an empty item or the end of the text.
// A description that already contains its pattern is kept as it is; otherwise the pattern is added
// in brackets, with blanks for semicolons.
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
    // Creates the empty file to be chosen; the temporary QFile closes it at the end of the
    // statement.
    QFile(path).open(QIODevice::WriteOnly);
    FakeModal modal;
    const QString filter = nulSeparated({u"Waveサウンド(*.wav)", u"*.wav", u""});
    EXPECT_EQ(ApiLib::Kn3FileDlg(nullptr, 0, filter, {}, u"題"_qs), QString());
    modal.onDialog = [&](QDialog& dialog) {
        // The cast to a reference throws if the chooser opened another kind of dialog.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), u"題"_qs);
        EXPECT_EQ(files.nameFilters(), QStringList{u"Waveサウンド(*.wav)"_qs});
        files.selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(ApiLib::Kn3FileDlg(nullptr, 0, filter, {}, u"題"_qs), path);
    // The cancelled call counts too, so it did open a dialog.
    EXPECT_EQ(modal.dialogCount, 2);
}

TEST(FolderChooser, ReturnsTheChosenFolderOrEmptyWhenCancelled) {
    QTemporaryDir folder;
    FakeModal modal;
    EXPECT_EQ(ApiLib::Kn3FolderDlg(nullptr, u"選択"_qs), QString());
    modal.onDialog = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), u"選択"_qs);
        EXPECT_EQ(files.fileMode(), QFileDialog::Directory);
        files.selectFile(folder.path());
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_EQ(ApiLib::Kn3FolderDlg(nullptr, u"選択"_qs), folder.path());
}

TEST(ColorChooser, OffersAndTakesBackTheCustomColoursKeepingTheSeventeenth) {
    FakeModal modal;
    // QColorDialog holds 16 custom colours and this table 17. Entry i is 0x010101 * (i + 1), so
    // entry 15, the last one offered, is 0x101010, and entry 16, which has to come back unchanged,
    // is 0x111111.
    CustomColorTable custom{};
    for (int i = 0; i < 17; ++i)
        custom[i] = 0x00010101 * (i + 1);
    BgrColor color = 0x00123456;
    modal.onDialog = [&](QDialog& dialog) {
        auto& chooser = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(toBgr(chooser.currentColor()), 0x00123456);
        EXPECT_EQ(toBgr(QColorDialog::customColor(15)), 0x00101010);
        QColorDialog::setCustomColor(2, toQColor(0x00ABCDEF));
        chooser.setCurrentColor(toQColor(0x00654321));
        // Cancelling drops the chosen colour, but the custom colour changed above must still reach
        // the table.
        return static_cast<int>(QDialog::Rejected);
    };
    EXPECT_EQ(ApiLib::Kn3ChooseColor(nullptr, color, custom), 0);
    EXPECT_EQ(color, 0x00123456);
    EXPECT_EQ(custom[2], 0x00ABCDEF);
    EXPECT_EQ(custom[16], 0x00111111);

    modal.onDialog = [&](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(toQColor(0x00654321));
        return static_cast<int>(QDialog::Accepted);
    };
    EXPECT_NE(ApiLib::Kn3ChooseColor(nullptr, color, custom), 0);
    EXPECT_EQ(color, 0x00654321);
}

}  // namespace
