#include "InputLimits.h"

#include <QBuffer>
#include <QImage>

#include "announce/AnnouncementFileReader.h"
#include "announce/ReadingDictionary.h"
#include "board/UserPanelPicture.h"
#include "fares/FareFileWriter.h"
#include "fares/FareTableLoad.h"
#include "faretool/FareTool.h"
#include "host/ShiftJis.h"
#include "opendata/CalendarFile.h"
#include "opendata/RouteList.h"
#include "opendata/TimesFile.h"
#include "options/IniFileCodec.h"
#include "options/Options.h"
#include "passenger/RequestRule.h"
#include "tickets/TicketPluginReader.h"

namespace FuzzInputs {
namespace {

// A text with a 16-bit length: a fare file's stop name, a settings-file text.
constexpr qint64 LongestFileText = 0xFFFF;

// `bytes`, then `filler` over and over, cut to `size`.
QByteArray filled(QByteArray bytes, const QByteArray& filler, qint64 size) {
    if (bytes.size() < size)
        bytes += filler.repeated(int((size - bytes.size()) / filler.size()) + 1);
    bytes.truncate(qsizetype(size));
    return bytes;
}

QByteArray shiftJis(const char16_t* text) {
    return ShiftJis::encode(QString::fromUtf16(text));
}

// A route of two stops, then zeros: the checker's trailing bytes.
QByteArray fareFile(qint64 size) {
    FareRecord first{QStringLiteral("駅前"), 1, {}};
    first.Columns[0] = 170;
    FareRecord second{QStringLiteral("病院前"), 2, {}};
    second.Columns[0] = 170;
    return filled(fares::EncodeFareFile({first, second}), QByteArray(1, '\0'), size);
}

// Two stops, then comment lines.
QByteArray fareCsv(qint64 size) {
    return filled(QStringLiteral("駅前,1,170\n病院前,2,170\n").toUtf8(),
                  "#" + QByteArray(78, 'x') + "\n", size);
}

// Quoted and plain fields, then empty lines, which make no rows.
QByteArray csvText(qint64 size) {
    return filled("a,b\r\n\"c,\"\"d\"\"\",e\n", "\n", size);
}

QByteArray shiftJisText(qint64 size) {
    return filled({}, shiftJis(u"駅前停留所ｴｷﾏｴ A1 "), size);
}

// A folder as long as a settings-file text, then an entered route as long.
QByteArray routeText(qint64 size) {
    return filled(QByteArray(LongestFileText, 'f') + "\n", "0012", size);
}

// Mode 0, then a name of two-byte characters.
QByteArray stopNameLayout(qint64 size) {
    return filled(QByteArray(2, '\0'), shiftJis(u"駅"), size);
}

// Entries, then empty lines.
QByteArray announcementFile(qint64 size) {
    const QByteArray entry = shiftJis(u"次は、駅前です。,1,1\r\n");
    return filled(entry.repeated(int(size / entry.size() / 2)), "\n", size);
}

// A reading, then comment lines.
QByteArray readingsFile(qint64 size) {
    return filled(QStringLiteral("駅前,えきまえ\n").toUtf8(), "# " + QByteArray(77, 'x') + "\n",
                  size);
}

// A feed of one route of two stops as text files joined by NUL bytes, its stops.txt grown with
// stops no trip calls at, then empty lines.
QByteArray openDataFeed(qint64 size) {
    const QByteArray routes =
        QStringLiteral("route_id,route_short_name,route_long_name,route_type\nR1,1,駅前線,3\n")
            .toUtf8();
    const QByteArray trips = "route_id,service_id,trip_id\nR1,WD,T1\n";
    const QByteArray stopTimes =
        "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
        "T1,08:00:00,08:00:00,S1,1\nT1,08:05:00,08:05:00,S2,2\n";
    const qint64 stopsSize = size - routes.size() - trips.size() - stopTimes.size() - 3;
    QByteArray stops =
        QStringLiteral(
            "stop_id,stop_name,stop_lat,stop_lon\nS1,駅前,35.0,139.0\nS2,病院前,35.1,"
            "139.1\n")
            .toUtf8();
    for (int k = 0;; ++k) {
        const QByteArray row = "X" + QByteArray::number(k) + ",x,35.2,139.2\n";
        if (stops.size() + row.size() > stopsSize)
            break;
        stops += row;
    }
    return routes + '\0' + filled(stops, "\n", stopsSize) + '\0' + trips + '\0' + stopTimes;
}

// The Fares v2 files of a route of one network and two areas, its leg rules grown with rules
// of areas no stop is in, then empty lines: the files FareLegRulesFuzz.cpp reads, NUL-ended.
QByteArray fareLegRules(qint64 size) {
    const QByteArray head =
        "route_id,route_short_name,network_id\nR1,1,city\n" + QByteArray(1, '\0');
    const QByteArray tail =
        QByteArray(1, '\0') + "fare_product_id,amount,fare_media_id\nP,180,\nP,178,ic\n" +
        QByteArray(1, '\0') + "fare_media_id,fare_media_type\nic,2\n" + QByteArray(1, '\0') +
        QByteArray(1, '\0') + "area_id,stop_id\nA,S1\nB,S3\nB,ST\n";
    QByteArray rules = "network_id,from_area_id,to_area_id,fare_product_id\ncity,A,B,P\n";
    const qint64 rulesSize = size - head.size() - tail.size();
    for (int k = 0;; ++k) {
        const QByteArray row = "city,X" + QByteArray::number(k) + ",B,P\n";
        if (rules.size() + row.size() > rulesSize)
            break;
        rules += row;
    }
    return head + filled(rules, "\n", rulesSize) + tail;
}

// A plug-in of no elements, then spaces.
QByteArray ticketPlugin(qint64 size) {
    return filled("{\"width\": 220, \"height\": 93, \"elements\": []}", " ", size);
}

// The settings of a first start, then bytes past the format's end.
QByteArray iniFile(qint64 size) {
    options::IniImage image;
    image.options = DefaultOptions();
    return filled(options::EncodeIniImage(image), "\xFF", size);
}

// A picture the size of the board, then zeros.
QByteArray panelPicture(qint64 size) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(596, 244, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.save(&buffer, "PNG");
    return filled(png, QByteArray(1, '\0'), size);
}

// A request for the state with a long query, on the network with its token.
QByteArray passengerRequest(qint64 size) {
    const QByteArray rest = "\n127.0.0.1:7140\n\n\ntoken";
    return "GET\n" +
           filled("/state?token=00112233445566778899aabbccddeeff&x=", "a", size - 4 - rest.size()) +
           rest;
}

// A trip of three stops, then empty lines.
QByteArray timesFile(qint64 size) {
    return filled(QStringLiteral("trip_id,service_id,trip_headsign,駅前,中町,車庫\n"
                                 "T1,WD,車庫行,24:50:00,,25:20:00\n")
                      .toUtf8(),
                  "\n", size);
}

// Two service days, then empty lines.
QByteArray calendarFile(qint64 size) {
    return filled("date,service_id\n2027-01-04,WD\n2027-01-09,SA\n", "\n", size);
}

// A route, then empty lines.
QByteArray routeList(qint64 size) {
    return filled(QStringLiteral("route,headsign\n12,駅前\n").toUtf8(), "\n", size);
}

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"fare_file", fares::LargestFareFileSize + 1,
         "one byte past the largest fare file whose records fit the table", fareFile},
        {"fare_csv", FareTool::InputSizeLimit + 1,
         "one byte past faretool's input limit; faretool alone reads fare CSV", fareCsv},
        {"csv_reader", FareTool::InputSizeLimit,
         "the largest text read as a whole table: faretool's announcement CSV", csvText},
        {"shift_jis", announce::AnnouncementFileSizeLimit,
         "the largest text decoded: a field of an announcement file", shiftJisText},
        {"route_text", 2 * LongestFileText + 1,
         "a folder and an entered route, each as long as a settings-file text", routeText},
        {"stop_name_layout", 2 + LongestFileText,
         "the mode and the longest stop name a fare file holds", stopNameLayout},
        {"announcement_file", announce::AnnouncementFileSizeLimit + 1,
         "one byte past the announcement file limit", announcementFile},
        {"readings_file", ReadingDictionary::FileSizeLimit,
         "the largest readings.csv; a larger one is refused before it is parsed", readingsFile},
        {"open_data_feed", FeedFileBytes + 1, "one byte past the target's limit of a feed file",
         openDataFeed},
        {"fare_leg_rules", FeedFileBytes, "the feed file size of open_data_feed, for all the files",
         fareLegRules},
        {"ticket_plugin", TicketPluginReader::MaxFileBytes + 1,
         "one byte past the plug-in file limit", ticketPlugin},
        {"ini_file", options::LongestFileSize,
         "the longest settings file; the file is read no further", iniFile},
        {"panel_picture", UserPanelPicture::MaxFileBytes + 1,
         "one byte past the panel picture file limit", panelPicture},
        {"passenger_request", passenger::RequestBytesLimit,
         "the most of a request the server holds", passengerRequest},
        {"route_list", opendata::RouteListSizeLimit + 1, "one byte past the routes.csv limit",
         routeList},
        {"times_file", opendata::TimesFileSizeLimit + 1, "one byte past the times file limit",
         timesFile},
        {"calendar_file", opendata::CalendarFileSizeLimit + 1,
         "one byte past the calendar.csv limit", calendarFile},
    };
    return targets;
}

const Target* Find(const QString& name) {
    for (const Target& target : Targets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

QByteArray NearLimitInput(const Target& target) {
    return target.nearLimit(target.maxLength - 1);
}

QStringList FuzzerFlags(const Target& target) {
    QStringList flags{QStringLiteral("-max_len=%1").arg(target.maxLength)};
    if (target.maxLength > FuzzerDefaultMaxLength)
        flags << QStringLiteral("-len_control=0");
    return flags;
}

}  // namespace FuzzInputs
