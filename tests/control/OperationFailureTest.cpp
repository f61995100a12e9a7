/*
 * Checks that a failure inside an operation turns into one message box and leaves the program
 * running. Each parameterized case starts from a loaded route, spoils one option and triggers an
 * operation through the panel or the drive; the fake modal records the box that results. The last
 * test works below the panel: it checks how single exceptions are converted into failures, then
 * that the guard shows the converted failure's text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <new>
#include <stdexcept>

#include "FareBytes.h"
#include "StartedProgram.h"
#include "drive/OperationGuard.h"
#include "host/Failure.h"

namespace {

enum class Operation { StepForward, StepBack, DisplayClearReleased, RouteSet };

struct BadOptionCase {
    // Also the suffix of the test's name, so it must be unique within the suite and hold only
    // letters and digits.
    const char* name;
    // Runs in the test body, after SetUp has set the route with the options still good.
    std::function<void(Options&)> spoil;
    Operation operation;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadOptionCase; without it a failing case would be printed as raw bytes.
void PrintTo(const BadOptionCase& row, std::ostream* out) {
    *out << row.name;
}

class OutOfRangeOption : public StartedProgram, public testing::WithParamInterface<BadOptionCase> {
  protected:
    void SetUp() override {
        StartedProgram::SetUp();
        options().FareDataFolder = folder.path();
        QFile file(folder.filePath(QStringLiteral("5.hy3")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FareBytes::route(6));
        // Closing flushes the buffered bytes, so the route is complete on disk before setRoute
        // reads it.
        file.close();
        // Section 2 of six stops leaves room for a step either way.
        panel().drive().setRoute(QStringLiteral("5"), QStringLiteral("2"));
        // Proves that the route loads without a message, so a box seen later comes from the
        // spoiled option.
        ASSERT_TRUE(modal.messages.empty());
    }

    QTemporaryDir folder;
};

}  // namespace

// An option out of range, as a settings file can hold, ends the operation with the failure's
// message; the program runs on and the operation keeps what it had done.
TEST_P(OutOfRangeOption, EndsTheOperationWithItsMessage) {
    GetParam().spoil(options());
    const qint16 stopBefore = panel().drive().route().CurrentStop;
    qint16 expectedStop = stopBefore;
    switch (GetParam().operation) {
        case Operation::StepForward:
            panel().stepButton(1).click();
            // The step counts although the operation fails: from stop 2 the panel must stand at 3,
            // not back at 2.
            expectedStop = static_cast<qint16>(stopBefore + 1);
            break;
        case Operation::StepBack:
            panel().stepButton(0).click();
            expectedStop = static_cast<qint16>(stopBefore - 1);
            break;
        case Operation::DisplayClearReleased:
            // The first click only clears the display and must pass silently; the second releases
            // it, and that is where the bad position fails.
            panel().displayClearButton().click();
            ASSERT_TRUE(modal.messages.empty());
            panel().displayClearButton().click();
            break;
        case Operation::RouteSet:
            // Same route and section as in SetUp, so the expected stop stays as it was.
            panel().drive().setRoute(QStringLiteral("5"), QStringLiteral("2"));
            break;
    }
    // Must be an ASSERT, since the lines below index the first message.
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, Failure::describe(Failure::IndexOutOfRange));
    EXPECT_EQ(modal.messages[0].buttons, host::MessageButtons::Ok);
    EXPECT_EQ(panel().drive().route().CurrentStop, expectedStop);
    EXPECT_TRUE(panel().stepButton(1).isEnabled());
    EXPECT_EQ(endProcessCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OutOfRangeOption,
    testing::Values(BadOptionCase{"StepSoundColumnPast150",
                                  [](Options& o) {
                                      o.StepSound.ByColumnFlags = {0, -1};
                                      // Positions are stored one lower than the case names count:
                                      // 150 means column 151, and in the cases below 32 means cell
                                      // 33 and -1 means cell 0.
                                      o.StepSound.ColumnPosition = 150;
                                  },
                                  Operation::StepForward},
                    BadOptionCase{"StepSoundColumnNegative",
                                  [](Options& o) {
                                      o.StepSound.ByColumnFlags = {0, -1};
                                      o.StepSound.ColumnPosition = -5;
                                  },
                                  Operation::StepBack},
                    BadOptionCase{"StopOrderCellPast32",
                                  [](Options& o) {
                                      o.InfoDigits.StopOrderOn = 1;
                                      o.InfoDigits.StopOrderCellPosition = 32;
                                  },
                                  Operation::StepForward},
                    BadOptionCase{"TicketNumberCellZero",
                                  [](Options& o) {
                                      o.InfoDigits.TicketNumberOn = 1;
                                      o.InfoDigits.TicketNumberCellPosition = -1;
                                  },
                                  Operation::StepBack},
                    BadOptionCase{"RouteNumberCellFarOut",
                                  [](Options& o) {
                                      o.InfoDigits.RouteNumberOn = 1;
                                      o.InfoDigits.RouteNumberCellPosition = 30000;
                                  },
                                  Operation::DisplayClearReleased},
                    BadOptionCase{"ColumnValueColumnPast150",
                                  [](Options& o) {
                                      o.InfoDigits.ColumnValueOn = 1;
                                      o.InfoDigits.ColumnValueColumnPosition = 150;
                                  },
                                  Operation::RouteSet},
                    BadOptionCase{"ColumnValueCellPast32",
                                  [](Options& o) {
                                      o.InfoDigits.ColumnValueOn = 1;
                                      o.InfoDigits.ColumnValueCellPosition = 40;
                                  },
                                  Operation::RouteSet}),
    [](const testing::TestParamInfo<BadOptionCase>& info) { return std::string(info.param.name); });

TEST(OperationGuard, EveryExceptionBecomesAFailureWithItsMessage) {
    EXPECT_EQ(drive::FailureOf(Failure(Failure::FileNotFound)).code(), Failure::FileNotFound);
    EXPECT_EQ(drive::FailureOf(std::out_of_range("at")).code(), Failure::IndexOutOfRange);
    EXPECT_EQ(drive::FailureOf(std::bad_alloc()).description(),
              QStringLiteral("メモリが不足しています。"));
    // An exception with no failure of its own falls back to code 95.
    EXPECT_EQ(drive::FailureOf(std::runtime_error("x")).description(), Failure::describe(95));

    // Has to exist before the operation runs, so that it receives the box.
    FakeModal modal;
    // length_error is a logic_error like out_of_range, yet gets the general code 95 and not the
    // index failure.
    drive::RunOperation([] { throw std::length_error("too long"); });
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, Failure::describe(95));
}
