/*
 * Checks where a message box goes. With no handler, showMessage logs it as a warning and returns
 * what Escape would answer; LoggedWarnings catches that text through Qt's message handler. A
 * FakeModal takes the boxes while it lives, and the handler set by DefaultHandler takes over when
 * it goes. These settings are process-wide, so the guards undo them on destruction and the nesting
 * of the scopes matters.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

#include "FakeModal.h"
#include "host/Modal.h"

namespace {

// Every warning written to the log while it lives.
class LoggedWarnings {
  public:
    LoggedWarnings() : m_previous(qInstallMessageHandler(record)) { s_texts.clear(); }
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    const QStringList& texts() const { return s_texts; }

  private:
    // Nothing is passed on to the previous handler: warnings are kept, other messages are dropped.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            s_texts << text;
    }

    QtMessageHandler m_previous;
    // Static because Qt calls the handler through a plain function pointer, with no object. Two
    // instances alive at once would share the list, and the newer would empty it.
    static inline QStringList s_texts;
};

struct EscapeCase {
    const char* name;
    host::MessageButtons buttons;
    host::MessageAnswer answer;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EscapeCase& row, std::ostream* out) {
    *out << row.name;
}

class UnhandledBox : public testing::TestWithParam<EscapeCase> {};

// Makes `handler` the default one while it lives.
class DefaultHandler {
  public:
    explicit DefaultHandler(host::ModalHandler& handler) { host::setDefaultModalHandler(&handler); }
    ~DefaultHandler() { host::setDefaultModalHandler(nullptr); }
    DefaultHandler(const DefaultHandler&) = delete;
    DefaultHandler& operator=(const DefaultHandler&) = delete;
};

}  // namespace

TEST_P(UnhandledBox, IsLoggedAndAnsweredAsEscapeWould) {
    const LoggedWarnings warnings;
    EXPECT_EQ(host::showMessage(QStringLiteral("ファイルが見つかりません。"),
                                QStringLiteral("運賃データ"), host::MessageIcon::Error,
                                GetParam().buttons, QStringLiteral("ファイル: 1.hy3")),
              GetParam().answer);
    EXPECT_EQ(host::escapeAnswer(GetParam().buttons), GetParam().answer);
    ASSERT_EQ(warnings.texts().size(), 1);
    for (const QString& part :
         {QStringLiteral("運賃データ"), QStringLiteral("ファイルが見つかりません。"),
          QStringLiteral("ファイル: 1.hy3")})
        EXPECT_TRUE(warnings.texts().front().contains(part)) << part.toStdString();
    EXPECT_FALSE(host::modalShown());
}

// A box with Ok alone has no refusing button, so Escape gives Ok; the other two give Cancel and
// No.
INSTANTIATE_TEST_SUITE_P(
    Buttons, UnhandledBox,
    testing::Values(EscapeCase{"Ok", host::MessageButtons::Ok, host::MessageAnswer::Ok},
                    EscapeCase{"OkCancel", host::MessageButtons::OkCancel,
                               host::MessageAnswer::Cancel},
                    EscapeCase{"YesNo", host::MessageButtons::YesNo, host::MessageAnswer::No}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModalHandler, NullRestoresTheDefaultHandlerOnceOneIsInstalled) {
    // Declared outside the block so that its messages can still be counted after it has stopped
    // being the default.
    FakeModal standing;
    {
        const DefaultHandler installed(standing);
        {
            FakeModal test;
            EXPECT_EQ(&host::modalHandler(), &test);
            host::showMessage(QStringLiteral("試験の箱"));
            EXPECT_EQ(test.messages.size(), 1u);
        }
        // The test's handler has gone with its nullptr: the default one is back.
        EXPECT_EQ(&host::modalHandler(), &standing);
        host::showMessage(QStringLiteral("既定の箱"));
        ASSERT_EQ(standing.messages.size(), 1u);
        EXPECT_EQ(standing.messages.front().text, QStringLiteral("既定の箱"));
        EXPECT_EQ(standing.messages.front().title, host::ApplicationTitle);
    }
    // With the default one removed, boxes go to the log again.
    const LoggedWarnings warnings;
    EXPECT_EQ(host::showMessage(QStringLiteral("箱"), {}, host::MessageIcon::Question,
                                host::MessageButtons::YesNo),
              host::MessageAnswer::No);
    // One warning, and still only the one earlier box in `standing`: the removed default was not
    // called.
    EXPECT_EQ(warnings.texts().size(), 1);
    EXPECT_EQ(standing.messages.size(), 1u);
}
