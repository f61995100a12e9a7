/*
 * Uses the ticket page inside the real options dialog, from ticking the preview box to the picture
 * on the control panel. Some tests look at the page itself: which frames show, and whether their
 * contents have room once the dialog is laid out. Others choose a plug-in before or after a route
 * is set, because the preview needs both before it can draw a stop. File choosers are answered by
 * the fake modal, whose answer must be installed before the button is clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "FakeClock.h"
#include "StartedProgram.h"
#include "settings/OptionsDialog.h"
#include "settings/pages/TicketPage.h"
#include "tickets/TicketPreview.h"

namespace {

const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");

// The preview box isn't ticked in the set-up, so a test that needs the frames clicks it first.
class TicketPageOnDialog : public StartedProgram {
  protected:
    OptionsDialog& dialog() { return ProgramWindows::optionsDialog(); }
    TicketPage& page() { return dialog().ticketPage(); }
};

TEST_F(TicketPageOnDialog, PreviewBoxShowsThePluginAndDateFrames) {
    // The first click turns the preview on and the second turns it off again, so the test relies
    // on its being off after start-up.
    page().usePreviewCheck().click();
    EXPECT_FALSE(page().pluginGroup().isHidden());
    EXPECT_TRUE(page().dateGroup().isEnabled());
    EXPECT_EQ(options().UseTicketPreview, 1);
    page().usePreviewCheck().click();
    EXPECT_TRUE(page().pluginGroup().isHidden());
    EXPECT_FALSE(page().dateGroup().isEnabled());
}

// The height a control needs at its width: a wrapped note needs more lines when narrow.
int neededHeight(const QWidget& widget) {
    // A wrapping label's minimum size hint doesn't follow its present width, so the height is
    // asked for at that width wherever the widget can tell it.
    if (widget.hasHeightForWidth())
        return widget.heightForWidth(widget.width());
    return widget.minimumSizeHint().height();
}

TEST_F(TicketPageOnDialog, BothFramesFitOnThePageWithoutSqueezingTheirContents) {
    page().usePreviewCheck().click();
    // Sizes mean something only after layout: the dialog is shown, the ticket page's tab is
    // brought to the front, and the pending events are processed before anything is measured.
    dialog().show();
    dialog().pageTab(5).click();
    QApplication::processEvents();
    EXPECT_GE(page().pluginGroup().height(), neededHeight(page().pluginGroup()));
    EXPECT_GE(page().dateGroup().height(), neededHeight(page().dateGroup()));
    // The plug-in frame must end above the date frame; overlapping frames could each be tall
    // enough and still hide one another.
    EXPECT_LE(page().pluginGroup().geometry().bottom(), page().dateGroup().geometry().top());
    // Each label is checked too, as a frame of sufficient height can still squeeze a single note.
    for (QLabel* label : page().dateGroup().findChildren<QLabel*>())
        EXPECT_GE(label->height(), neededHeight(*label)) << label->text().toStdString();
}

TEST_F(TicketPageOnDialog, ChosenPluginIsDescribedAndKept) {
    page().usePreviewCheck().click();
    modal.onDialog = [](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("プラグインの選択"));
        EXPECT_EQ(chooser.nameFilters(), QStringList{QStringLiteral("整理券プラグイン(*.4SP)")});
        chooser.selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().choosePluginButton().click();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(page().pluginFileText().text(), Rural);
    // The path reaches the options on choosing, without the dialog being confirmed.
    EXPECT_EQ(options().TicketPluginFile, Rural);
    EXPECT_EQ(page().propertyList().count(), 10);
    EXPECT_GT(panel().companyList().count(), 0);
}

// True when each pixel is opaque white. qRgb sets full alpha, so a transparent pixel would not
// count as blank.
bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

TEST_F(TicketPageOnDialog, PluginChosenAfterARouteSetDrawsTheStopAtOnce) {
    // The rural ticket can print the time, so the two pictures compared at the end rely on the
    // clock reading the same for both.
    FakeClock clock;
    // Set before the route, whose fare file is looked for in this folder.
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    page().usePreviewCheck().click();
    panel().drive().setRoute(QStringLiteral("1"), QStringLiteral("3"));
    // The route must load without an error box and leave the preview white; only then does a later
    // drawing come from choosing the plug-in.
    ASSERT_TRUE(modal.messages.empty());
    ASSERT_TRUE(blank(panel().ticketPreview().Image()));

    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().choosePluginButton().click();
    // Kept before the stop is shown again, so the two drawings can be compared pixel by pixel.
    const QImage drawn = panel().ticketPreview().Image();
    EXPECT_FALSE(blank(drawn));
    // The very ticket the stop's own display draws.
    panel().drive().showStop(panel().drive().route().CurrentStop);
    EXPECT_EQ(panel().ticketPreview().Image(), drawn);
}

TEST_F(TicketPageOnDialog, PluginChosenBeforeAnyRouteSetDrawsNothing) {
    page().usePreviewCheck().click();
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().choosePluginButton().click();
    // The choice itself succeeds and is kept; only the drawing is left out, as there is no stop to
    // draw.
    EXPECT_EQ(options().TicketPluginFile, Rural);
    EXPECT_TRUE(blank(panel().ticketPreview().Image()));
}

TEST_F(TicketPageOnDialog, DescribePluginOfTheDialogRefusesWhatIsNoPlugin) {
    // Called directly with the preview box unticked: 0 for a refusal, which adds nothing to the
    // list, and 2 for a described plug-in.
    EXPECT_EQ(dialog().describePlugin(QString()), 0);
    EXPECT_EQ(dialog().describePlugin(QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.csv")), 0);
    EXPECT_EQ(page().propertyList().count(), 0);
    EXPECT_EQ(dialog().describePlugin(Rural), 2);
    EXPECT_EQ(page().propertyList().count(), 10);
}

}  // namespace
