#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "FareBytes.h"
#include "StartedProgram.h"
#include "board/DigitCell.h"
#include "stopname/StopNameDisplay.h"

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
                &panel(), [this] { panel().stepButton(1).click(); }, Qt::QueuedConnection);
        }
    }

    // The stop-name display shows exactly what a display of its own settings shows for the
    // current stop's name.
    void expectCurrentStopShown() {
        const qint16 current = panel().drive().route().CurrentStop;
        StopNameDisplay& shown = board().stopNameDisplay();
        StopNameDisplay expected;
        expected.setBackColor(shown.BackColor());
        expected.setForeColor(shown.ForeColor());
        expected.setFontMode(shown.FontMode());
        expected.setFontBold(shown.FontBold());
        expected.setMode(shown.Mode());
        expected.showStopName(panel().drive().table().Slot(current).StopName);
        EXPECT_TRUE(shown.textSurface() == expected.textSurface()) << "current stop " << current;
        // Stop k of the route holds 10 k + 1 in column 1.
        EXPECT_EQ(board().fareCell(1).Value(), QVariant(10 * current + 1));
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
    panel().stepButton(1).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 12);
    expectCurrentStopShown();
}

TEST_F(QueuedClicks, SingleClicksKeepTheirOrder) {
    panel().drive().setRoute(QStringLiteral("3"), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        panel().stepButton(1).click();
    panel().stepButton(0).click();
    EXPECT_EQ(panel().drive().route().CurrentStop, 3);
    expectCurrentStopShown();
}
