/*
 * Checks that the recording sub-page and the stored settings agree in both directions. Some tests
 * write the keys recording/folder, recording/format and recording/second and rebuild the windows
 * to see what the controls show; others work the controls and read the keys back, also through
 * RecordingSettings::Load. The folder chooser is answered by a handler instead of an operator. A
 * frame reference is good only until the windows are destroyed, so it is fetched again after each
 * rebuild.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "StartedProgram.h"
#include "host/OwnSettings.h"
#include "recording/RecordingSettings.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/RecordingFrame.h"
#include "settings/pages/SoundPage.h"

namespace {

// Looked up on each call, so a call after destroyAll gives the frame of the new dialog.
RecordingFrame& recordingFrame() {
    return ProgramWindows::optionsDialog().soundPage().recordingFrame();
}

// Tells a missing key from one that holds an empty text: the first gives nullopt, the second an
// empty string.
std::optional<QString> storedValue(const QString& key) {
    const QSettings stored(host::OwnSettingsPath(), QSettings::IniFormat);
    if (!stored.contains(key))
        return std::nullopt;
    return stored.value(key).toString();
}

using RecordingFrameTest = StartedProgram;

// Without settings of its own the sub-page shows the video folder as an empty box, MP4 and the
// LCD display beside the board, and writes nothing.
TEST_F(RecordingFrameTest, DefaultsAreTheVideoFolderMp4AndBeside) {
    SoundPage& sounds = ProgramWindows::optionsDialog().soundPage();
    EXPECT_EQ(sounds.recordingPageButton().text(), u"録画..."_qs);
    sounds.recordingPageButton().click();
    // The recording sub-page has index 3 among those of the sound page.
    EXPECT_EQ(sounds.FrontSubPage(), 3);
    RecordingFrame& frame = recordingFrame();
    EXPECT_EQ(frame.folderText().text(), QString());
    // The default folder appears only as the placeholder, so the text itself stays empty and is
    // not mistaken for a chosen folder.
    EXPECT_EQ(frame.folderText().placeholderText(),
              u"（空欄：%1）"_qs.arg(
                  QDir::toNativeSeparators(recording::RecordingSettings::DefaultFolder())));
    ASSERT_EQ(frame.formatList().count(), 2);
    EXPECT_EQ(frame.formatList().itemText(0), u"MP4 (H.264/AAC)"_qs);
    EXPECT_EQ(frame.formatList().itemText(1), u"WebM (VP9/Opus)"_qs);
    EXPECT_EQ(frame.formatList().currentIndex(), 0);
    EXPECT_EQ(frame.secondButton(0).text(), u"横"_qs);
    EXPECT_EQ(frame.secondButton(1).text(), u"下"_qs);
    EXPECT_TRUE(frame.secondButton(0).isChecked());
    // Opening the sub-page must not create the settings file. This has to be checked before the
    // test stores a folder itself further down.
    EXPECT_FALSE(QFile::exists(host::OwnSettingsPath()));
    EXPECT_EQ(recording::RecordingSettings::Load(), recording::RecordingSettings{});

    // The video folder named outright shows as the empty box too.
    host::OwnSettings()->setValue(u"recording/folder"_qs,
                                  recording::RecordingSettings::DefaultFolder());
    // The windows are rebuilt so that the sub-page reads the stored folder afresh; the frame
    // reference above must not be used from here on.
    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    EXPECT_EQ(recordingFrame().folderText().text(), QString());
}

// One set of stored keys and the state of the controls expected from it.
struct StoredCase {
    const char* name;
    // Keys left out when absent.
    std::optional<QString> folder, format, second;
    // What the sub-page shows.
    QString folderText;
    // Index in the format list: 0 is MP4, 1 is WebM.
    int formatIndex;
    bool below;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const StoredCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RecordingFrameReads : public StartedProgram,
                            public ::testing::WithParamInterface<StoredCase> {};

// The sub-page of a new run shows what the program's own settings hold; what they cannot mean
// shows the default.
TEST_P(RecordingFrameReads, TheStoredKeys) {
    const StoredCase& c = GetParam();
    {
        // The inner block matters: QSettings writes its changes out when it is destroyed, so the
        // file is complete before the windows are rebuilt.
        QSettings stored(host::OwnSettingsPath(), QSettings::IniFormat);
        // Pointers let an absent value be told from an empty one. An absent value leaves its key
        // out, while the empty folder of the last case is stored as an empty text.
        const std::pair<QString, const std::optional<QString>*> keys[3] = {
            {u"recording/folder"_qs, &c.folder},
            {u"recording/format"_qs, &c.format},
            {u"recording/second"_qs, &c.second}};
        for (const auto& [key, value] : keys)
            if (*value)
                stored.setValue(key, **value);
    }
    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    RecordingFrame& frame = recordingFrame();
    EXPECT_EQ(frame.folderText().text(), c.folderText);
    EXPECT_EQ(frame.formatList().currentIndex(), c.formatIndex);
    EXPECT_EQ(frame.secondButton(1).isChecked(), c.below);
    // Together with the line above, this shows that exactly one of the two buttons is checked.
    EXPECT_NE(frame.secondButton(0).isChecked(), c.below);
}

// AnyCase shows that letter case does not matter: "WebM" and "BELOW" give index 1 and the lower
// position. Unreadable stores "mkv" and "above", which match no choice, and gets index 0 and the
// button beside. The names become part of the test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, RecordingFrameReads,
                         ::testing::Values(StoredCase{"WebmBelow", u"/films/bus"_qs, u"webm"_qs,
                                                      u"below"_qs, u"/films/bus"_qs, 1, true},
                                           StoredCase{"Mp4Beside", u"/films"_qs, u"mp4"_qs,
                                                      u"beside"_qs, u"/films"_qs, 0, false},
                                           StoredCase{"AnyCase", std::nullopt, u"WebM"_qs,
                                                      u"BELOW"_qs, QString(), 1, true},
                                           StoredCase{"Unreadable", QString(), u"mkv"_qs,
                                                      u"above"_qs, QString(), 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is entered in the controls, and the keys that must be stored afterwards.
struct ChosenCase {
    const char* name;
    QString folderText;
    int formatIndex;
    bool below;
    // The keys written; an absent folder is the video folder.
    std::optional<QString> folder;
    QString format, second;
};

void PrintTo(const ChosenCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class RecordingFrameWrites : public StartedProgram,
                             public ::testing::WithParamInterface<ChosenCase> {};

// Each change is written at once, in the keys' own words, and the next recording takes it.
TEST_P(RecordingFrameWrites, TheKeysAtOnce) {
    const ChosenCase& c = GetParam();
    RecordingFrame& frame = recordingFrame();
    // From settings other than the case's, so that every control changes.
    frame.folderText().setText(c.folderText.isEmpty() ? u"/elsewhere"_qs : QString());
    // Turns 0 into 1 and 1 into 0. A list set to the index it already has reports no change, so
    // without this step a case that matches the default could pass with nothing written.
    frame.formatList().setCurrentIndex(1 - c.formatIndex);
    frame.secondButton(c.below ? 0 : 1).click();

    frame.folderText().setText(c.folderText);
    frame.formatList().setCurrentIndex(c.formatIndex);
    frame.secondButton(c.below ? 1 : 0).click();
    // In the EmptyFolder case "/elsewhere" was entered first, so nullopt here means that clearing
    // the box removed the key and did not store an empty text.
    EXPECT_EQ(storedValue(u"recording/folder"_qs), c.folder);
    EXPECT_EQ(storedValue(u"recording/format"_qs), c.format);
    EXPECT_EQ(storedValue(u"recording/second"_qs), c.second);
    const recording::RecordingSettings loaded = recording::RecordingSettings::Load();
    // Without a stored folder, loading falls back to the default one.
    EXPECT_EQ(loaded.folder, c.folder.value_or(recording::RecordingSettings::DefaultFolder()));
    EXPECT_EQ(loaded.container,
              c.formatIndex == 1 ? recording::Container::WebM : recording::Container::Mp4);
    EXPECT_EQ(loaded.secondBelow, c.below);
}

INSTANTIATE_TEST_SUITE_P(Controls, RecordingFrameWrites,
                         ::testing::Values(ChosenCase{"WebmBelow", u"/films/bus"_qs, 1, true,
                                                      u"/films/bus"_qs, u"webm"_qs, u"below"_qs},
                                           ChosenCase{"Mp4Beside", u"/films"_qs, 0, false,
                                                      u"/films"_qs, u"mp4"_qs, u"beside"_qs},
                                           ChosenCase{"EmptyFolder", QString(), 1, false,
                                                      std::nullopt, u"webm"_qs, u"beside"_qs}),
                         [](const auto& info) { return std::string(info.param.name); });

// "..." asks the desktop's folder chooser; a chosen folder becomes the box's text and the
// recordings' folder, and a cancelled one changes nothing.
TEST_F(RecordingFrameTest, TheFolderChooserFillsTheBox) {
    QTemporaryDir films;
    QString title;
    bool folders = false;
    // The handler notes the title and the mode while the dialog is at hand, picks the folder and
    // returns the result the dialog is to end with. It captures locals by reference, so it relies
    // on them outliving the click.
    modal.onDialog = [&](QDialog& dialog) {
        // Casting to a reference throws if another kind of dialog opens, which fails the test.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        title = files.windowTitle();
        folders = files.fileMode() == QFileDialog::Directory;
        files.selectFile(films.path());
        return static_cast<int>(QDialog::Accepted);
    };
    RecordingFrame& frame = recordingFrame();
    frame.chooseFolderButton().click();
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(title, u"フォルダーを選択してください"_qs);
    EXPECT_TRUE(folders);
    EXPECT_EQ(frame.folderText().text(), films.path());
    EXPECT_EQ(recording::RecordingSettings::Load().folder, films.path());

    modal.onDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    frame.chooseFolderButton().click();
    // The count goes from 1 to 2, which proves that the chooser did open again and that the
    // unchanged folder comes from the cancelling.
    EXPECT_EQ(modal.dialogCount, 2);
    EXPECT_EQ(frame.folderText().text(), films.path());
    EXPECT_EQ(recording::RecordingSettings::Load().folder, films.path());
}

}  // namespace
