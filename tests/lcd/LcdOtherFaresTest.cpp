#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <utility>

#include "FakeClock.h"
#include "FakeModal.h"
#include "FakeWaits.h"
#include "FareBytes.h"
#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "lcd/LcdFares.h"
#include "lcd/LcdLayout.h"
#include "lcd/LcdPicture.h"

using lcd::PictureReport;
using lcd::Theme;

namespace {

const QDateTime Evening(QDate(2026, 12, 20), QTime(17, 42, 30));
constexpr int Stops = 40;

// A wide route of 40 stops: stop k has ticket k and fares in columns 1 .. k, the cash fare of
// column c 150 + 30 (k - c) yen; its IC file, when there is one, 3 yen less.
QByteArray routeFile(int lessBy) {
    FareBytes file;
    file.count(Stops);
    for (int k = 1; k <= Stops; ++k) {
        const QByteArray name = ShiftJis::encode(QStringLiteral("停留所%1").arg(k));
        file.int16(quint16(name.size())).raw(name).int16(quint16(k));
        for (int column = 1; column <= 150; ++column)
            file.int16(quint16(column <= k ? 150 + 30 * (k - column) - lessBy : 0));
    }
    return file.bytes();
}

// The bus of that route at its last stop, where all 40 tickets are in use.
class IcRoute {
  public:
    explicit IcRoute(bool withIc) {
        options.SoundRouteSet.clear();
        options.StepSound.File.clear();
        options.FareDataFolder = folder.path();
        options.AnnounceDataFolder = folder.path();
        write(QStringLiteral("3.hy3"), routeFile(0));
        if (withIc)
            write(QStringLiteral("3ic.hy3"), routeFile(3));
        drive.setRoute(QStringLiteral("3"), QStringLiteral("1"));
        drive.showStop(Stops);
    }
    const drive::BusState& state() const { return drive.state(); }
    bool refusedAFile() const { return !modal.messages.empty(); }

  private:
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    FakeModal modal;
    FakeWaits waits;
    FakeClock clock;
    QTemporaryDir folder;
    Options options = DefaultOptions();
    drive::TapePlayer tape{options};
    drive::BusDrive drive{options, tape};
};

PictureReport draw(const drive::BusState& state, const QSize& size, Theme theme, int page) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    return lcd::DrawLcd(painter, state, size, theme, page, Evening);
}

// The texts drawn inside `cell`, row by row from the top, each row from the left: a row's
// texts are centred on its height.
std::vector<QString> textsIn(const PictureReport& report, const QRectF& cell) {
    std::vector<const lcd::PlacedText*> inside;
    for (const lcd::PlacedText& placed : report.texts) {
        if (cell.contains(placed.box))
            inside.push_back(&placed);
    }
    std::sort(inside.begin(), inside.end(), [](const auto* one, const auto* other) {
        const auto place = [](const lcd::PlacedText* text) {
            return std::pair(qRound(text->box.center().y()), text->box.left());
        };
        return place(one) < place(other);
    });
    std::vector<QString> texts;
    for (const lcd::PlacedText* placed : inside)
        texts.push_back(placed->text);
    return texts;
}

QString number(const std::optional<int>& fare) {
    return fare ? QString::number(*fare) : QString();
}

struct IcCase {
    const char* name;
    QSize size;
    Theme theme;
};

void PrintTo(const IcCase& test, std::ostream* out) {
    *out << test.name;
}

class IcPicture : public testing::TestWithParam<IcCase> {};

}  // namespace

