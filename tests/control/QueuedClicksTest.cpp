#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "FareBytes.h"
#include "StartedProgram.h"
#include "board/H_Degit.h"
#include "stopname/ChimeiCtl_A.h"

namespace {

// Clicks that arrive while an earlier one is still being handled: the stop name must end up
// as the current stop's, like the fares.
class QueuedClicks : public StartedProgram {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        options().FareDataFolder = folder.path();
        QFile file(folder.filePath(QStringLiteral("3.hy3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareBytes::route(20));
    }

    void postForwardClicks(int count) {
        for (int i = 0; i < count; ++i) {
            QMetaObject::invokeMethod(
                &panel(), [this] { panel().Command2(1).click(); }, Qt::QueuedConnection);
        }
    }

    // The stop-name display shows exactly what a display of its own settings shows for the
    // current stop's name.
    void expectCurrentStopShown() {
        const qint16 current = panel().drive().route().CurrentStop;
        ChimeiCtl_A& shown = board().ChimeiCtl();
        ChimeiCtl_A expected;
        expected.setBackColor(shown.BackColor());
        expected.setForeColor(shown.ForeColor());
        expected.setFontMode(shown.FontMode());
        expected.setFontBold(shown.FontBold());
        expected.setMode(shown.Mode());
        expected.SetChimei(panel().drive().table().Slot(current).StopName);
        EXPECT_TRUE(shown.textSurface() == expected.textSurface()) << "current stop " << current;
        // Stop k of the route holds 10 k + 1 in column 1.
        EXPECT_EQ(board().Degit(1).Value(), QVariant(10 * current + 1));
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(QueuedClicks, ClicksDuringTheLampTestRunAfterIt) {
    waits.onSleep = [this](int milliseconds) {
        if (milliseconds == 3000)
            postForwardClicks(3);
    };
    panel().drive().setRoute(QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_EQ(panel().drive().route().CurrentStop, 4);
    expectCurrentStopShown();
}

TEST_F(QueuedClicks, ClicksBeforeTheFirstDisplayEnds) {
    panel().drive().setRoute(QStringLiteral("3"), QStringLiteral("1"));
    postForwardClicks(10);
    panel().Command2(1).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 12);
    expectCurrentStopShown();
}

TEST_F(QueuedClicks, SingleClicksKeepTheirOrder) {
    panel().drive().setRoute(QStringLiteral("3"), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        panel().Command2(1).click();
    panel().Command2(0).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 3);
    expectCurrentStopShown();
}
