#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "StartedProgram.h"
#include "app/LcdDisplayLink.h"
#include "lcd/LcdSettings.h"
#include "lcd/LcdWindow.h"

namespace {

class LcdDisplay : public StartedProgram {
  protected:
    void TearDown() override {
        link.reset();
        StartedProgram::TearDown();
    }
    LcdDisplayLink& started() {
        link = std::make_unique<LcdDisplayLink>(board(), panel());
        return *link;
    }
    std::unique_ptr<LcdDisplayLink> link;
};

}  // namespace

// "液晶表示..." on both windows' menus opens the window over the drive's model, also by F5.
TEST_F(LcdDisplay, BoardAndPanelOfferItOnTheirMenusAndF5) {
    for (QAction* entry : {&board().LcdDisplayAction(), &panel().LcdDisplayAction()}) {
        EXPECT_EQ(entry->text(), u"液晶表示...");
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F5));
        EXPECT_TRUE(board().actions().contains(entry) || panel().actions().contains(entry));
    }
    started();
    panel().LcdDisplayAction().trigger();
    EXPECT_TRUE(link->Window().isVisible());
    link->Window().close();

    board().show();
    board().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&board()));
    QTest::keyClick(&board(), Qt::Key_F5);
    EXPECT_TRUE(link->Window().isVisible());
}

// A window open at the end opens again at the next start; its place is kept as the link ends.
TEST_F(LcdDisplay, OpensAtStartWhenItWasOpenAtTheEnd) {
    started();
    EXPECT_FALSE(lcd::LcdSettings::Load().open);
    board().LcdDisplayAction().trigger();
    link.reset();
    EXPECT_TRUE(lcd::LcdSettings::Load().open);
    started();
    EXPECT_TRUE(link->Window().isVisible());
}
