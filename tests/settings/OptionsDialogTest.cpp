/*
 * Drives the options dialog of a started program through its own controls and checks that the
 * controls, the Options record and the windows agree. Values travel both ways: a test writes the
 * record and calls ShowOptions to put it on the controls, or operates a control and reads the
 * record back. Choosers and the modal dialog itself are answered by modal.onDialog, which has to
 * be set before the click that opens them. Rules that repeat over several controls or stored
 * values run as parameterised tests, and the last tests cover control names and the stop button's
 * separately kept settings.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "FailureCode.h"
#include "FakeClock.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/DigitPage.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/StopButtonFrame.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"
#include "stopname/StopNameDisplay.h"

namespace {

class OptionsDialogTest : public StartedProgram {
  protected:
    // The options come into being at start-up, on a day that is not today.
    void SetUp() override {
        // Has to come before StartedProgram::SetUp(), since start-up takes the fixed ticket date
        // from the clock; the first test expects 2009/04/09 both in the label and in the record.
        clock.time = QDateTime(QDate(2009, 4, 9), QTime(10, 0));
        StartedProgram::SetUp();
    }

    FakeClock clock;
    // Asks ProgramWindows at each call instead of keeping a reference, so after destroyAll() and a
    // new startUp() the same accessors reach the new dialog and its pages.
    OptionsDialog& dialog() { return ProgramWindows::optionsDialog(); }
    PanelPage& panelPage() { return dialog().panelPage(); }
    DigitPage& digitPage() { return dialog().digitPage(); }
    SoundPage& soundPage() { return dialog().soundPage(); }

    // Answers the next colour chooser with `color`, or cancels it when there is none.
    void answerColor(std::optional<BgrColor> color) {
        // The colour is captured by value because the hook runs later, at the click, when
        // answerColor has already returned. The hook stays in place until another is assigned. The
        // cast to a reference throws if some other kind of dialog comes up.
        modal.onDialog = [color](QDialog& dialog) {
            auto& chooser = dynamic_cast<QColorDialog&>(dialog);
            if (!color)
                return static_cast<int>(QDialog::Rejected);
            chooser.setCurrentColor(toQColor(*color));
            return static_cast<int>(QDialog::Accepted);
        };
    }
};

TEST_F(OptionsDialogTest, StateAfterStartUpWithoutSettingsFile) {
    EXPECT_TRUE(dialog().isHidden());
    EXPECT_EQ(dialog().windowTitle(), u"オプション"_qs);
    EXPECT_EQ(dialog().FrontPage(), 0);
    EXPECT_TRUE(dialog().pageTab(0).isChecked());
    EXPECT_EQ(dialog().pageTab(5).text(), u"　　整理券　　　プレビュー"_qs);
    EXPECT_TRUE(panelPage().autoNumbersCheck().isChecked());
    EXPECT_TRUE(panelPage().ticketNumberGroup().isEnabled());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(digitPage().infoDigitList(i).isEnabled()) << i;
    // This box depends on box 0, as the StopOrder case further down shows, so it starts disabled
    // along with the lists.
    EXPECT_FALSE(digitPage().infoDigitCheck(4).isEnabled());
    for (int state = 0; state < 3; ++state)
        EXPECT_TRUE(panelPage().statePanelGroup(state).isHidden()) << state;
    EXPECT_TRUE(dialog().ticketPage().pluginGroup().isHidden());
    EXPECT_TRUE(dialog().ticketPage().dateGroup().isHidden());
    // Index -1 is Qt's "no entry selected", and the record holds the same -1, not a valid
    // position.
    EXPECT_EQ(dialog().stopNamePage().fontList().currentIndex(), -1);
    EXPECT_EQ(options().StopNameFontMode, -1);
    EXPECT_EQ(dialog().ticketPage().fixedDateLabel().text(), u"2009/04/09"_qs);
    EXPECT_EQ(options().TicketFixedDate, u"2009/04/09"_qs);
    EXPECT_EQ(soundPage().FrontSubPage(), 1);
    EXPECT_EQ(digitPage().infoDigitList(3).count(), 32);
    EXPECT_EQ(digitPage().infoDigitList(4).count(), 150);
    // List positions count from 0 and the texts from 1, so the last of the 150 entries, at
    // position 149, reads "150".
    EXPECT_EQ(soundPage().stepColumnList().itemText(149), u"150"_qs);
    // The three ticket-number colours of this model's defaults are on the button faces.
    EXPECT_EQ(panelPage().numberColorButton(2).palette().color(QPalette::Button),
              toQColor(0x0000C000));
}

TEST_F(OptionsDialogTest, NumberingSchemesInListOrder) {
    QComboBox& schemes = panelPage().schemeList();
    ASSERT_EQ(schemes.count(), 12);
    EXPECT_EQ(schemes.currentIndex(), 0);
    EXPECT_EQ(schemes.itemText(0), u"1,2,3... 32 （既定の表示）"_qs);
    EXPECT_EQ(schemes.itemText(1), u"0,1,2... 31"_qs);
    EXPECT_EQ(schemes.itemText(7), u"「券なし」、2,3... 32"_qs);
    EXPECT_EQ(schemes.itemText(10), u"(無地)、1,2... 31"_qs);
    // The record stores the list position itself, so the order of the entries is part of the
    // meaning of a stored scheme: moving an entry would change what an existing value 7 selects.
    schemes.setCurrentIndex(7);
    EXPECT_EQ(options().TicketNumberScheme, 7);
}

TEST_F(OptionsDialogTest, ListPositionOutsideTheListShowsNoEntry) {
    QComboBox& faces = dialog().stopNamePage().fontList();
    // Writing the record does not touch the controls; ShowOptions carries the value over.
    options().StopNameFontMode = 3;
    dialog().ShowOptions();
    EXPECT_EQ(faces.currentIndex(), 3);
    options().StopNameFontMode = 9;
    dialog().ShowOptions();
    // Position 9 is outside the list, so the box falls back to no selection, and that -1 is
    // written back over the 9 in the record.
    EXPECT_EQ(faces.currentIndex(), -1);
    EXPECT_EQ(options().StopNameFontMode, -1);
}

TEST_F(OptionsDialogTest, PageButtonsBringTheirPageToTheFront) {
    dialog().pageTab(4).click();
    EXPECT_EQ(dialog().FrontPage(), 4);
    EXPECT_FALSE(dialog().pageTab(0).isChecked());
    // Sub-page 0 is chosen because the page starts on sub-page 1. Finding 0 again after visiting
    // tab 2 shows that the choice was kept and not reset on return.
    soundPage().subPageButton(0).click();
    EXPECT_EQ(soundPage().FrontSubPage(), 0);
    dialog().pageTab(2).click();
    dialog().pageTab(4).click();
    EXPECT_EQ(soundPage().FrontSubPage(), 0);
}

// One rule of the form "this box, stored in this field, enables these controls". The members are
// functions because the parameters are built before any test has a dialog or a record to point
// into; each test calls them on its own.
struct EnablingCase {
    const char* name;
    std::function<QCheckBox&(OptionsDialog&)> box;
    std::function<qint16&(Options&)> field;
    std::function<std::vector<QWidget*>(OptionsDialog&)> controls;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const EnablingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class EnablingRule : public StartedProgram, public ::testing::WithParamInterface<EnablingCase> {
  protected:
    void expectEnabled(bool enabled) {
        for (QWidget* control : GetParam().controls(ProgramWindows::optionsDialog()))
            EXPECT_EQ(control->isEnabled(), enabled) << control->metaObject()->className();
    }
};

TEST_P(EnablingRule, ControlsAreEnabledExactlyWhileTheBoxIsChecked) {
    OptionsDialog& dialog = ProgramWindows::optionsDialog();
    QCheckBox& box = GetParam().box(dialog);
    // A reference into the live record, so it shows what a click stores and can also be written
    // before ShowOptions.
    qint16& field = GetParam().field(options());
    field = 0;
    dialog.ShowOptions();
    expectEnabled(false);
    box.click();
    EXPECT_EQ(field, 1);
    expectEnabled(true);
    box.click();
    expectEnabled(false);
    // The record put on the dialog again, twice, ends in the same state as a click.
    for (qint16 value : {1, 1, 2, 0, 0}) {
        // The repeats put an unchanged value on the dialog, where the box does not change state,
        // and the controls must still be right. The step from 1 to 2 keeps the box checked too,
        // and the record must keep its 2 and not be reduced to 1.
        field = value;
        dialog.ShowOptions();
        EXPECT_EQ(field, value);
        expectEnabled(value != 0);
    }
}

// The box and field lambdas spell out their return types because plain deduction would drop the
// reference, and the test needs the real check box and the real field, not copies. Each case's
// name also becomes the last part of its test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EnablingRule,
    ::testing::Values(
        EnablingCase{
            "TicketNumberFrame",
            [](OptionsDialog& d) -> QCheckBox& { return d.panelPage().autoNumbersCheck(); },
            [](Options& o) -> qint16& { return o.AutoTicketNumbers; },
            [](OptionsDialog& d) {
                return std::vector<QWidget*>{&d.panelPage().ticketNumberGroup()};
            }},
        EnablingCase{"StopOrder",
                     [](OptionsDialog& d) -> QCheckBox& { return d.digitPage().infoDigitCheck(0); },
                     [](Options& o) -> qint16& { return o.InfoDigits.StopOrderOn; },
                     [](OptionsDialog& d) {
                         // The stop order box governs its list and also check box 4, which is a
                         // further option of the same digit and not a case of its own.
                         return std::vector<QWidget*>{&d.digitPage().infoDigitList(0),
                                                      &d.digitPage().infoDigitCheck(4)};
                     }},
        EnablingCase{"TicketNumber",
                     [](OptionsDialog& d) -> QCheckBox& { return d.digitPage().infoDigitCheck(1); },
                     [](Options& o) -> qint16& { return o.InfoDigits.TicketNumberOn; },
                     [](OptionsDialog& d) {
                         return std::vector<QWidget*>{&d.digitPage().infoDigitList(1)};
                     }},
        EnablingCase{"RouteNumber",
                     [](OptionsDialog& d) -> QCheckBox& { return d.digitPage().infoDigitCheck(2); },
                     [](Options& o) -> qint16& { return o.InfoDigits.RouteNumberOn; },
                     [](OptionsDialog& d) {
                         return std::vector<QWidget*>{&d.digitPage().infoDigitList(2)};
                     }},
        EnablingCase{"ColumnValue",
                     [](OptionsDialog& d) -> QCheckBox& { return d.digitPage().infoDigitCheck(3); },
                     [](Options& o) -> qint16& { return o.InfoDigits.ColumnValueOn; },
                     [](OptionsDialog& d) {
                         // Two lists hang on this one box, so lists 3 and 4 must change together.
                         return std::vector<QWidget*>{&d.digitPage().infoDigitList(3),
                                                      &d.digitPage().infoDigitList(4)};
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, PanelChoiceShowsTheFramesWithTheirEarlierChoices) {
    panelPage().panelChoiceButton(1).click();
    for (int state = 0; state < 3; ++state) {
        EXPECT_FALSE(panelPage().statePanelGroup(state).isHidden()) << state;
        EXPECT_TRUE(panelPage().statePanelGroup(state).isEnabled()) << state;
    }
    EXPECT_TRUE(options().PanelModeIndividual());
    panelPage().panelChoiceButton(2).click();  // ON1: user panel
    // Buttons 2 and 3 exclude each other: choosing one clears the other, while the pairs of the
    // other states stay as they were.
    EXPECT_FALSE(panelPage().panelChoiceButton(3).isChecked());
    panelPage().panelChoiceButton(0).click();
    for (int state = 0; state < 3; ++state) {
        EXPECT_TRUE(panelPage().statePanelGroup(state).isHidden()) << state;
        EXPECT_FALSE(panelPage().statePanelGroup(state).isEnabled()) << state;
    }
    EXPECT_FALSE(options().PanelModeIndividual());
    // Going back to the common panel hides and disables the frames but leaves the source chosen
    // for state 1 in the record, which is why button 2 is found checked when the frames return.
    EXPECT_TRUE(options().PanelSourceUser(1));
    panelPage().panelChoiceButton(1).click();
    EXPECT_TRUE(panelPage().panelChoiceButton(2).isChecked());
    EXPECT_TRUE(panelPage().panelChoiceButton(7).isChecked());
    // A choice clicked again stays selected.
    panelPage().panelChoiceButton(1).click();
    EXPECT_TRUE(panelPage().panelChoiceButton(1).isChecked());
    EXPECT_TRUE(options().PanelModeIndividual());
}

TEST_F(OptionsDialogTest, PanelFramesFollowTheRecordPutOnTheDialog) {
    options().PanelMode = {0, -1};
    // Positions in the record do not follow the button numbers: the second flag of PanelSources[0]
    // is shown by button 6, whereas clicking button 2 in the test above sets the source of state
    // 1.
    options().PanelSources[0] = {0, -1};
    dialog().ShowOptions();
    EXPECT_FALSE(panelPage().statePanelGroup(0).isHidden());
    EXPECT_TRUE(panelPage().panelChoiceButton(6).isChecked());
    options().PanelMode = {-1, 0};
    dialog().ShowOptions();
    EXPECT_TRUE(panelPage().statePanelGroup(0).isHidden());
}

// A stored pair of flags for a two-way choice, with what the two buttons must show for it. Both
// flags or neither may be set in a stored pair, though the buttons can show one choice at most.
struct PairCase {
    const char* name;
    Options::FlagPair stored;
    std::array<bool, 2> shown;
    bool sync;  // the consumer's test: decided by the first choice alone
};

void PrintTo(const PairCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class StoredFlagPair : public StartedProgram, public ::testing::WithParamInterface<PairCase> {};

TEST_P(StoredFlagPair, ShowsAsTheLoadRuleSaysAndReadsThroughTheConsumersTest) {
    options().StepSound.SyncFlags = GetParam().stored;
    ProgramWindows::optionsDialog().ShowOptions();
    SoundPage& sounds = ProgramWindows::optionsDialog().soundPage();
    EXPECT_EQ(sounds.stepSyncButton(0).isChecked(), GetParam().shown[0]);
    EXPECT_EQ(sounds.stepSyncButton(1).isChecked(), GetParam().shown[1]);
    // Read after ShowOptions, so it sees the record as the dialog left it. With {-1, -1} stored
    // the second button wins and the first flag no longer counts, hence sync is false although the
    // first flag was set.
    EXPECT_EQ(options().StepSoundSync(), GetParam().sync);
    EXPECT_EQ(Options::Selected(options().StepSound.SyncFlags.second), GetParam().shown[1]);
}

// The cases cover the four combinations of set and unset flags, and a 1 in place of the usual -1,
// since any non-zero value selects.
INSTANTIATE_TEST_SUITE_P(
    Pairs, StoredFlagPair,
    ::testing::Values(PairCase{"FirstSelected", {-1, 0}, {true, false}, true},
                      PairCase{"SecondSelected", {0, -1}, {false, true}, false},
                      PairCase{"NeitherSelected", {0, 0}, {false, false}, false},
                      PairCase{"BothSetLastWins", {-1, -1}, {false, true}, false},
                      PairCase{"AnyNonZeroSelects", {1, 0}, {true, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, DateModeWithNoChoiceStoredCountsAsFixed) {
    TicketPage& ticket = dialog().ticketPage();
    options().UseTicketPreview = 1;  // the date choices are enabled while the preview is used
    options().TicketDateModeFlags = {0, 0, 0};
    dialog().ShowOptions();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ticket.dateModeButton(i).isChecked()) << i;
    // With no flag set the mode reads as 2 although no button is checked, so the record's reading
    // and the buttons differ here on purpose.
    EXPECT_EQ(options().TicketDateMode(), 2);
    ticket.dateModeButton(1).click();
    EXPECT_EQ(options().TicketDateMode(), 1);
    // A click stores the chosen flag as -1 and the others as 0, the form in which the whole array
    // is compared.
    EXPECT_EQ(options().TicketDateModeFlags, (std::array<qint16, 3>{0, -1, 0}));
}

TEST_F(OptionsDialogTest, ShowOptionsRaisesTheHandlersInTheOrderOfTheSettingsLoad) {
    std::vector<QString> raised;
    // Builds a slot that notes a name when its signal comes. The name is copied into the slot
    // because the argument is a temporary, and auto&&... lets one lambda serve both toggled(bool)
    // and currentIndexChanged(int).
    const auto record = [&raised](const QString& name) {
        return [&raised, name](auto&&...) { raised.push_back(name); };
    };
    QObject::connect(&panelPage().autoNumbersCheck(), &QCheckBox::toggled, record(u"Check1"_qs));
    QObject::connect(&panelPage().schemeList(), &QComboBox::currentIndexChanged,
                     record(u"Combo2"_qs));
    QObject::connect(&digitPage().infoDigitCheck(3), &QCheckBox::toggled, record(u"Check3(3)"_qs));
    QObject::connect(&digitPage().infoDigitList(4), &QComboBox::currentIndexChanged,
                     record(u"Combo4(4)"_qs));
    QObject::connect(&digitPage().infoDigitList(3), &QComboBox::currentIndexChanged,
                     record(u"Combo4(3)"_qs));
    QObject::connect(&dialog().stopNamePage().boldCheck(), &QCheckBox::toggled,
                     record(u"Check4"_qs));
    QObject::connect(&soundPage().stepColumnList(), &QComboBox::currentIndexChanged,
                     record(u"Combo1"_qs));
    QObject::connect(&dialog().ticketPage().usePreviewCheck(), &QCheckBox::toggled,
                     record(u"chkUseSeiriPrev"_qs));
    // Nothing in the record was changed since start-up, yet each of the eight controls must signal
    // exactly once. The whole list is compared, so a missing, repeated or reordered signal fails;
    // note that list 4 comes before list 3.
    dialog().ShowOptions();
    EXPECT_EQ(raised, (std::vector<QString>{u"Check1"_qs, u"Combo2"_qs, u"Check3(3)"_qs,
                                            u"Combo4(4)"_qs, u"Combo4(3)"_qs, u"Check4"_qs,
                                            u"Combo1"_qs, u"chkUseSeiriPrev"_qs}));
}

struct SoundTextCase {
    const char* name;
    QString before;
};

void PrintTo(const SoundTextCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SoundChooserCancelled : public StartedProgram,
                              public ::testing::WithParamInterface<SoundTextCase> {};

TEST_P(SoundChooserCancelled, LeavesTheTextBoxUnchanged) {
    SoundPage& sounds = ProgramWindows::optionsDialog().soundPage();
    sounds.soundFileText(7).setText(GetParam().before);
    sounds.chooseSoundButton(7).click();
    // Shows that the chooser really came up, so the unchanged text is the result of cancelling and
    // not of a click that did nothing.
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(sounds.soundFileText(7).text(), GetParam().before);
    EXPECT_EQ(options().StepSound.File, GetParam().before);
}

// The filled text would reveal a cancel that clears the box, which the empty one cannot.
INSTANTIATE_TEST_SUITE_P(Texts, SoundChooserCancelled,
                         ::testing::Values(SoundTextCase{"Empty", QString()},
                                           SoundTextCase{"Filled", u"/sounds/step.wav"_qs}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, ChosenSoundAndFolderBecomeTheirTexts) {
    QTemporaryDir folder;
    const QString sound = folder.filePath(u"chime.mid"_qs);
    QFile(sound).open(QIODevice::WriteOnly);
    QString title;
    QStringList filters;
    // Starts as true so that the check for false below passes only if the hook has read the flag
    // from a chooser.
    bool caseSensitive = true;
    // One hook answers the three choosers of this test. It notes what each offers, then picks the
    // folder or the file according to the chooser's mode; title and filters therefore hold the
    // values of the latest chooser only.
    modal.onDialog = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        title = files.windowTitle();
        filters = files.nameFilters();
        caseSensitive = files.filter().testFlag(QDir::CaseSensitive);
        files.selectFile(files.fileMode() == QFileDialog::Directory ? folder.path() : sound);
        return static_cast<int>(QDialog::Accepted);
    };
    soundPage().chooseSoundButton(5).click();
    EXPECT_EQ(title, u"サウンドの選択"_qs);
    EXPECT_EQ(filters, (QStringList{u"Waveサウンド(*.wav)"_qs, u"MP3サウンド(*.mp3)"_qs,
                                    u"MIDIシーケンス(*.mid)"_qs}));
    // Control numbers and record positions differ: sound button 5 fills the second chime file.
    EXPECT_EQ(options().ChimeSound.Files[1], sound);

    panelPage().panelChoiceButton(1).click();  // the image buttons are in the per-state frames
    panelPage().choosePanelButton(2).click();
    EXPECT_EQ(title, u"パネル画像の選択"_qs);
    EXPECT_EQ(filters, (QStringList{u"パネル画像 (*.bmp *.dib *.gif *.jpg *.jpeg *.jpe *.png)"_qs,
                                    u"ビットマップ (*.bmp *.dib)"_qs, u"GIF画像 (*.gif)"_qs,
                                    u"JPEG画像 (*.jpg *.jpeg *.jpe)"_qs, u"PNG画像 (*.png)"_qs}));
    EXPECT_FALSE(caseSensitive);

    dialog().farePage().chooseFolderButton(1).click();
    EXPECT_EQ(title, u"フォルダーを選択してください"_qs);
    EXPECT_EQ(options().AnnounceDataFolder, folder.path());
    EXPECT_EQ(dialog().farePage().folderText(1).text(), folder.path());
}

TEST_F(OptionsDialogTest, SoundIndexTwoDoesNotExist) {
    // The numbering of the sound controls has a gap at 2 and ends at 10, so both 2 and 11 must be
    // refused with the same failure.
    EXPECT_EQ(failureCode([this] { soundPage().chooseSoundButton(2); }), Failure::IndexOutOfRange);
    EXPECT_EQ(failureCode([this] { soundPage().soundFileText(11); }), Failure::IndexOutOfRange);
}

}  // namespace

// Receives what the dialog asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // Has to be a slot of a Q_OBJECT class, because QDesktopServices calls the handler by its name
    // through the meta-object.
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(OptionsDialogTest, OpenInFileManagerAsksTheDesktopForTheFolder) {
    OpenedUrls opened;
    // While this handler is set, file URLs go to it and no file manager opens. It is registered
    // for the whole process, so it is removed again before `opened` goes out of scope.
    QDesktopServices::setUrlHandler(u"file"_qs, &opened, "open");
    dialog().farePage().folderText(0).setText(u"/data/fares"_qs);
    dialog().farePage().openFolderButton(0).click();
    QDesktopServices::unsetUrlHandler(u"file"_qs);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(u"/data/fares"_qs));
}

namespace {

TEST_F(OptionsDialogTest, DigitColourCancelledStillRefreshesThePreview) {
    // Written straight to the record without ShowOptions, so the preview can only have these three
    // colours if the cancelled chooser refreshed it. They stand for background, unlit and lit
    // digit in that order.
    options().DigitColors = {0x00010203, 0x00040506, 0x00070809};
    answerColor(std::nullopt);
    digitPage().colorButton(1).click();
    const DigitCell& preview = digitPage().PreviewDigit();
    EXPECT_EQ(preview.BackColor(), 0x00010203);
    EXPECT_EQ(preview.BaseForeColor(), 0x00040506);
    EXPECT_EQ(preview.litColor(), 0x00070809);

    answerColor(0x00AABBCC);
    digitPage().colorButton(2).click();
    EXPECT_EQ(options().DigitColors[2], 0x00AABBCC);
    // `preview` is a reference to the page's own cell, so it shows the new colour without being
    // fetched again.
    EXPECT_EQ(preview.litColor(), 0x00AABBCC);
    EXPECT_EQ(digitPage().colorButton(2).palette().color(QPalette::Button), toQColor(0x00AABBCC));
}

TEST_F(OptionsDialogTest, EveryColourChooserOfTheRunSharesTheCustomColours) {
    CustomColorTable& custom = dialog().CustomColors();
    // Qt's colour dialog has 16 custom colours, numbered 0 to 15. Entry 16 of the table has no
    // place in it and must come through the three choosers unchanged.
    custom[16] = 0x00777777;
    custom[4] = 0x00444444;
    std::vector<BgrColor> offered;
    modal.onDialog = [&](QDialog& dialog) {
        // Notes the colour this chooser offers, then replaces it as a user would. The size is 1, 2
        // and 3 after each push, so the choosers leave 0x00050505, 0x000A0A0A and 0x000F0F0F; each
        // must offer what the one before left, and the last value must end up in the table.
        offered.push_back(toBgr(QColorDialog::customColor(4)));
        QColorDialog::setCustomColor(4, toQColor(0x00000000 + 0x00050505 * offered.size()));
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(toQColor(0x00102030));
        return static_cast<int>(QDialog::Accepted);
    };
    panelPage().numberColorButton(0).click();
    dialog().stopNamePage().colorButton(1).click();
    digitPage().colorButton(0).click();
    EXPECT_EQ(offered, (std::vector<BgrColor>{0x00444444, 0x00050505, 0x000A0A0A}));
    EXPECT_EQ(custom[4], 0x000F0F0F);
    EXPECT_EQ(custom[16], 0x00777777);
    EXPECT_EQ(options().TicketNumberColors[0], 0x00102030);
    EXPECT_EQ(options().StopNameColors[1], 0x00102030);
}

TEST_F(OptionsDialogTest, SettingsButtonThenOkReappliesEveryOptionWithTheWindowsEnabledAgain) {
    bool disabledWhileShown = false;
    // Runs while the options are open, inside the click on the panel's button, so this is the only
    // place where the disabled windows can be observed.
    modal.onDialog = [&](QDialog& shown) {
        EXPECT_EQ(&shown, &ProgramWindows::optionsDialog());
        disabledWhileShown = !board().isEnabled() && !panel().isEnabled();
        // A cell recoloured behind the options' back is put right by OK.
        board().fareCell(7).setBackColor(0x00FFFFFF);
        // Changed in the record alone, with no control involved, so only the reapplying at OK can
        // bring it to the stop name display.
        options().StopNameColors[0] = 0x00332211;
        dialog().okButton().click();
        // OK has already finished the dialog within the hook, so its own result is passed on
        // instead of one made up here.
        return shown.result();
    };
    board().stopNameDisplay().showStopName(u"駅前"_qs);
    // A copy taken while the name is showing, kept to prove afterwards that OK drew the stop name
    // anew.
    const QImage named = board().stopNameDisplay().textSurface().copy();
    panel().optionsButton().click();
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(board().isEnabled());
    EXPECT_TRUE(panel().isEnabled());
    EXPECT_TRUE(dialog().isHidden());
    EXPECT_EQ(board().fareCell(7).BackColor(), options().DigitColors[0]);
    EXPECT_EQ(board().stopNameDisplay().BackColor(), 0x00332211);
    // Before any route set the stop name is the empty name of slot 1.
    EXPECT_NE(board().stopNameDisplay().textSurface(), named);
}

TEST_F(OptionsDialogTest, EscapeAndCloseDoNotHideTheDialog) {
    dialog().show();
    // QDialog calls reject() when Escape is pressed, so this stands for the key.
    dialog().reject();
    EXPECT_FALSE(dialog().isHidden());
    // close() returns false when the window refuses the close event, leaving the OK button as the
    // way out that this test finds working.
    EXPECT_FALSE(dialog().close());
    EXPECT_FALSE(dialog().isHidden());
    dialog().okButton().click();
    EXPECT_TRUE(dialog().isHidden());
}

TEST_F(OptionsDialogTest, OffersNoCloseMinimiseOrMaximiseAndComesBackFromEither) {
    const Qt::WindowFlags flags = dialog().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    dialog().show();
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        // What a window manager does from its own menu or keys.
        dialog().setWindowState(state);
        // Lets the state change reach the dialog and its answer take effect before the state is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog().windowState(), Qt::WindowNoState) << state;
        EXPECT_TRUE(dialog().isVisible());
        // Being maximised must not leave its size behind: the dialog returns to 638 by 374.
        EXPECT_EQ(dialog().size(), QSize(638, 374));
    }
}

}  // namespace

#include "OptionsDialogTest.moc"

// Every control of the dialog is found on its page by the name it has always been known by.
TEST_F(OptionsDialogTest, ControlsAreFoundByTheirKnownNames) {
    // Each row gives where to search, the name to search for and the control that must be found.
    // Elements of a numbered group carry their index after an underscore, as in Option1_5.
    const struct {
        QWidget* within;
        const char* name;
        QObject* control;
    } known[] = {
        {&dialog(), "Option1_5", &dialog().pageTab(5)},
        {&dialog(), "Frame1_0", &dialog().page(0)},
        {&dialog(), "Command4", &dialog().okButton()},
        {&dialog().farePage(), "Text2_1", &dialog().farePage().folderText(1)},
        {&panelPage(), "Check1", &panelPage().autoNumbersCheck()},
        {&panelPage(), "Option3_7", &panelPage().panelChoiceButton(7)},
        {&panelPage(), "txtSelectPanel_2", &panelPage().panelFileText(2)},
        {&digitPage(), "Combo4_4", &digitPage().infoDigitList(4)},
        {&dialog().stopNamePage(), "Combo3", &dialog().stopNamePage().fontList()},
        {&soundPage(), "txtSelectSound_10", &soundPage().soundFileText(10)},
        {&soundPage(), "Combo1", &soundPage().stepColumnList()},
        {&dialog().ticketPage(), "chkUseSeiriPrev", &dialog().ticketPage().usePreviewCheck()},
        {&dialog().ticketPage(), "Option4_2", &dialog().ticketPage().dateModeButton(2)},
    };
    EXPECT_EQ(dialog().objectName(), u"frmOption"_qs);
    for (const auto& k : known)
        EXPECT_EQ(k.within->findChild<QObject*>(QString::fromLatin1(k.name)), k.control) << k.name;
}

// The stop button's sub-page writes its chime and sentence to the program's own settings at
// each change, and a new dialog shows them again.
TEST_F(OptionsDialogTest, TheStopButtonSubPageKeepsItsChimeAndSentence) {
    soundPage().stopButtonPageButton().click();
    EXPECT_EQ(soundPage().FrontSubPage(), 2);
    StopButtonFrame& frame = soundPage().stopButtonFrame();
    EXPECT_EQ(frame.chimeText().text(), QString());
    EXPECT_EQ(frame.sentenceText().text(), u"次、止まります。"_qs);

    QTemporaryDir sounds;
    const QString chime = sounds.filePath(u"bell.mp3"_qs);
    QFile(chime).open(QIODevice::WriteOnly);
    modal.onDialog = [&](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(chime);
        return static_cast<int>(QDialog::Accepted);
    };
    frame.chooseChimeButton().click();
    // Load reads the stored settings afresh and OK has not been clicked, so the chime must have
    // been saved by the choice itself.
    EXPECT_EQ(drive::StopButtonSettings::Load().chimeFile, chime);
    EXPECT_EQ(drive::StopButtonSettings::Load().ChimeToPlay(), chime);
    frame.sentenceText().setText(QString());
    // An emptied sentence is a value of its own and must be read back as empty, not replaced by
    // the default sentence.
    EXPECT_EQ(drive::StopButtonSettings::Load().sentence, QString());

    // Destroying the windows also ends `frame`, so the sub-page is fetched again from the new
    // dialog, which can know the chime and the empty sentence only from the stored settings.
    ProgramWindows::destroyAll();
    ProgramWindows::board().startUp();
    StopButtonFrame& again = soundPage().stopButtonFrame();
    EXPECT_EQ(again.chimeText().text(), chime);
    EXPECT_EQ(again.sentenceText().text(), QString());
    again.defaultSentenceButton().click();
    again.chimeText().clear();
    // Restoring the sentence by its button and clearing the chime must store the same values as
    // settings that were never changed.
    EXPECT_EQ(drive::StopButtonSettings::Load(), drive::StopButtonSettings{});
}
