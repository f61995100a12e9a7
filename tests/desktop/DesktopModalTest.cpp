/*
 * Runs the desktop's message boxes and a plain dialog through host::showMessage and
 * host::runDialog. Those calls block until the box is closed, so each test first queues with a
 * zero timer what is to happen to the box, and then makes the call that shows it. The queued step
 * must close the box, or the call would not return.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <ostream>

#include "FakeModal.h"
#include "desktop/DesktopModal.h"
#include "host/Modal.h"

namespace {

// The desktop's boxes as the program installs them, removed again after each test.
class DesktopBoxes : public testing::Test {
  protected:
    void SetUp() override { desktop::InstallDesktopModal(); }
    void TearDown() override { host::setDefaultModalHandler(nullptr); }

    // Runs `act` on the box shown once the event loop turns; with none shown, closes whatever
    // is, so that a test that finds no box fails rather than waits.
    static void onShownBox(std::function<void(QMessageBox&)> act) {
        // The timer takes a copy of act, as the parameter is gone by the time it fires.
        QTimer::singleShot(0, [act] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box && box->isVisible()) {
                    act(*box);
                    return;
                }
            }
            host::dismissModals();
        });
    }
};

struct DismissCase {
    const char* name;
    host::MessageButtons buttons;
    host::MessageAnswer answer;
};

void PrintTo(const DismissCase& row, std::ostream* out) {
    *out << row.name;
}

// Takes WithParamInterface because TestWithParam would bring in testing::Test a second time beside
// the one from DesktopBoxes.
class DismissedDesktopBox : public DesktopBoxes, public testing::WithParamInterface<DismissCase> {};

}  // namespace

TEST_F(DesktopBoxes, ShowTheRequestAndAnswerTheButtonPressed) {
    // A test's handler gone, the desktop's boxes are back.
    { const FakeModal gone; }
    QString text, title, details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    onShownBox([&](QMessageBox& box) {
        // Copied out before the click, since the click ends the box and the checks come after
        // showMessage has returned.
        text = box.text();
        title = box.windowTitle();
        details = box.detailedText();
        icon = box.icon();
        buttons = box.standardButtons();
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(host::showMessage(QStringLiteral("終了しますか？"), {}, host::MessageIcon::Question,
                                host::MessageButtons::YesNo, QStringLiteral("理由: 試験")),
              host::MessageAnswer::No);
    EXPECT_EQ(text, QStringLiteral("終了しますか？"));
    // The request gave an empty title, for which the application's title is shown.
    EXPECT_EQ(title, host::ApplicationTitle);
    EXPECT_EQ(details, QStringLiteral("理由: 試験"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(host::modalShown());
}

TEST_P(DismissedDesktopBox, AnswersAsEscapeWould) {
    bool shown = false;
    onShownBox([&shown](QMessageBox&) {
        shown = true;
        host::dismissModals();
    });
    EXPECT_EQ(
        host::showMessage(QStringLiteral("箱"), {}, host::MessageIcon::Warning, GetParam().buttons),
        GetParam().answer);
    // Tells a box that was met and dismissed from one closed by the fallback in onShownBox, which
    // could give the same answer.
    EXPECT_TRUE(shown);
}

// With a single button the dismissal has nothing else to answer, so Ok gives Ok.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DismissedDesktopBox,
    testing::Values(DismissCase{"Ok", host::MessageButtons::Ok, host::MessageAnswer::Ok},
                    DismissCase{"OkCancel", host::MessageButtons::OkCancel,
                                host::MessageAnswer::Cancel},
                    DismissCase{"YesNo", host::MessageButtons::YesNo, host::MessageAnswer::No}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopBoxes, DismissedDialogIsRejected) {
    QDialog dialog;
    QTimer::singleShot(0, [] { host::dismissModals(); });
    EXPECT_EQ(host::runDialog(dialog), QDialog::Rejected);
    EXPECT_FALSE(host::modalShown());
}
