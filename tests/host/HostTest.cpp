/*
 * Exercises the host layer's small services: failure codes, the system's name, font substitution,
 * message boxes, termination signals, the settings folder and the samples folder. Boxes are caught
 * by a FakeModal, which records the requests and gives prepared answers, so no test waits for a
 * person. The signal tests raise real signals in the test process and pump Qt's event loop until
 * the handler has run. The termination handler and the executable's folder outlive a test, so the
 * tests that set them set them back to empty at their end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>

#include "FakeModal.h"
#include "host/Executable.h"
#include "host/Failure.h"
#include "host/Fonts.h"
#include "host/InstallLayout.h"
#include "host/OsInfo.h"
#include "host/SettingsFolder.h"
#include "host/TerminationSignals.h"

TEST(Failure, CarriesCodeAndJapaneseDescription) {
    const Failure failure(Failure::FileNotFound);
    // The number itself is pinned, so renumbering the constant fails here.
    EXPECT_EQ(failure.code(), 53);
    EXPECT_EQ(failure.description(), QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(Failure(62, QStringLiteral("x")).description(), QStringLiteral("x"));
}

TEST(OsInfo, NamesThePlatformNeverVista) {
    EXPECT_FALSE(host::OsName().isEmpty());
    EXPECT_NE(host::OsName(), QStringLiteral("Windows Vista"));
    EXPECT_NE(host::GetOsVersion().platformId, host::OsVersion::Windows95Family);
}

TEST(Fonts, AskedFacesResolveToTheirStandIns) {
    for (const host::FaceStandIn& row : host::FaceStandIns()) {
        const QFontInfo info(host::MakeFont(row.asked, 12, false));
        EXPECT_EQ(info.family(), row.standIn) << row.asked.toStdString();
    }
}

TEST(Fonts, InstalledFaceIsTheAskedOneOrItsStandIn) {
    const struct {
        QString asked;
        QString expected;
    } cases[] = {
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("R_OvizeR"), QStringLiteral("DSEG7 Classic")},
        {QStringLiteral("ホルヴィク数字平体"), QStringLiteral("IPAGothic")},
        {QStringLiteral("No Such Face"), QStringLiteral("No Such Face")},
    };
    for (const auto& row : cases)
        EXPECT_EQ(host::InstalledFace(row.asked), row.expected) << row.asked.toStdString();
}

// Text drawn from the face alone must be the very pixels the merged font draws.
TEST(Fonts, SingleFaceFontDrawsTheSamePixelsAndMergesOnlyWhenNeeded) {
    const auto drawn = [](const QFont& font, const QString& text) {
        QImage image(120, 40, QImage::Format_RGB32);
        // A new QImage holds uninitialized pixels; without the fill two equal drawings could
        // differ.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(2, 30), text);
        return image;
    };
    const struct {
        QString face;
        QString text;
        // Whether the face has every glyph of the text: DSEG7 Classic draws "1234" alone, but
        // "12県" needs another font for its last character, so merging must stay on.
        bool alone;
    } cases[] = {
        {QStringLiteral("IPAGothic"), QStringLiteral("県立中央"), true},
        {QStringLiteral("IPAGothic"), QStringLiteral("12-AB"), true},
        {QStringLiteral("DSEG7 Classic"), QStringLiteral("1234"), true},
        {QStringLiteral("DSEG7 Classic"), QStringLiteral("12県"), false},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("運賃"), false},
    };
    for (const auto& row : cases) {
        QFont font = host::MakeFont(row.face, 12, false);
        // With this flag set beforehand, the check below shows that SingleFaceFont keeps the
        // strategy it was given and only adds to it.
        font.setStyleStrategy(QFont::NoAntialias);
        const QFont single = host::SingleFaceFont(font, row.text);
        EXPECT_EQ((single.styleStrategy() & QFont::NoFontMerging) != 0, row.alone)
            << row.text.toStdString();
        EXPECT_TRUE(single.styleStrategy() & QFont::NoAntialias);
        EXPECT_EQ(drawn(single, row.text), drawn(font, row.text)) << row.text.toStdString();
    }
}

TEST(MessageBox, UntitledBoxCarriesApplicationTitle) {
    FakeModal modal;
    modal.answers.push_back(host::MessageAnswer::No);
    EXPECT_EQ(host::showMessage(QStringLiteral("本文"), {}, host::MessageIcon::Question,
                                host::MessageButtons::YesNo),
              host::MessageAnswer::No);
    host::showMessage(QStringLiteral("二"), QStringLiteral("題"));
    ASSERT_EQ(modal.messages.size(), 2u);
    // The empty title was replaced before the request reached the modal handler; a title that was
    // given passes through as it is.
    EXPECT_EQ(modal.messages[0].title, QStringLiteral("ヴェルタRov4"));
    EXPECT_EQ(modal.messages[0].icon, host::MessageIcon::Question);
    EXPECT_EQ(modal.messages[1].title, QStringLiteral("題"));
}

TEST(TerminationSignals, ReachTheHandlerThroughTheEventLoop) {
    int calls = 0;
    host::OnTerminationSignal([&calls] { ++calls; });
    // raise() returns only after the signal handler has run in this thread, so a count still at 0
    // shows that the call was left to the event loop.
    ASSERT_EQ(raise(SIGHUP), 0);
    EXPECT_EQ(calls, 0);  // never inside the signal handler itself
    // The rounds are capped, so a signal that never arrives fails the check below instead of
    // hanging the run.
    for (int round = 0; round < 100 && calls == 0; ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // The lambda refers to the local counter, so it must be removed before the test returns.
    host::OnTerminationSignal({});
    EXPECT_EQ(calls, 1);
}

// A signal during a box closes it, and the end follows the operation the box belongs to: a
// box that operation asks for afterwards is answered at once, as a closed one is, instead of
// waiting for a person who may be gone. The end's own boxes are shown.
TEST(TerminationSignals, EndAfterTheOperationOfTheBoxTheyMeet) {
    FakeModal modal;
    int ended = 0;
    host::OnTerminationSignal([&ended] {
        ++ended;
        host::showMessage(QStringLiteral("the end's own"));
    });
    modal.whileShown = [&modal](const host::MessageRequest& request) {
        // Only the first box raises the signal; the end shows a box of its own, which must not
        // raise another.
        if (request.text != QStringLiteral("first"))
            return;
        ASSERT_EQ(raise(SIGTERM), 0);
        // The box's own event loop takes the signal.
        for (int round = 0; round < 100 && modal.dismissCount == 0; ++round)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    };
    host::showMessage(QStringLiteral("first"));
    EXPECT_EQ(modal.dismissCount, 1);
    EXPECT_EQ(host::showMessage(QStringLiteral("second"), {}, host::MessageIcon::Question,
                                host::MessageButtons::YesNo),
              host::MessageAnswer::No);
    EXPECT_EQ(ended, 0) << "the end waits for the operation";
    // The first box has returned and control is outside it, so pumping events now lets the
    // postponed end run.
    for (int round = 0; round < 100 && ended == 0; ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    host::OnTerminationSignal({});
    EXPECT_EQ(ended, 1);
    // Three boxes were asked for and two recorded: "second" got its No without reaching the modal
    // handler.
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("first"));
    EXPECT_EQ(modal.messages[1].text, QStringLiteral("the end's own"));
}

TEST(SettingsFolder, TheExecutablesFolderWhenWritableElseTheUsersConfigurationFolder) {
    // With true the given folder comes back as it is; nothing here creates it first.
    EXPECT_EQ(host::SettingsFolderFor(u"/opt/board/bin"_qs, true), u"/opt/board/bin"_qs);
    // Each test program has a home folder of its own.
    const QString user = host::SettingsFolderFor(u"/usr/bin"_qs, false);
    EXPECT_EQ(user, QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                        .filePath(host::ExecutableName()));
    // XDG_CONFIG_HOME may point outside the home folder, so the prefix is required only when it is
    // unset.
    EXPECT_TRUE(user.startsWith(QDir::homePath()) || qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    // The folder exists once the call returns, so settings can be written there without creating
    // it first.
    EXPECT_TRUE(QFileInfo(user).isDir());
}

// An installed program keeps its settings in the user's folder even where it may write beside
// itself (as root may in /usr/bin); any other keeps them beside itself.
TEST(SettingsFolder, AnInstalledProgramKeepsThemInTheUsersFolderWhateverItsOwnFolderAllows) {
    // The user's folder does not depend on the program's, so this one value serves the installed
    // case below.
    const QString user = host::SettingsFolderFor(u"/usr/bin"_qs, false);
    const struct {
        const char* name;
        QString program;  // under the prefix
        QString made;     // under the prefix beside it, a folder or (ending in "!") a file
        bool installed;
    } cases[] = {
        {"installed", u"bin"_qs, u"lib/fareboard"_qs, true},
        {"no modules folder", u"bin"_qs, u"lib"_qs, false},
        {"modules folder is a file", u"bin"_qs, u"lib/fareboard!"_qs, false},
        {"not a bin folder", u"tools"_qs, u"lib/fareboard"_qs, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir prefix;
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath(c.program));
        // "lib/fareboard!" loses its mark and becomes a plain file lib/fareboard. Its parent is
        // made first, because opening a QFile creates no folders.
        if (c.made.endsWith(u'!')) {
            const QString file = root.filePath(c.made.chopped(1));
            ASSERT_TRUE(root.mkpath(QFileInfo(file).path()));
            QFile made(file);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(root.mkpath(c.made));
        }
        const QString program = root.filePath(c.program);
        // With the program's folder known to be writable, a result in the user's folder can come
        // only from the installed layout, not from a lack of permission.
        ASSERT_TRUE(QFileInfo(program).isWritable());
        EXPECT_EQ(host::IsInstalledLayout(program), c.installed);
        host::setExecutableFolder(program);
        EXPECT_EQ(host::SettingsFolder(), c.installed ? user : program);
        // The temporary prefix is deleted at the end of this round, so its path must not stay
        // behind as the executable's folder.
        host::setExecutableFolder({});
    }
}

TEST(InstallLayout, TheSamplesOfAnInstallLieUnderItsPrefix) {
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(u"bin"_qs));
    const QString bin = prefix.filePath(u"bin"_qs);
    // Until the samples folder exists the answer is an empty string, not a path that leads
    // nowhere.
    EXPECT_EQ(host::InstalledSamplesFolder(bin), QString());
    ASSERT_TRUE(QDir(prefix.path()).mkpath(u"share/fareboard/samples"_qs));
    EXPECT_EQ(host::InstalledSamplesFolder(bin), prefix.filePath(u"share/fareboard/samples"_qs));
}
