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
#include "settings/frmOption.h"
#include "settings/pages/TicketPage.h"
#include "tickets/TicketPreview.h"

namespace {

const QString Rural = QStringLiteral(FAREBOARD_SAMPLES_DIR "/tickets/rural.4SP");

class TicketPageOnDialog : public StartedProgram {
  protected:
    frmOption& dialog() { return ProgramWindows::optionsDialog(); }
    TicketPage& page() { return dialog().ticketPage(); }
};

TEST_F(TicketPageOnDialog, PreviewBoxShowsThePluginAndDateFrames) {
    page().chkUseSeiriPrev().click();
    EXPECT_FALSE(page().Frame10().isHidden());
    EXPECT_TRUE(page().Frame7().isEnabled());
    EXPECT_EQ(options().UseTicketPreview, 1);
    page().chkUseSeiriPrev().click();
    EXPECT_TRUE(page().Frame10().isHidden());
    EXPECT_FALSE(page().Frame7().isEnabled());
}

// The height a control needs at its width: a wrapped note needs more lines when narrow.
int neededHeight(const QWidget& widget) {
    if (widget.hasHeightForWidth())
        return widget.heightForWidth(widget.width());
    return widget.minimumSizeHint().height();
}

TEST_F(TicketPageOnDialog, BothFramesFitOnThePageWithoutSqueezingTheirContents) {
    page().chkUseSeiriPrev().click();
    dialog().show();
    dialog().Option1(5).click();
    QApplication::processEvents();
    EXPECT_GE(page().Frame10().height(), neededHeight(page().Frame10()));
    EXPECT_GE(page().Frame7().height(), neededHeight(page().Frame7()));
    EXPECT_LE(page().Frame10().geometry().bottom(), page().Frame7().geometry().top());
    for (QLabel* label : page().Frame7().findChildren<QLabel*>())
        EXPECT_GE(label->height(), neededHeight(*label)) << label->text().toStdString();
}

TEST_F(TicketPageOnDialog, ChosenPluginIsDescribedAndKept) {
    page().chkUseSeiriPrev().click();
    modal.onDialog = [](QDialog& dialog) {
        auto& chooser = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("プラグインの選択"));
        EXPECT_EQ(chooser.nameFilters(), QStringList{QStringLiteral("整理券プラグイン(*.4SP)")});
        chooser.selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().Command1().click();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(page().txtSeiriPlgDir().text(), Rural);
    EXPECT_EQ(options().TicketPluginFile, Rural);
    EXPECT_EQ(page().List1().count(), 10);
    EXPECT_GT(panel().Combo1().count(), 0);
}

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
    FakeClock clock;
    options().FareDataFolder = QStringLiteral(FAREBOARD_SAMPLES_DIR);
    page().chkUseSeiriPrev().click();
    panel().drive().setRoute(QStringLiteral("1"), QStringLiteral("3"));
    ASSERT_TRUE(modal.messages.empty());
    ASSERT_TRUE(blank(panel().picSeirikenPrev().Image()));

    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().Command1().click();
    const QImage drawn = panel().picSeirikenPrev().Image();
    EXPECT_FALSE(blank(drawn));
    // The very ticket the stop's own display draws.
    panel().drive().showStop(panel().drive().route().CurrentStop);
    EXPECT_EQ(panel().picSeirikenPrev().Image(), drawn);
}

TEST_F(TicketPageOnDialog, PluginChosenBeforeAnyRouteSetDrawsNothing) {
    page().chkUseSeiriPrev().click();
    modal.onDialog = [](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(Rural);
        return static_cast<int>(QDialog::Accepted);
    };
    page().Command1().click();
    EXPECT_EQ(options().TicketPluginFile, Rural);
    EXPECT_TRUE(blank(panel().picSeirikenPrev().Image()));
}

TEST_F(TicketPageOnDialog, SetPlginOfTheDialogRefusesWhatIsNoPlugin) {
    EXPECT_EQ(dialog().SetPlgin(QString()), 0);
    EXPECT_EQ(dialog().SetPlgin(QStringLiteral(FAREBOARD_SAMPLES_DIR "/1.csv")), 0);
    EXPECT_EQ(page().List1().count(), 0);
    EXPECT_EQ(dialog().SetPlgin(Rural), 2);
    EXPECT_EQ(page().List1().count(), 10);
}

}  // namespace
