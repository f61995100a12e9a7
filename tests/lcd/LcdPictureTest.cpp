#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

#include "LcdStates.h"
#include "lcd/LcdLayout.h"
#include "lcd/LcdPicture.h"

using lcd::PictureReport;
using lcd::Theme;

namespace {

const QDateTime Evening(QDate(2026, 12, 20), QTime(17, 42, 30));

PictureReport draw(const drive::BusState& state, const QSize& size, Theme theme = Theme::White,
                   int page = 0) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    return lcd::DrawLcd(painter, state, size, theme, page, Evening);
}

const lcd::PlacedText* textOf(const PictureReport& report, const QString& text) {
    for (const lcd::PlacedText& placed : report.texts) {
        if (placed.text == text)
            return &placed;
    }
    return nullptr;
}

// Every text lies inside its room: none is cut.
void expectNothingCut(const PictureReport& report) {
    for (const lcd::PlacedText& placed : report.texts) {
        EXPECT_TRUE(placed.room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(placed.box))
            << placed.text.toStdString();
    }
}

struct PictureCase {
    const char* name;
    QSize size;
    Theme theme;
};

void PrintTo(const PictureCase& test, std::ostream* out) {
    *out << test.name;
}

class Picture : public testing::TestWithParam<PictureCase> {};

}  // namespace

// Every ticket in use is on exactly one page, every text fits its room, and the longest sample
// stop, its reading and its English are all there, the name in large type.
TEST_P(Picture, ShowsEveryTicketOnOnePageAndCutsNoText) {
    const PictureCase& size = GetParam();
    const drive::BusState state = LcdStates::withTickets(40);
    const int pages = lcd::PageCount(state, size.size);
    ASSERT_GT(pages, 1);
    std::multiset<int> shown;
    for (int page = 0; page < pages; ++page) {
        const PictureReport report = draw(state, size.size, size.theme, page);
        EXPECT_EQ(report.page, page);
        EXPECT_EQ(report.pageCount, pages);
        shown.insert(report.tickets.begin(), report.tickets.end());
        expectNothingCut(report);
        EXPECT_NE(textOf(report, QStringLiteral("%1/%2").arg(page + 1).arg(pages)), nullptr);
        const lcd::PlacedText* name = textOf(report, LcdStates::LongestSampleStop);
        ASSERT_NE(name, nullptr);
        // Whole, and in the largest type of the stop pane.
        EXPECT_GT(name->box.height(), size.size.height() * 0.08);
        EXPECT_GT(name->box.height(),
                  textOf(report, QStringLiteral("桜ヶ丘団地入口"))->box.height());
        EXPECT_NE(textOf(report, QStringLiteral("わかばだいにゅーたうんちゅうおう")), nullptr);
        EXPECT_NE(textOf(report, QStringLiteral("Wakabadai New Town Chuo")), nullptr);
        EXPECT_NE(textOf(report, QStringLiteral("17:42")), nullptr);
        EXPECT_NE(textOf(report, QStringLiteral("深夜")), nullptr);
        EXPECT_NE(textOf(report, QStringLiteral("とまります")), nullptr);
        EXPECT_NE(textOf(report, QStringLiteral("12345系統")), nullptr);
    }
    std::multiset<int> every;
    for (int ticket = 1; ticket <= 40; ++ticket)
        every.insert(ticket);
    EXPECT_EQ(shown, every);
}

INSTANTIATE_TEST_SUITE_P(SizesAndThemes, Picture,
                         testing::Values(PictureCase{"White800x480", {800, 480}, Theme::White},
                                         PictureCase{"Black800x480", {800, 480}, Theme::Black},
                                         PictureCase{"White1280x800", {1280, 800}, Theme::White},
                                         PictureCase{"Black1280x800", {1280, 800}, Theme::Black},
                                         PictureCase{"White1920x1080", {1920, 1080}, Theme::White},
                                         PictureCase{"Black1920x1080", {1920, 1080}, Theme::Black}),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

// A name far longer than the longest sample is drawn smaller, whole.
TEST(LcdPicture, ShrinksALongNameInsteadOfCuttingIt) {
    const QString longName = QStringLiteral("県立中央病院北口前駅東口バスターミナル第二乗り場");
    const PictureReport report = draw(LcdStates::withTickets(5, longName), {800, 480});
    const lcd::PlacedText* name = textOf(report, longName);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->box.height(), name->room.height() * 0.9);
    expectNothingCut(report);
}

