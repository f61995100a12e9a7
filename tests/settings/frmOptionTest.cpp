/*
 * Drives the options dialog of a started program through its own buttons, boxes and lists, and
 * checks both directions of its link with the option record. A user action must write its field at
 * once, and ShowOptions() must put a changed record back on the controls and leave the dependent
 * ones enabled or hidden to match. Modal choosers never wait for a user: modal.onDialog answers
 * each one, and modal.dialogCount counts them. The parameterised suites repeat one rule over a
 * table of cases. Flags of option buttons are stored as -1 for chosen and 0 for not chosen.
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
#include "board/H_Degit.h"
#include "settings/frmOption.h"
#include "settings/pages/DigitPage.h"
#include "settings/pages/FarePage.h"
#include "settings/pages/PanelPage.h"
#include "settings/pages/SoundPage.h"
#include "settings/pages/StopNamePage.h"
#include "settings/pages/TicketPage.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

// Short names for the dialog and its pages. They are functions because the dialog exists only once
// SetUp has started the program.
class OptionsDialog : public StartedProgram {
  protected:
    // The options come into being at start-up, on a day that is not today.
    void SetUp() override {
        // The clock has to be set before the base class starts the program, because the fixed
        // ticket date is taken from it then. Set afterwards, the first test would not find
        // 2009/04/09.
        clock.time = QDateTime(QDate(2009, 4, 9), QTime(10, 0));
        StartedProgram::SetUp();
    }

    // Being a member, it is already there when SetUp runs and stays for the whole test.
    FakeClock clock;
    frmOption& dialog() { return ProgramWindows::optionsDialog(); }
    PanelPage& panelPage() { return dialog().panelPage(); }
    DigitPage& digitPage() { return dialog().digitPage(); }
    SoundPage& soundPage() { return dialog().soundPage(); }

    // Answers the next colour chooser with `color`, or cancels it when there is none.
    void answerColor(std::optional<BgrColor> color) {
        // The handler stays in place until another replaces it, so every later chooser in the test
        // gets the same answer.
        modal.onDialog = [color](QDialog& dialog) {
            // Casting to a reference makes any other kind of dialog throw instead of being
            // answered by mistake.
            auto& chooser = dynamic_cast<QColorDialog&>(dialog);
            if (!color)
                return static_cast<int>(QDialog::Rejected);
            // The colour is set before accepting, as a user would, so the dialog reads it from the
            // chooser itself.
            chooser.setCurrentColor(toQColor(*color));
            return static_cast<int>(QDialog::Accepted);
        };
    }
};

TEST_F(OptionsDialog, StateAfterStartUpWithoutSettingsFile) {
    EXPECT_TRUE(dialog().isHidden());
    EXPECT_EQ(dialog().windowTitle(), u"オプション"_qs);
    EXPECT_EQ(dialog().FrontPage(), 0);
    EXPECT_TRUE(dialog().Option1(0).isChecked());
    EXPECT_EQ(dialog().Option1(5).text(), u"　　整理券　　　プレビュー"_qs);
    EXPECT_TRUE(panelPage().Check1().isChecked());
    EXPECT_TRUE(panelPage().Frame3().isEnabled());
    // No digit field is switched on by default, and each list is enabled only by its own box.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(digitPage().Combo4(i).isEnabled()) << i;
    // Check3(4) hangs on Check3(0), the stop order box, which is off here.
    EXPECT_FALSE(digitPage().Check3(4).isEnabled());
    // The per-state frames belong to the individual panel mode, which is not the default.
    for (int state = 0; state < 3; ++state)
        EXPECT_TRUE(panelPage().Frame6(state).isHidden()) << state;
    EXPECT_TRUE(dialog().ticketPage().Frame10().isHidden());
    EXPECT_TRUE(dialog().ticketPage().Frame7().isHidden());
    // A font mode of -1 is a valid stored value and shows as a list with nothing selected.
    EXPECT_EQ(dialog().stopNamePage().Combo3().currentIndex(), -1);
    EXPECT_EQ(options().StopNameFontMode, -1);
    EXPECT_EQ(dialog().ticketPage().Label10().text(), u"2009/04/09"_qs);
    EXPECT_EQ(options().TicketFixedDate, u"2009/04/09"_qs);
    EXPECT_EQ(soundPage().FrontSubPage(), 1);
    EXPECT_EQ(digitPage().Combo4(3).count(), 32);
    EXPECT_EQ(digitPage().Combo4(4).count(), 150);
    // The entries are numbered from 1, so position 149 reads 150 and is the last of the 150.
    EXPECT_EQ(soundPage().Combo1().itemText(149), u"150"_qs);
    // The three ticket-number colours of this model's defaults are on the button faces.
    EXPECT_EQ(panelPage().Command5(2).palette().color(QPalette::Button), toQColor(0x0000C000));
}

TEST_F(OptionsDialog, NumberingSchemesInListOrder) {
    QComboBox& schemes = panelPage().Combo2();
    // The checks below index into the list, so a wrong count ends the test here.
    ASSERT_EQ(schemes.count(), 12);
    EXPECT_EQ(schemes.currentIndex(), 0);
    EXPECT_EQ(schemes.itemText(0), u"1,2,3... 32 （既定の表示）"_qs);
    EXPECT_EQ(schemes.itemText(1), u"0,1,2... 31"_qs);
    EXPECT_EQ(schemes.itemText(7), u"「券なし」、2,3... 32"_qs);
    EXPECT_EQ(schemes.itemText(10), u"(無地)、1,2... 31"_qs);
    schemes.setCurrentIndex(7);
    // The list position itself is stored as the scheme number, so reordering the entries would
    // change what saved settings mean.
    EXPECT_EQ(options().TicketNumberScheme, 7);
}

TEST_F(OptionsDialog, ListPositionOutsideTheListShowsNoEntry) {
    QComboBox& faces = dialog().stopNamePage().Combo3();
    options().StopNameFontMode = 3;
    dialog().ShowOptions();
    EXPECT_EQ(faces.currentIndex(), 3);
    options().StopNameFontMode = 9;
    dialog().ShowOptions();
    // Position 9 does not exist, so the list falls back to no selection, and the record follows it
    // to -1. Showing the options can therefore change the record.
    EXPECT_EQ(faces.currentIndex(), -1);
    EXPECT_EQ(options().StopNameFontMode, -1);
}

TEST_F(OptionsDialog, PageButtonsBringTheirPageToTheFront) {
    dialog().Option1(4).click();
    EXPECT_EQ(dialog().FrontPage(), 4);
    EXPECT_FALSE(dialog().Option1(0).isChecked());
    // The sound page has sub-pages of its own, switched independently of the main pages.
    soundPage().Option5(0).click();
    EXPECT_EQ(soundPage().FrontSubPage(), 0);
    dialog().Option1(2).click();
    dialog().Option1(4).click();
    // Leaving the sound page and returning keeps the sub-page picked before, not the start-up one.
    EXPECT_EQ(soundPage().FrontSubPage(), 0);
}

// One row of the rule "these controls are enabled while this box is checked". The row holds
// functions instead of references because the table is built without a program running, when no
// dialog or record exists yet.
struct EnablingCase {
    const char* name;
    std::function<QCheckBox&(frmOption&)> box;
    // A reference to the field, so the test can both set it and see what a click stored.
    std::function<qint16&(Options&)> field;
    std::function<std::vector<QWidget*>(frmOption&)> controls;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const EnablingCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class EnablingRule : public StartedProgram, public ::testing::WithParamInterface<EnablingCase> {
  protected:
    // Checks every control of the row, as one box may govern several.
    void expectEnabled(bool enabled) {
        for (QWidget* control : GetParam().controls(ProgramWindows::optionsDialog()))
            EXPECT_EQ(control->isEnabled(), enabled) << control->metaObject()->className();
    }
};

TEST_P(EnablingRule, ControlsAreEnabledExactlyWhileTheBoxIsChecked) {
    frmOption& dialog = ProgramWindows::optionsDialog();
    QCheckBox& box = GetParam().box(dialog);
    qint16& field = GetParam().field(options());
    // Starts from a known off state whatever the default of this field is; Check1, for one, is on
    // after start-up.
    field = 0;
    dialog.ShowOptions();
    expectEnabled(false);
    box.click();
    // A click stores 1, not the -1 that option buttons use.
    EXPECT_EQ(field, 1);
    expectEnabled(true);
    box.click();
    expectEnabled(false);
    // The record put on the dialog again, twice, ends in the same state as a click.
    for (qint16 value : {1, 1, 2, 0, 0}) {
        field = value;
        dialog.ShowOptions();
        // Showing must not rewrite the value: a stored 2 stays 2 although it enables the controls
        // just as 1 does.
        EXPECT_EQ(field, value);
        expectEnabled(value != 0);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EnablingRule,
    ::testing::Values(
        EnablingCase{"TicketNumberFrame",
                     [](frmOption& d) -> QCheckBox& { return d.panelPage().Check1(); },
                     [](Options& o) -> qint16& { return o.AutoTicketNumbers; },
                     [](frmOption& d) { return std::vector<QWidget*>{&d.panelPage().Frame3()}; }},
        EnablingCase{
            "StopOrder", [](frmOption& d) -> QCheckBox& { return d.digitPage().Check3(0); },
            [](Options& o) -> qint16& { return o.InfoDigits.StopOrderOn; },
            [](frmOption& d) {
                // This box also governs another check box, not only its list.
                return std::vector<QWidget*>{&d.digitPage().Combo4(0), &d.digitPage().Check3(4)};
            }},
        EnablingCase{"TicketNumber",
                     [](frmOption& d) -> QCheckBox& { return d.digitPage().Check3(1); },
                     [](Options& o) -> qint16& { return o.InfoDigits.TicketNumberOn; },
                     [](frmOption& d) { return std::vector<QWidget*>{&d.digitPage().Combo4(1)}; }},
        EnablingCase{"RouteNumber",
                     [](frmOption& d) -> QCheckBox& { return d.digitPage().Check3(2); },
                     [](Options& o) -> qint16& { return o.InfoDigits.RouteNumberOn; },
                     [](frmOption& d) { return std::vector<QWidget*>{&d.digitPage().Combo4(2)}; }},
        EnablingCase{
            "ColumnValue", [](frmOption& d) -> QCheckBox& { return d.digitPage().Check3(3); },
            [](Options& o) -> qint16& { return o.InfoDigits.ColumnValueOn; },
            [](frmOption& d) {
                // Two lists depend on this one box.
                return std::vector<QWidget*>{&d.digitPage().Combo4(3), &d.digitPage().Combo4(4)};
            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, PanelChoiceShowsTheFramesWithTheirEarlierChoices) {
    // Option3(0) and Option3(1) choose the panel mode; the later indexes choose the source for
    // each state inside the frames.
    panelPage().Option3(1).click();
    for (int state = 0; state < 3; ++state) {
        EXPECT_FALSE(panelPage().Frame6(state).isHidden()) << state;
        EXPECT_TRUE(panelPage().Frame6(state).isEnabled()) << state;
    }
    EXPECT_TRUE(options().PanelModeIndividual());
    panelPage().Option3(2).click();  // ON1: user panel
    // The two sources of a state exclude each other, so choosing 2 releases 3.
    EXPECT_FALSE(panelPage().Option3(3).isChecked());
    panelPage().Option3(0).click();
    for (int state = 0; state < 3; ++state) {
        // Going back to the common panel both hides and disables the frames.
        EXPECT_TRUE(panelPage().Frame6(state).isHidden()) << state;
        EXPECT_FALSE(panelPage().Frame6(state).isEnabled()) << state;
    }
    EXPECT_FALSE(options().PanelModeIndividual());
    // The source chosen for state 1 outlives the hidden frame, in the record as well as on the
    // buttons.
    EXPECT_TRUE(options().PanelSourceUser(1));
    panelPage().Option3(1).click();
    EXPECT_TRUE(panelPage().Option3(2).isChecked());
    // This one was never clicked; it is the start-up choice of its own pair and must not be
    // disturbed by the clicks in the other.
    EXPECT_TRUE(panelPage().Option3(7).isChecked());
    // A choice clicked again stays selected.
    panelPage().Option3(1).click();
    EXPECT_TRUE(panelPage().Option3(1).isChecked());
    EXPECT_TRUE(options().PanelModeIndividual());
}

TEST_F(OptionsDialog, PanelFramesFollowTheRecordPutOnTheDialog) {
    // The second flag of the pair stands for the individual mode, so {0, -1} must bring the frames
    // up without any click.
    options().PanelMode = {0, -1};
    // Within a source pair the second flag maps to the second button, Option3(6) for state 0.
    options().PanelSources[0] = {0, -1};
    dialog().ShowOptions();
    EXPECT_FALSE(panelPage().Frame6(0).isHidden());
    EXPECT_TRUE(panelPage().Option3(6).isChecked());
    // Only the mode is changed back; the frames have to follow it on the next ShowOptions().
    options().PanelMode = {-1, 0};
    dialog().ShowOptions();
    EXPECT_TRUE(panelPage().Frame6(0).isHidden());
}

// One stored pair of option flags with what the two buttons show for it. The table includes pairs
// that clicking cannot produce, such as both set or neither set.
struct PairCase {
    const char* name;
    // What the record holds before the dialog shows it.
    Options::FlagPair stored;
    // The expected checked state of the first and second button; at most one is true in any row.
    std::array<bool, 2> shown;
    bool sync;  // the consumer's test: decided by the first choice alone
};

void PrintTo(const PairCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class StoredFlagPair : public StartedProgram, public ::testing::WithParamInterface<PairCase> {};

TEST_P(StoredFlagPair, ShowsAsTheLoadRuleSaysAndReadsThroughTheConsumersTest) {
    // Written straight into the record, as a settings load would, so that ShowOptions() has to
    // settle odd pairs.
    options().StepSound.SyncFlags = GetParam().stored;
    ProgramWindows::optionsDialog().ShowOptions();
    SoundPage& sounds = ProgramWindows::optionsDialog().soundPage();
    EXPECT_EQ(sounds.Option6(0).isChecked(), GetParam().shown[0]);
    EXPECT_EQ(sounds.Option6(1).isChecked(), GetParam().shown[1]);
    // Read after showing, so the consumer sees the pair as the buttons left it.
    EXPECT_EQ(options().StepSoundSync(), GetParam().sync);
    EXPECT_EQ(Options::Selected(options().StepSound.SyncFlags.second), GetParam().shown[1]);
}

// With {-1, -1} the second button ends up selected and sync is false, even though the first flag
// was stored as set. With {1, 0} the first is selected, because a flag counts as chosen when it is
// anything but 0.
INSTANTIATE_TEST_SUITE_P(
    Pairs, StoredFlagPair,
    ::testing::Values(PairCase{"FirstSelected", {-1, 0}, {true, false}, true},
                      PairCase{"SecondSelected", {0, -1}, {false, true}, false},
                      PairCase{"NeitherSelected", {0, 0}, {false, false}, false},
                      PairCase{"BothSetLastWins", {-1, -1}, {false, true}, false},
                      PairCase{"AnyNonZeroSelects", {1, 0}, {true, false}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, DateModeWithNoChoiceStoredCountsAsFixed) {
    TicketPage& ticket = dialog().ticketPage();
    options().UseTicketPreview = 1;  // the date choices are enabled while the preview is used
    options().TicketDateModeFlags = {0, 0, 0};
    dialog().ShowOptions();
    // No button is forced on: the missing choice stays visible in the dialog.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(ticket.Option4(i).isChecked()) << i;
    // All three flags are 0, so the mode falls back to 2, the fixed date.
    EXPECT_EQ(options().TicketDateMode(), 2);
    ticket.Option4(1).click();
    EXPECT_EQ(options().TicketDateMode(), 1);
    // A click rewrites all three flags, -1 for the chosen one and 0 for the others, which ends the
    // no-choice state.
    EXPECT_EQ(options().TicketDateModeFlags, (std::array<qint16, 3>{0, -1, 0}));
}

TEST_F(OptionsDialog, ShowOptionsRaisesTheHandlersInTheOrderOfTheSettingsLoad) {
    std::vector<QString> raised;
    // Makes a slot that notes its control's name. The name is captured by value, since the
    // argument is gone when the signal comes, and the open parameter list fits both the bool and
    // the int signals.
    const auto record = [&raised](const QString& name) {
        return [&raised, name](auto&&...) { raised.push_back(name); };
    };
    // Connected only now, after start-up, so the signals raised while the program started are not
    // in the list.
    QObject::connect(&panelPage().Check1(), &QCheckBox::toggled, record(u"Check1"_qs));
    QObject::connect(&panelPage().Combo2(), &QComboBox::currentIndexChanged, record(u"Combo2"_qs));
    QObject::connect(&digitPage().Check3(3), &QCheckBox::toggled, record(u"Check3(3)"_qs));
    QObject::connect(&digitPage().Combo4(4), &QComboBox::currentIndexChanged,
                     record(u"Combo4(4)"_qs));
    QObject::connect(&digitPage().Combo4(3), &QComboBox::currentIndexChanged,
                     record(u"Combo4(3)"_qs));
    QObject::connect(&dialog().stopNamePage().Check4(), &QCheckBox::toggled, record(u"Check4"_qs));
    QObject::connect(&soundPage().Combo1(), &QComboBox::currentIndexChanged, record(u"Combo1"_qs));
    QObject::connect(&dialog().ticketPage().chkUseSeiriPrev(), &QCheckBox::toggled,
                     record(u"chkUseSeiriPrev"_qs));
    // The record still matches the controls, yet each of these handlers has to run once, because
    // other state is derived in them.
    dialog().ShowOptions();
    // The comparison covers order and number together. Combo4(4) comes before Combo4(3), so the
    // order does not follow the indexes.
    EXPECT_EQ(raised, (std::vector<QString>{u"Check1"_qs, u"Combo2"_qs, u"Check3(3)"_qs,
                                            u"Combo4(4)"_qs, u"Combo4(3)"_qs, u"Check4"_qs,
                                            u"Combo1"_qs, u"chkUseSeiriPrev"_qs}));
}

// The text box's content before the chooser opens; a cancel must keep an empty text as well as a
// filled one.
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
    // Setting the text already writes the record, which is why StepSound.File can be compared
    // below.
    sounds.txtSelectSound(7).setText(GetParam().before);
    // No answer is installed in modal.onDialog, and the chooser then comes back as cancelled.
    sounds.cmdSelectSound(7).click();
    // Shows that the chooser really opened; without this, a dead button would pass the test too.
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_EQ(sounds.txtSelectSound(7).text(), GetParam().before);
    EXPECT_EQ(options().StepSound.File, GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(Texts, SoundChooserCancelled,
                         ::testing::Values(SoundTextCase{"Empty", QString()},
                                           SoundTextCase{"Filled", u"/sounds/step.wav"_qs}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialog, ChosenSoundAndFolderBecomeTheirTexts) {
    QTemporaryDir folder;
    const QString sound = folder.filePath(u"chime.mid"_qs);
    // Creates an empty file; the temporary QFile closes it again at the end of the statement.
    QFile(sound).open(QIODevice::WriteOnly);
    QString title;
    QStringList filters;
    // Starts as true so that the later check can only pass if the handler has changed it.
    bool caseSensitive = true;
    // One handler serves all three choosers. It overwrites title, filters and caseSensitive each
    // time, so they describe the latest dialog.
    modal.onDialog = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        title = files.windowTitle();
        filters = files.nameFilters();
        caseSensitive = files.filter().testFlag(QDir::CaseSensitive);
        // The folder chooser is told apart by its file mode and gets the folder; the others get
        // the sound file, whatever their filters say.
        files.selectFile(files.fileMode() == QFileDialog::Directory ? folder.path() : sound);
        return static_cast<int>(QDialog::Accepted);
    };
    soundPage().cmdSelectSound(5).click();
    EXPECT_EQ(title, u"サウンドの選択"_qs);
    EXPECT_EQ(filters, (QStringList{u"Waveサウンド(*.wav)"_qs, u"MP3サウンド(*.mp3)"_qs,
                                    u"MIDIシーケンス(*.mid)"_qs}));
    // Button 5 belongs to the second chime sound, so its path lands in Files[1].
    EXPECT_EQ(options().ChimeSound.Files[1], sound);

    panelPage().Option3(1).click();  // the image buttons are in the per-state frames
    panelPage().Command6(2).click();
    EXPECT_EQ(title, u"パネル画像の選択"_qs);
    EXPECT_EQ(filters, (QStringList{u"パネル画像 (*.bmp *.dib *.gif *.jpg *.jpeg *.jpe *.png)"_qs,
                                    u"ビットマップ (*.bmp *.dib)"_qs, u"GIF画像 (*.gif)"_qs,
                                    u"JPEG画像 (*.jpg *.jpeg *.jpe)"_qs, u"PNG画像 (*.png)"_qs}));
    // Without this flag a name such as PHOTO.JPG is offered under the lower-case filters on a file
    // system that respects case.
    EXPECT_FALSE(caseSensitive);

    dialog().farePage().Command3(1).click();
    EXPECT_EQ(title, u"フォルダーを選択してください"_qs);
    // The folder reaches the record and the text box alike.
    EXPECT_EQ(options().AnnounceDataFolder, folder.path());
    EXPECT_EQ(dialog().farePage().Text2(1).text(), folder.path());
}

TEST_F(OptionsDialog, SoundIndexTwoDoesNotExist) {
    // The indexes have a gap at 2, and 11 lies past the end; both must fail with the index error
    // instead of handing out another control.
    EXPECT_EQ(failureCode([this] { soundPage().cmdSelectSound(2); }), Failure::IndexOutOfRange);
    EXPECT_EQ(failureCode([this] { soundPage().txtSelectSound(11); }), Failure::IndexOutOfRange);
}

}  // namespace

// Receives what the dialog asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // QDesktopServices calls the handler by its name through the meta-object, so this must stay a
    // slot called open that takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(OptionsDialog, OpenInFileManagerAsksTheDesktopForTheFolder) {
    OpenedUrls opened;
    // While registered, the handler takes every file URL, so no real file manager starts.
    QDesktopServices::setUrlHandler(u"file"_qs, &opened, "open");
    dialog().farePage().Text2(0).setText(u"/data/fares"_qs);
    dialog().farePage().Command10(0).click();
    // Removed before the assertion, which can leave the test early, and before the handler object
    // goes out of scope.
    QDesktopServices::unsetUrlHandler(u"file"_qs);
    ASSERT_EQ(opened.urls.size(), 1);
    // The path must arrive as a file URL, not as bare text.
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(u"/data/fares"_qs));
}

namespace {

TEST_F(OptionsDialog, DigitColourCancelledStillRefreshesThePreview) {
    // Only the record changes here, without ShowOptions(), so the preview still shows the earlier
    // colours until the button refreshes it.
    options().DigitColors = {0x00010203, 0x00040506, 0x00070809};
    answerColor(std::nullopt);
    digitPage().Command8(1).click();
    const H_Degit& preview = digitPage().PreviewDigit();
    EXPECT_EQ(preview.BackColor(), 0x00010203);
    EXPECT_EQ(preview.BaseForeColor(), 0x00040506);
    EXPECT_EQ(preview.DegitForeColor(), 0x00070809);

    // With a colour accepted, only entry 2 changes, and the preview and the button face follow.
    answerColor(0x00AABBCC);
    digitPage().Command8(2).click();
    EXPECT_EQ(options().DigitColors[2], 0x00AABBCC);
    EXPECT_EQ(preview.DegitForeColor(), 0x00AABBCC);
    EXPECT_EQ(digitPage().Command8(2).palette().color(QPalette::Button), toQColor(0x00AABBCC));
}

TEST_F(OptionsDialog, EveryColourChooserOfTheRunSharesTheCustomColours) {
    CustomColorTable& custom = dialog().CustomColors();
    // Qt's chooser has 16 custom colours, 0 to 15. Entry 16 has no place there and must come
    // through all the choosers unchanged.
    custom[16] = 0x00777777;
    custom[4] = 0x00444444;
    std::vector<BgrColor> offered;
    modal.onDialog = [&](QDialog& dialog) {
        offered.push_back(toBgr(QColorDialog::customColor(4)));
        // The size is 1, 2 and 3 in turn, so the slot is left as 0x050505, 0x0A0A0A and 0x0F0F0F.
        QColorDialog::setCustomColor(4, toQColor(0x00000000 + 0x00050505 * offered.size()));
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(toQColor(0x00102030));
        return static_cast<int>(QDialog::Accepted);
    };
    panelPage().Command5(0).click();
    dialog().stopNamePage().Command9(1).click();
    digitPage().Command8(0).click();
    // The first chooser is offered the table's own colour, and the next two what the chooser
    // before them left, although they belong to different pages.
    EXPECT_EQ(offered, (std::vector<BgrColor>{0x00444444, 0x00050505, 0x000A0A0A}));
    // What the last chooser left has been copied back into the table.
    EXPECT_EQ(custom[4], 0x000F0F0F);
    EXPECT_EQ(custom[16], 0x00777777);
    EXPECT_EQ(options().TicketNumberColors[0], 0x00102030);
    EXPECT_EQ(options().StopNameColors[1], 0x00102030);
}

TEST_F(OptionsDialog, SettingsButtonThenOkReappliesEveryOptionWithTheWindowsEnabledAgain) {
    bool disabledWhileShown = false;
    // Runs in place of the modal wait, so everything in it happens while the dialog is open.
    modal.onDialog = [&](QDialog& shown) {
        EXPECT_EQ(&shown, &ProgramWindows::optionsDialog());
        // Noted here and checked later, since both windows are enabled again once the dialog is
        // gone.
        disabledWhileShown = !board().isEnabled() && !panel().isEnabled();
        // A cell recoloured behind the options' back is put right by OK.
        board().Degit(7).setBackColor(0x00FFFFFF);
        options().StopNameColors[0] = 0x00332211;
        // This is the OK button; it sets the dialog's result, which is then passed on as the
        // answer.
        dialog().Command4().click();
        return shown.result();
    };
    board().ChimeiCtl().SetChimei(u"駅前"_qs);
    // A deep copy, so that later painting on the surface cannot alter the picture kept for
    // comparison.
    const QImage named = board().ChimeiCtl().textSurface().copy();
    panel().Command4().click();
    EXPECT_EQ(modal.dialogCount, 1);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(board().isEnabled());
    EXPECT_TRUE(panel().isEnabled());
    EXPECT_TRUE(dialog().isHidden());
    // The cell was made white inside the handler, so this proves that OK applies every option
    // again and not only the changed ones.
    EXPECT_EQ(board().Degit(7).BackColor(), options().DigitColors[0]);
    EXPECT_EQ(board().ChimeiCtl().BackColor(), 0x00332211);
    // Before any route set the stop name is the empty name of slot 1.
    EXPECT_NE(board().ChimeiCtl().textSurface(), named);
}

TEST_F(OptionsDialog, EscapeAndCloseDoNotHideTheDialog) {
    dialog().show();
    // Pressing Escape ends in reject(), so calling it stands for the key.
    dialog().reject();
    EXPECT_FALSE(dialog().isHidden());
    // close() returns false when the close event was refused.
    EXPECT_FALSE(dialog().close());
    EXPECT_FALSE(dialog().isHidden());
    // OK still has to work, otherwise the dialog could not be left.
    dialog().Command4().click();
    EXPECT_TRUE(dialog().isHidden());
}

TEST_F(OptionsDialog, OffersNoCloseMinimiseOrMaximiseAndComesBackFromEither) {
    const Qt::WindowFlags flags = dialog().windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    dialog().show();
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        // What a window manager does from its own menu or keys.
        dialog().setWindowState(state);
        // The state change arrives as an event, so the dialog can restore itself only once events
        // are processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog().windowState(), Qt::WindowNoState) << state;
        EXPECT_TRUE(dialog().isVisible());
        // The size must be back as well, or a maximised dialog would keep its large frame.
        EXPECT_EQ(dialog().size(), QSize(638, 374));
    }
}

}  // namespace

#include "frmOptionTest.moc"
