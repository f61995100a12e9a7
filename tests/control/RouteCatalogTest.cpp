/*
 * Checks how a fare folder becomes a list of routes, and how that list is filtered. The fixture
 * fills one temporary folder with fare files, an announcement file and a routes.csv, and the tests
 * pass it to RouteCatalog::Read both as the fare folder and as the folder for readings. Read
 * combines the three sources by route number, and problems stay local: a bad fare file marks its
 * own route as refused, a bad routes.csv only sets RouteListProblem. The last test reads the route
 * list format directly from bytes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FareBytes.h"
#include "NotRegularFiles.h"
#include "announce/AnnouncementFileWriter.h"
#include "control/RouteCatalog.h"
#include "fares/FareFileReader.h"
#include "fares/FareTableLoad.h"
#include "host/Failure.h"
#include "opendata/RouteList.h"

namespace {

// A fare folder as users and the open-data import leave it: routes of every kind, files a
// route set refuses, files it never opens, an announcement file and a routes.csv.
class RouteCatalogFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        write(u"3.hy3"_qs, route({u"本町一丁目"_qs, u"市役所前"_qs, u"中央公園"_qs, u"東町"_qs}));
        write(u"12.hy3"_qs, FareBytes::route(6));
        // Cut after 40 bytes, the file ends before the three stops it announces.
        write(u"7.hy3"_qs, FareBytes().count(0).bytes());
        write(u"8.hy3"_qs, FareBytes::route(3).left(40));
        // One byte larger than any route the table holds can be.
        write(u"9.hy3"_qs, FareBytes::route(2));
        // Only the length changes, so the start is still a valid route of two stops and the size
        // alone causes the refusal.
        resize(u"9.hy3"_qs, fares::LargestFareFileSize + 1);
        write(u"11.hy3"_qs, FareBytes::route(1));
        // One stop more than the 301 a route may have.
        write(u"13.hy3"_qs, FareBytes::route(302));
        write(u"14.hy3"_qs, FareBytes().count(-2).bytes());
        // From here to the folder 5.hy3, nothing may be listed. 012.hy3 has four stops and 12.hy3
        // six, so a mix-up of the two would show in route 12's StopCount.
        write(u"012.hy3"_qs, FareBytes::route(4));
        write(u"abc.hy3"_qs, FareBytes::route(4));
        write(u"3.csv"_qs, "not a fare file");
        ASSERT_TRUE(QDir(folder.path()).mkdir(u"5.hy3"_qs));
        // The greeting names no stop and must give no reading; the other three lines each give
        // one.
        write(u"3tp.csv"_qs,
              announce::EncodeAnnouncementFile({{u"ご乗車ありがとうございます。"_qs, 0, 2},
                                                {u"次は、しやくしょまえです。"_qs, 1, 1},
                                                {u"次は、ちゅうおうこうえんです。"_qs, 1, 1},
                                                {u"終点、ひがしまちです。"_qs, 1, 1}}));
        // Three rows, three cases: a quoted headsign with a comma inside, an empty long name, and
        // a route that is no number, which is skipped without being reported as a problem.
        write(u"routes.csv"_qs,
              "route,route_id,short_name,long_name,first_stop,last_stop,headsign,stops\n"
              "12,R12,12,駅前線,停留所1,停留所6,\"病院前, 北口\",6\n"
              "3,R3,3,,本町一丁目,東町,東町,4\n"
              "x,bad,row,,,,,\n");
    }

    // Builds a fare file with the given stop names in order, numbering the records from 1 and
    // giving each a single fare of 100.
    static QByteArray route(const QStringList& names) {
        FareBytes file;
        file.count(static_cast<qint16>(names.size()));
        for (qsizetype k = 0; k < names.size(); ++k)
            file.record(names[k], static_cast<qint16>(k + 1), {100});
        return file.bytes();
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void resize(const QString& name, qint64 size) {
        ASSERT_TRUE(QFile::resize(folder.filePath(name), size));
    }
    // The result refers into the catalog, which must outlive it. An unknown number fails the test
    // but still returns the first route, because a function with a return value cannot use ASSERT;
    // the catalog must therefore hold at least one route.
    const RouteCatalog::Route& find(const RouteCatalog::Catalog& catalog, int number) {
        for (const RouteCatalog::Route& route : catalog.Routes) {
            if (route.Number == number)
                return route;
        }
        ADD_FAILURE() << "no route " << number;
        return catalog.Routes.front();
    }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(RouteCatalogFolder, ListsEveryRouteTheKeypadCanSetInNumberOrder) {
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
    std::vector<int> numbers;
    for (const RouteCatalog::Route& route : catalog.Routes)
        numbers.push_back(route.Number);
    // Sorted as numbers; sorted as text, 11 would come before 3.
    EXPECT_EQ(numbers, (std::vector<int>{3, 7, 8, 9, 11, 12, 13, 14}));
    EXPECT_TRUE(catalog.RouteListProblem.isEmpty());

    const RouteCatalog::Route& three = find(catalog, 3);
    EXPECT_FALSE(three.Refused);
    EXPECT_EQ(three.StopCount, 4);
    EXPECT_EQ(three.FirstStop, u"本町一丁目"_qs);
    EXPECT_EQ(three.LastStop, u"東町"_qs);
    EXPECT_EQ(three.RouteName, u"3"_qs);  // no long name: the short one
    EXPECT_EQ(three.Headsign, u"東町"_qs);
    // The words around the name are dropped: "次は、しやくしょまえです。" becomes "しやくしょまえ", and "終点、" goes the
    // same way.
    EXPECT_EQ(three.Readings,
              (QStringList{u"しやくしょまえ"_qs, u"ちゅうおうこうえん"_qs, u"ひがしまち"_qs}));

    const RouteCatalog::Route& twelve = find(catalog, 12);
    EXPECT_EQ(twelve.StopCount, 6);
    EXPECT_EQ(twelve.FirstStop, u"停留所1"_qs);
    EXPECT_EQ(twelve.RouteName, u"駅前線"_qs);
    EXPECT_EQ(twelve.Headsign, u"病院前, 北口"_qs);
    // The folder holds no 12tp.csv, and that is no error.
    EXPECT_TRUE(twelve.Readings.isEmpty());
}

TEST_F(RouteCatalogFolder, RefusedFilesAreListedWithTheirReason) {
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
    struct Case {
        int number;
        QString reason;
    };
    const Case cases[] = {
        {7, u"データの数が0(未登録)です"_qs},
        {8, fares::TruncatedFareDataDescription()},
        {9,
         QStringLiteral("ファイルが大きすぎます (%1 バイト)").arg(fares::LargestFareFileSize + 1)},
        {11, u"停留所が1つだけで、区間を設定できません"_qs},
        {13, u"停留所が301を超えています (302)"_qs},
        {14, u"データの数が負の値です (-2)"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const RouteCatalog::Route& route = find(catalog, c.number);
        EXPECT_TRUE(route.Refused);
        EXPECT_EQ(route.Reason, c.reason);
        // An empty expected text would match a route that gives no reason at all, so the
        // description shared with the reader is checked too.
        EXPECT_FALSE(c.reason.isEmpty());
        // A refused route keeps nothing of its file, not even route 9, whose first two stops could
        // be read.
        EXPECT_EQ(route.StopCount, 0);
        EXPECT_TRUE(route.StopNames.isEmpty());
    }
}

// The list takes what the route set takes: a file as large as a route can be is listed.
TEST_F(RouteCatalogFolder, AFileAsLargeAsARouteCanBeIsListed) {
    write(u"10.hy3"_qs, FareBytes::route(2));
    // Exactly at the limit; 9.hy3 is one byte longer and refused. The added bytes must not turn
    // into stops, so two names remain.
    resize(u"10.hy3"_qs, fares::LargestFareFileSize);
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
    const RouteCatalog::Route& ten = find(catalog, 10);
    EXPECT_FALSE(ten.Refused) << ten.Reason.toStdString();
    EXPECT_EQ(ten.StopNames, (QStringList{u"停留所1"_qs, u"停留所2"_qs}));
}

TEST_F(RouteCatalogFolder, ABrokenRouteListLeavesTheFareFilesListed) {
    // The quote is never closed, which spoils the whole list: route 12 gets no name although its
    // row had begun.
    write(u"routes.csv"_qs, "route,long_name\n12,\"open");
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), QString());
    EXPECT_FALSE(catalog.RouteListProblem.isEmpty());
    EXPECT_EQ(catalog.Routes.size(), 8u);
    EXPECT_TRUE(find(catalog, 12).RouteName.isEmpty());
}

// A routes.csv that is not a regular file is refused without waiting for a writer or reading
// without end, and one past the limit is refused by its size; the fare files stay listed.
TEST_F(RouteCatalogFolder, ARouteListThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    struct Case {
        const char* name;
        std::optional<NotRegularFile> kind;  // none: a regular file one byte past the limit
        QString problem;
    };
    const Case cases[] = {
        {"link to /dev/zero", NotRegularFile::LinkToZeroDevice, u"通常のファイルではありません"_qs},
        {"FIFO", NotRegularFile::Fifo, u"通常のファイルではありません"_qs},
        {"link to a FIFO", NotRegularFile::LinkToFifo, u"通常のファイルではありません"_qs},
        {"folder", NotRegularFile::Folder, u"フォルダです"_qs},
        {"past the limit", std::nullopt, u"系統の一覧が大きすぎます。"_qs},
    };
    const QString routes = folder.filePath(u"routes.csv"_qs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry left by the case before may be a file, a link, a FIFO or a folder.
        // QFile::remove takes the first three, a link without touching its target, and rmdir takes
        // the folder.
        ASSERT_TRUE(QFile::remove(routes) || QDir().rmdir(routes));
        // Often there is no such file, so the result is not checked.
        QFile::remove(routes + u".fifo"_qs);
        if (c.kind) {
            ASSERT_TRUE(MakeNotRegularFile(*c.kind, routes));
        } else {
            // The row itself is valid and would give route 12 a headsign; the headsign being empty
            // below shows that the oversized file was not used.
            write(u"routes.csv"_qs, "route,headsign\n12,駅前\n");
            resize(u"routes.csv"_qs, opendata::RouteListSizeLimit + 1);
        }
        // Must exist before Read starts, as it watches for a read that waits on the FIFO.
        const FifoRelease release(routes);
        const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
        EXPECT_FALSE(release.Released()) << "the read waited for a writer";
        EXPECT_EQ(catalog.RouteListProblem, c.problem);
        EXPECT_EQ(catalog.Routes.size(), 8u);
        EXPECT_EQ(find(catalog, 12).StopCount, 6);
        EXPECT_TRUE(find(catalog, 12).Headsign.isEmpty());
    }
}

TEST_F(RouteCatalogFolder, ACanceledReadEndsBetweenFiles) {
    int asked = 0;
    // The callback answers false twice and true from the third call on. Route 3 is read by then;
    // route 12 is still listed, by its file name, with a StopCount of 0.
    const RouteCatalog::Catalog catalog =
        RouteCatalog::Read(folder.path(), folder.path(), [&] { return ++asked > 2; });
    EXPECT_EQ(catalog.Routes.front().StopCount, 4);
    EXPECT_EQ(find(catalog, 12).StopCount, 0);
}

TEST_F(RouteCatalogFolder, TheFilterFindsNumbersNamesAndReadings) {
    const RouteCatalog::Catalog catalog = RouteCatalog::Read(folder.path(), folder.path());
    struct Case {
        const char* name;
        QString filter;
        std::vector<int> routes;
    };
    // Numbers match from their start, names anywhere: "5" starts no route number here but is found
    // in 停留所5 of route 12. "停留所" finds only route 12, since refused routes have no stop names to
    // search. Full-width digits and both widths of katakana match their plain forms.
    const Case cases[] = {
        {"empty", u""_qs, {3, 7, 8, 9, 11, 12, 13, 14}},
        {"number start", u"1"_qs, {11, 12, 13, 14}},
        {"full-width number", u"１２"_qs, {12}},
        {"digit of a stop name", u"5"_qs, {12}},
        {"stop name", u"市役所"_qs, {3}},
        {"stop name of many", u"停留所"_qs, {12}},
        {"reading", u"ちゅうおう"_qs, {3}},
        {"reading in katakana", u"ヒガシマチ"_qs, {3}},
        {"reading in half-width katakana", u"ﾋｶﾞｼ"_qs, {3}},
        {"route name", u"駅前"_qs, {12}},
        {"headsign", u"北口"_qs, {12}},
        {"spaces around", u"  東町 "_qs, {3}},
        {"nothing", u"空港"_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> passed;
        for (const RouteCatalog::Route& route : catalog.Routes) {
            if (RouteCatalog::Matches(route, c.filter))
                passed.push_back(route.Number);
        }
        EXPECT_EQ(passed, c.routes);
    }
}

TEST(RouteListReading, ReadsWhatTheImportWritesByColumnName) {
    // The columns are in another order than in the fixture and follow a byte order mark. Route 10
    // appears twice and its first row wins; 100000 has six digits, one more than the keypad
    // accepts, and is left out. One entry remains.
    const auto entries = opendata::ReadRouteList(
        "\xEF\xBB\xBFheadsign,route,long_name\n病院前,10,駅前線\n北口,10,二番目\n南口,100000,"
        "遠い\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at(10).Headsign, u"病院前"_qs);
    EXPECT_EQ(entries.at(10).LongName, u"駅前線"_qs);
    // Without a route column no row can be assigned to a route, so the list is rejected instead of
    // returned empty.
    EXPECT_THROW(opendata::ReadRouteList("long_name,headsign\n駅前線,病院前\n"), Failure);
    EXPECT_THROW(opendata::ReadRouteList(""), Failure);
    EXPECT_THROW(opendata::ReadRouteList(QByteArray(opendata::RouteListSizeLimit + 1, 'a')),
                 Failure);
}
