/*
 * Works the ticket page's controls as a user would and checks what changes on the page, on the
 * control panel and in the options. Dialogs are answered through the fake modal: a test installs
 * its answer first and then clicks the button that opens the dialog, since the answer is needed
 * during the click. Message boxes collect in the same fake, so a test can tell a quiet success
 * from a reported failure. A test without the program checks the date chooser by itself.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FakeClock.h"
#include "StartedProgram.h"
#include "desktop/DateDialog.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/TicketPage.h"
#include "tickets/TicketPreview.h"

namespace {

const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");
const QString LoadError = QStringLiteral("指定したファイルはプラグインでないか、内容が不正です");

// The ticket page of the program's options dialog.
class TicketPageHandlers : public StartedProgram {
  protected:
    // The base goes first: it destroys earlier windows and starts the program, so a box ticked
    // before it would be lost.
    void SetUp() override {
        StartedProgram::SetUp();
        // The plug-in and date controls work only while the preview function is on.
        page().usePreviewCheck().setChecked(true);
    }

    // Asked for anew at each use, so no reference outlives the windows that every set-up destroys.
    TicketPage& page() { return ProgramWindows::optionsDialog().ticketPage(); }

    // The file chooser answers with `path`, or is cancelled when it is empty.
    void chooseFile(const QString& path) {
        // The path is captured by value because the answer runs later, at the click, when the
        // argument may be gone. It stays in force for further dialogs until it is replaced.
        modal.onDialog = [this, path](QDialog& dialog) {
            // The cast to a reference throws if any other kind of dialog opens, which fails the
            // test.
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            // Noted before the answer is given, so a cancelled chooser records its title and
            // filters too.
            askedTitle = chooser.windowTitle();
            askedFilters = chooser.nameFilters();
            // Both returns are cast to int, as a lambda without a stated return type needs the
            // same type from each.
            if (path.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            chooser.selectFile(path);
            return static_cast<int>(QDialog::Accepted);
        };
    }

    QStringList companies() {
        QStringList names;
        for (int i = 0; i < panel().companyList().count(); ++i)
            names << panel().companyList().itemText(i);
        return names;
    }

    QString askedTitle;
    QStringList askedFilters;
    // A member is made before SetUp runs, so the fake clock is already in place during the
    // program's start-up.
    FakeClock clock;
};

}  // namespace

TEST_F(TicketPageHandlers, UsePreviewShowsAndEnablesBothFramesAlsoWhenSetFromCode) {
    // isHidden tells a frame's own state; isVisible would also need the dialog to be on screen,
    // which it isn't here.
    for (QGroupBox* frame : {&page().pluginGroup(), &page().dateGroup()}) {
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(frame->isEnabled());
    }
    // setChecked emits toggled but not clicked, so this passes only if the page follows the box's
    // state and not just the mouse.
    page().usePreviewCheck().setChecked(false);
    for (QGroupBox* frame : {&page().pluginGroup(), &page().dateGroup()}) {
        EXPECT_TRUE(frame->isHidden());
        EXPECT_FALSE(frame->isEnabled());
    }
}

TEST_F(TicketPageHandlers, ChoosingAPluginTakesItsPathAndCompanies) {
    // A leftover name shows that the new plug-in's companies replace the list and aren't added to
    // it.
    panel().companyList().addItem(QStringLiteral("前のプラグインの社名"));
    chooseFile(Rural);
    page().choosePluginButton().click();
    EXPECT_EQ(askedTitle, QStringLiteral("プラグインの選択"));
    EXPECT_EQ(askedFilters, QStringList(QStringLiteral("整理券プラグイン(*.4SP)")));
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(page().pluginFileText().text(), Rural);
    EXPECT_EQ(companies(), QStringList({QStringLiteral("みなみ交通"), QStringLiteral("北山バス"),
                                        QStringLiteral("やまなみ観光バス")}));
    // A combo box selects its first item by itself when it is filled from empty, so no choice at
    // all has to be set on purpose.
    EXPECT_EQ(panel().companyList().currentIndex(), -1);
    EXPECT_EQ(page().propertyList().count(), 10);
    EXPECT_TRUE(page().pluginNotesText().toPlainText().startsWith(QStringLiteral("郊外線")));
}

TEST_F(TicketPageHandlers, RefusedOrNoChoiceShowsTheLoadErrorAndKeepsThePath) {
    // A file that exists but isn't JSON, so the refusal comes from its content.
    const QString refused = QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.csv");
    // The reason as the reader words it, and the details shown for it.
    const std::pair<QString, QString> answers[] = {
        {refused,
         host::FileFailureDetails(
             refused, u"整理券プラグインの内容が不正です: ファイル: JSON ではありません"_qs)},
        {QString(), host::FileFailureDetails(QString(), u"プラグインが選ばれていません"_qs)}};
    for (const auto& [answer, details] : answers) {
        SCOPED_TRACE(answer.toStdString());
        // Cleared on each pass, so the count of one below belongs to this answer alone.
        modal.messages.clear();
        page().pluginFileText().setText(QStringLiteral("old.4SP"));
        // Put back on each pass, because a failed choice empties the company list while the path
        // text stays.
        panel().companyList().addItem(QStringLiteral("前のプラグインの社名"));
        chooseFile(answer);
        page().choosePluginButton().click();
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text, LoadError);
        EXPECT_EQ(modal.messages[0].title, QStringLiteral("プラグインロードエラー"));
        EXPECT_EQ(modal.messages[0].icon, host::MessageIcon::Error);
        // The reader adds where in the file it stopped.
        EXPECT_TRUE(modal.messages[0].details.startsWith(details))
            << modal.messages[0].details.toStdString();
        EXPECT_EQ(page().pluginFileText().text(), QStringLiteral("old.4SP"));
        EXPECT_EQ(panel().companyList().count(), 0);
    }
}

// The box keeps its text and adds the file and the reason as its details.
TEST_F(TicketPageHandlers, RefusedPluginsDetailsNameTheFileAndTheReason) {
    // Written to the fixture's own folder, which is gone after the test.
    const QString thin = QDir(folder.path()).filePath(QStringLiteral("thin.4SP"));
    QFile file(thin);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is sound JSON with a barcode of nine digits, three for each field, in a box 150
    // wide. The refusal must point at that width, by its place in the file.
    file.write(R"({"width": 232, "height": 112, "elements": [
        {"type": "barcode", "symbology": "code128", "x": 4, "y": 84, "width": 150,
         "height": 24, "content": "{route:3}{ticket:3}{index:3}"}]})");
    // Closed by hand because the object lives to the end of the test, and bytes still buffered
    // would be missing when the page reads the file.
    file.close();
    chooseFile(thin);
    page().choosePluginButton().click();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, LoadError);
    const QString details = modal.messages[0].details;
    // The details show the path with the platform's own separators, so the expected path is
    // converted in the same way.
    EXPECT_TRUE(details.contains(QDir::toNativeSeparators(thin))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("elements[0].width"))) << details.toStdString();
}

TEST_F(TicketPageHandlers, ClearEmptiesPathListAndNotesOnly) {
    chooseFile(Rural);
    page().choosePluginButton().click();
    page().clearPluginButton().click();
    EXPECT_TRUE(page().pluginFileText().text().isEmpty());
    EXPECT_EQ(page().propertyList().count(), 0);
    EXPECT_TRUE(page().pluginNotesText().toPlainText().isEmpty());
    // The panel isn't touched by the button: it keeps the three companies and the 232 by 116
    // preview of the plug-in loaded before.
    EXPECT_EQ(panel().companyList().count(), 3);
    EXPECT_EQ(panel().ticketPreview().size(), QSize(232, 116));
}

TEST_F(TicketPageHandlers, DateChooserStartsTodayAndSetsTheFixedDate) {
    // A date already on the label must not decide where the calendar starts; the check below
    // expects the clock's date.
    page().fixedDateLabel().setText(QStringLiteral("2026/12/20"));
    QDate shown;
    modal.onDialog = [&shown](QDialog& dialog) {
        auto& chooser = dynamic_cast<DateDialog&>(dialog);
        shown = chooser.Calendar().selectedDate();
        // The answer picks another day, so the day shown first and the day taken over can be told
        // apart.
        chooser.Calendar().setSelectedDate(QDate(2009, 4, 9));
        return static_cast<int>(QDialog::Accepted);
    };
    page().chooseDateButton().click();
    EXPECT_EQ(shown, clock.time.date());
    EXPECT_EQ(page().fixedDateLabel().text(), QStringLiteral("2009/04/09"));
    // The option changes together with the label, with no further step on the dialog.
    EXPECT_EQ(options().TicketFixedDate, QStringLiteral("2009/04/09"));

    modal.onDialog = {};  // cancelled
    page().chooseDateButton().click();
    EXPECT_EQ(page().fixedDateLabel().text(), QStringLiteral("2009/04/09"));
}

TEST(DateChooser, FillsTheSystemTimeLayout) {
    FakeModal modal;
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<DateDialog&>(dialog).Calendar().setSelectedDate(QDate(2009, 4, 9));
        return static_cast<int>(QDialog::Accepted);
    };
    SystemTime date;
    // An hour set beforehand shows that a chosen date also resets the time to zero.
    date.wHour = 5;
    ASSERT_EQ(desktop::ChooseDate(nullptr, date), 1);
    EXPECT_EQ(date.wYear, 2009);
    EXPECT_EQ(date.wMonth, 4);
    EXPECT_EQ(date.wDay, 9);
    // This layout counts the days of the week from Sunday as 0, which makes Thursday 4.
    EXPECT_EQ(date.wDayOfWeek, 4);  // a Thursday
    EXPECT_EQ(date.wHour, 0);

    modal.onDialog = {};
    SystemTime untouched;
    // A cancelled dialog must leave the caller's value alone, which the odd year makes visible.
    untouched.wYear = 1999;
    EXPECT_EQ(desktop::ChooseDate(nullptr, untouched), 0);
    EXPECT_EQ(untouched.wYear, 1999);
}