// A wide file's 120 tickets take 8 pages of 16 at 1920 x 1080; the last holds 113 .. 120.
TEST(LcdPicture, PutsOneHundredTwentyTicketsOnEightPages) {
    const drive::BusState state = LcdStates::withTickets(120);
    EXPECT_EQ(lcd::PageCount(state, {1920, 1080}), 8);
    const PictureReport last = draw(state, {1920, 1080}, Theme::White, 7);
    EXPECT_EQ(last.tickets, (std::vector<int>{113, 114, 115, 116, 117, 118, 119, 120}));
    EXPECT_NE(textOf(last, QStringLiteral("8/8")), nullptr);
    EXPECT_NE(textOf(last, QStringLiteral("2200")), nullptr);
}

// Fares of 0 are tickets not issued yet; -1 is shown as a dash; one page has no page mark.
TEST(LcdPicture, ShowsTheTicketsInUseOnly) {
    drive::BusState state = LcdStates::withTickets(6);
    state.fares[4] = 0;
    const PictureReport report = draw(state, {1280, 800});
    EXPECT_EQ(report.tickets, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(report.pageCount, 1);
    EXPECT_EQ(textOf(report, QStringLiteral("1/1")), nullptr);
    EXPECT_NE(textOf(report, QStringLiteral("－")), nullptr);
}

// Taller than wide, the stop pane stands above the fare pane, and the grid is as wide as the
// picture.
TEST(LcdPicture, StacksThePanesInPortrait) {
    const drive::BusState state = LcdStates::withTickets(40);
    const PictureReport report = draw(state, {1080, 1920});
    EXPECT_TRUE(report.portrait);
    expectNothingCut(report);
    const lcd::PlacedText* name = textOf(report, LcdStates::LongestSampleStop);
    const lcd::PlacedText* firstTicket = textOf(report, QStringLiteral("1"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(firstTicket, nullptr);
    EXPECT_LT(name->box.bottom(), firstTicket->box.top());
    const lcd::LcdLayout layout = lcd::LayOut(QSizeF(1080, 1920));
    EXPECT_GT(layout.columns, lcd::LayOut(QSizeF(1920, 1080)).columns);
    EXPECT_FALSE(draw(state, {1920, 1080}).portrait);
}

// "表示消去" leaves the screen blank; the route set's waiting screen says what it waits for.
TEST(LcdPicture, IsBlankWhenClearedAndWaitsForTheRouteSet) {
    drive::BusState cleared = LcdStates::withTickets(10);
    cleared.cleared = true;
    QImage picture(800, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    EXPECT_TRUE(
        lcd::DrawLcd(painter, cleared, picture.size(), Theme::Black, 0, Evening).texts.empty());
    painter.end();
    EXPECT_EQ(picture.pixel(400, 240), picture.pixel(10, 10));
    EXPECT_EQ(QColor(picture.pixel(400, 240)), lcd::ColorsOf(Theme::Black).background);

    const PictureReport waiting = draw(drive::BusState{}, {800, 480});
    EXPECT_NE(textOf(waiting, QStringLiteral("系統設定を待っています")), nullptr);
    EXPECT_TRUE(waiting.tickets.empty());
}

// Without English on the tape there is no line under the name; nor a stop request's lamp.
TEST(LcdPicture, DrawsNoEnglishNorLampsWhereTheStateHasNone) {
    drive::BusState state = LcdStates::withTickets(3);
    state.tape = {};
    state.stopRequested = false;
    state.nightFare = false;
    const PictureReport report = draw(state, {800, 480});
    EXPECT_EQ(report.lineCount, 0);
    EXPECT_EQ(textOf(report, QStringLiteral("Wakabadai New Town Chuo")), nullptr);
    EXPECT_EQ(textOf(report, QStringLiteral("とまります")), nullptr);
    EXPECT_EQ(textOf(report, QStringLiteral("深夜")), nullptr);
}