// Under each cash fare of tickets 1 .. 32 its IC fare, its child fare and the IC child fare,
// each on its own labelled row; tickets 33 .. 40 have no fare cell and show their cash fare
// alone, in cells of the same rows. Every ticket is on exactly one page and nothing is cut.
TEST_P(IcPicture, ShowsTheIcAndChildRowsUnderEveryCashFare) {
    const IcCase& test = GetParam();
    const IcRoute bus(true);
    ASSERT_FALSE(bus.refusedAFile());
    const drive::BusState& state = bus.state();
    ASSERT_EQ(state.fares.size(), size_t(Stops));
    ASSERT_TRUE(state.otherFares[1].ic.has_value());
    const lcd::LcdLayout layout = lcd::LayOut(QSizeF(test.size), 3);
    const int pages = lcd::PageCount(state, test.size);
    EXPECT_EQ(pages, lcd::PagesFor(Stops, layout.capacity()));
    ASSERT_GT(pages, 1);
    std::multiset<int> shown;
    for (int page = 0; page < pages; ++page) {
        const PictureReport report = draw(state, test.size, test.theme, page);
        EXPECT_EQ(report.pageCount, pages);
        for (const lcd::PlacedText& placed : report.texts) {
            EXPECT_TRUE(placed.room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(placed.box))
                << placed.text.toStdString();
        }
        for (size_t place = 0; place < report.tickets.size(); ++place) {
            const int ticket = report.tickets[place];
            shown.insert(ticket);
            const QString cash = QString::number(state.fares[size_t(ticket - 1)]);
            std::vector<QString> expected{QString::number(ticket), cash};
            if (ticket <= 32) {
                const drive::CellFares& other = state.otherFares[size_t(ticket)];
                ASSERT_TRUE(other.ic && other.child && other.icChild) << ticket;
                expected.insert(expected.end(), {QStringLiteral("IC"), number(other.ic),
                                                 QStringLiteral("小児"), number(other.child),
                                                 QStringLiteral("IC小児"), number(other.icChild)});
            }
            EXPECT_EQ(textsIn(report, layout.cell(int(place))), expected) << ticket;
        }
    }
    std::multiset<int> every;
    for (int ticket = 1; ticket <= Stops; ++ticket)
        every.insert(ticket);
    EXPECT_EQ(shown, every);
}

INSTANTIATE_TEST_SUITE_P(SizesAndThemes, IcPicture,
                         testing::Values(IcCase{"White800x480", {800, 480}, Theme::White},
                                         IcCase{"Black800x480", {800, 480}, Theme::Black},
                                         IcCase{"White1920x1080", {1920, 1080}, Theme::White},
                                         IcCase{"Black1920x1080", {1920, 1080}, Theme::Black}),
                         [](const testing::TestParamInfo<IcCase>& info) {
                             return std::string(info.param.name);
                         });

// Without an IC file only the child row joins the cash fare, and the cells grow by that row
// alone.
TEST(LcdOtherFares, ACashRouteShowsTheChildRowAlone) {
    const IcRoute bus(false);
    ASSERT_FALSE(bus.refusedAFile());
    const std::vector<lcd::TicketFare> tickets = lcd::TicketsInUse(bus.state());
    const lcd::OtherFareRows rows = lcd::OtherRowsOf(tickets);
    EXPECT_FALSE(rows.ic);
    EXPECT_TRUE(rows.child);
    EXPECT_FALSE(rows.icChild);
    const PictureReport report = draw(bus.state(), {1920, 1080}, Theme::White, 0);
    const lcd::LcdLayout layout = lcd::LayOut(QSizeF(1920, 1080), 1);
    EXPECT_EQ(
        textsIn(report, layout.cell(0)),
        (std::vector<QString>{QStringLiteral("1"), QString::number(bus.state().fares[0]),
                              QStringLiteral("小児"), number(bus.state().otherFares[1].child)}));
    for (const lcd::PlacedText& placed : report.texts)
        EXPECT_NE(placed.text, QStringLiteral("IC"));
    EXPECT_EQ(lcd::PageCount(bus.state(), {1920, 1080}), lcd::PagesFor(Stops, layout.capacity()));
}

// Other fares make the cells taller, never narrower, and take no room where there are none.
TEST(LcdOtherFares, RowsOfOtherFaresMakeTheCellsTaller) {
    for (const QSizeF size : {QSizeF(800, 480), QSizeF(1920, 1080), QSizeF(1080, 1920)}) {
        const lcd::LcdLayout cashOnly = lcd::LayOut(size);
        EXPECT_EQ(cashOnly.cashShare(), 1.0);
        const lcd::LcdLayout withRows = lcd::LayOut(size, 3);
        EXPECT_EQ(withRows.columns, cashOnly.columns);
        EXPECT_LT(withRows.rows, cashOnly.rows) << size.width();
        EXPECT_LT(withRows.cashShare(), 1.0);
        EXPECT_GT(withRows.cell(0).height() * withRows.cashShare(),
                  cashOnly.cell(0).height() * 0.75)
            << "the cash fare keeps most of its size";
    }
}
