// Every stop of the sample routes on both sample tickets: no text is cut by its box.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "fares/FareFileReader.h"
#include "tickets/TicketFields.h"
#include "tickets/TicketPluginReader.h"
#include "tickets/TicketTextLayout.h"

namespace {

const QString Samples = QStringLiteral(FAREBOARD_SAMPLES_DIR);

// Joins the stops of both routes into one list, in file order.
std::vector<FareRecord> sampleStops() {
    std::vector<FareRecord> stops;
    for (const char* route : {"1.hy3", "31.hy3"}) {
        fares::FareFileReader reader(Samples + u'/' + QLatin1String(route));
        for (FareRecord& record : reader.ReadRecords())
            stops.push_back(std::move(record));
    }
    return stops;
}

// A layout may drop the space at which it breaks a line. Comparing without spaces keeps that from
// counting as cut text, while any other lost character still does.
QString withoutSpaces(QString text) {
    text.remove(u' ');
    return text;
}

// Why `text` does not stand whole in the box of `element`, or nothing when it does.
std::optional<QString> cutOf(const TicketElement& element, const QString& text) {
    // Measures with the font the layout settled on, not with the element's own size, since the fit
    // depends on the font really used.
    const TicketTextLayout layout = LayOutTicketText(element, text);
    const QFontMetrics metrics(layout.font);
    if (withoutSpaces(layout.lines.join(QString())) != withoutSpaces(text))
        return QStringLiteral("set as \"%1\"").arg(layout.lines.join(u'|'));
    // The lines stacked at full line spacing must fit: three lines of 12 pixels need a box at
    // least 36 high.
    if (int(layout.lines.size()) * metrics.lineSpacing() > element.box.height())
        return QStringLiteral("%1 lines higher than the box").arg(layout.lines.size());
    for (const QString& line : layout.lines) {
        if (metrics.horizontalAdvance(line) > element.box.width())
            return QStringLiteral("\"%1\" %2 px wide in %3 px")
                .arg(line)
                .arg(metrics.horizontalAdvance(line))
                .arg(element.box.width());
    }
    return std::nullopt;
}

// The parameter is the file name of a sample ticket.
class SampleTicket : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(SampleTicket, ShowsEveryTextOfEverySampleStopWhole) {
    const TicketDescription ticket =
        TicketPluginReader::Load(Samples + QStringLiteral("/tickets/") + GetParam());
    const std::vector<FareRecord> stops = sampleStops();
    // Pins the number of stops, so a route file that reads short can't let the loops below pass
    // with less to check.
    ASSERT_EQ(stops.size(), 33u);
    QStringList companies = ticket.companies;
    // The empty name stands for a ticket without a company. It also keeps the loop running once
    // for a ticket that lists no companies.
    companies.prepend(QString());
    int texts = 0;
    for (const FareRecord& stop : stops) {
        for (const QString& company : companies) {
            // Both date layouts are tried because their separators differ in width and in where a
            // line may break.
            for (const char* date : {"12-31-2026", "2026/12/31"}) {
                // The stop's ticket number also serves as the index, and both fares are left out,
                // so fare fields would fill to nothing here.
                const TicketData data{stop.StopName,
                                      QLatin1String(date),
                                      QStringLiteral("23:59:59"),
                                      31,
                                      stop.TicketNumber,
                                      stop.TicketNumber,
                                      company,
                                      std::nullopt,
                                      std::nullopt};
                for (const TicketElement& element : ticket.elements) {
                    if (element.kind != TicketElementKind::Text)
                        continue;
                    const QString text = TicketFields::Fill(element.pattern, data);
                    const std::optional<QString> cut = cutOf(element, text);
                    // The streamed message is evaluated only when the check fails, and then `cut`
                    // holds a value, so reading through it is valid.
                    EXPECT_FALSE(cut) << text.toStdString() << ": " << cut->toStdString();
                    ++texts;
                }
            }
        }
    }
    // A ticket without text elements would otherwise pass with nothing checked.
    EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleTicket, ::testing::Values("city.4SP", "rural.4SP"), [](const auto& info) {
        // Keeps the part before the dot, "city" from "city.4SP", because a test name may not
        // contain a dot.
        return QString::fromLatin1(info.param).section(u'.', 0, 0).toStdString();
    });
