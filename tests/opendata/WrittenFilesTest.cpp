/*
 * Holds the importer's output fixed to the byte. Each case writes its feed to a folder, runs the
 * tool on it, and compares the names and SHA-256 digests of the files written with a stored text.
 * A changed byte, a file too many or one too few fails the case. The digests show which file
 * differs but not where, so after an intended change the new files have to be checked by
 * themselves before their digests are stored here.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>

#include "FareToolRun.h"
#include "TestFeed.h"

namespace {

using opendata::FeedFiles;

// Poles of a station with a reading for the station only, and trips whose headsign is their
// last stop's stop_headsign.
FeedFiles polesAndStopHeadsigns() {
    FeedFiles files = TestFeed::PolesOfAStation("F100,R,,,\nF150,R,A,D,\n");
    files[u"translations.txt"_qs] += "stops,stop_name,en,Kawasaki West,ST\n";
    // Both trips leave trip_headsign empty, so a headsign can come only from stop_times.txt.
    files[u"trips.txt"_qs] = "route_id,trip_id,trip_headsign,direction_id\nR,T,,0\nR,U,,1\n";
    // The sign changes along the way: T starts with 西口経由 and ends with 西口, and U shows 市役所前 only
    // at its last stop. Taking the first stop's sign would therefore change the output. U also
    // skips S3, so the way back has three stops against four.
    files[u"stop_times.txt"_qs] =
        "trip_id,stop_id,stop_sequence,stop_headsign\n"
        "T,S1,1,西口経由\nT,S2,2,西口\nT,S3,3,西口\nT,S4,4,西口\n"
        "U,S4,1,市役所\nU,S2,2,市役所\nU,S1,3,市役所前\n";
    return files;
}

struct WrittenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A function, so that the feed is read or built when its test runs and not when the cases are
    // registered.
    std::function<FeedFiles()> feed;
    bool english;
    // Each file written, by name, with the SHA-256 of its bytes: the files as imported when
    // every cell and sentence of them was checked.
    const char* digests;
};

// GoogleTest finds this by the argument's type and prints the case's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const WrittenCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class WrittenFiles : public FareToolRun, public testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenFiles, AreTheBytesOnceChecked) {
    const WrittenCase& c = GetParam();
    const QDir feed(dir.filePath(QStringLiteral("feed")));
    ASSERT_TRUE(QDir().mkpath(feed.path()));
    for (const auto& [name, bytes] : c.feed()) {
        // Closed at the end of each pass, so the bytes are on disk before the tool reads the
        // folder.
        QFile file(feed.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList arguments = {"gtfs", feed.path(), "--out", dir.filePath("out")};
    // Goes in after the subcommand: gtfs --english, then the feed's folder.
    if (c.english)
        arguments.insert(1, "--english");
    ASSERT_EQ(run(arguments), FareTool::Success) << err.toStdString();
    QByteArray digests;
    // Sorted by name, since the order is part of the compared text. It goes by character and not
    // by number: 1.hy3, 10.hy3, 10tp.csv, 1tp.csv.
    for (const QString& name : QDir(dir.filePath("out")).entryList(QDir::Files, QDir::Name)) {
        digests +=
            name.toUtf8() + ' ' +
            QCryptographicHash::hash(read("out/" + name), QCryptographicHash::Sha256).toHex() +
            '\n';
    }
    EXPECT_EQ(digests.toStdString(), c.digests);
}

// The first two cases differ only in 10tp.csv and 50010tp.csv: English changes nothing in the fare
// files, the table of routes or the files of routes 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Feeds, WrittenFiles,
    testing::Values(
        WrittenCase{
            "TestFeed", TestFeed::Files, false,
            "1.hy3 9d02709ffe64fa4eba78bc6aacc97dbda1c9c90ad7c1897246f6815611bcfb80\n"
            "10.hy3 bdedd19522119f639bcb6a6da917c735c26bbcd7c14cfd70c081cfe98405f4ff\n"
            "10tp.csv ea6b60ef53a89b32c7f08931cf14447d61c3979fb39fc4493441d487c10914f7\n"
            "1tp.csv 7fafdf12df2007cbc8ea1b0778b79d231d07aeef52086d73f6f9689e8d0f247a\n"
            "2.hy3 56a741cf34bb8b35a9224d3e8185b39097cbf7c3b5d62981709efb31542cd169\n"
            "2tp.csv 497ff8e02b378137cdc0ad4c2e8d90ff0480a16c57c2c73d596d9762b33eb8d9\n"
            "50010.hy3 b51941985f6f9bcc9c7d362f5333caeb43fda8c03f9e1a3abcb892b743e640b3\n"
            "50010tp.csv 523c83dedb13cab0cf31674e66e208f92267407c71909b87bf75779b25fe0ba2\n"
            "routes.csv 81ec6cb39a25d20473925348e7a9d1394c364cce2f5ac602dcc3cb601b4b8eb4\n"},
        WrittenCase{
            "TestFeedInEnglish", TestFeed::Files, true,
            "1.hy3 9d02709ffe64fa4eba78bc6aacc97dbda1c9c90ad7c1897246f6815611bcfb80\n"
            "10.hy3 bdedd19522119f639bcb6a6da917c735c26bbcd7c14cfd70c081cfe98405f4ff\n"
            "10tp.csv 4994ce6b400f85e163c7c4ecc75d5b3c203e4448c0f5838df807150ad4e409fd\n"
            "1tp.csv 7fafdf12df2007cbc8ea1b0778b79d231d07aeef52086d73f6f9689e8d0f247a\n"
            "2.hy3 56a741cf34bb8b35a9224d3e8185b39097cbf7c3b5d62981709efb31542cd169\n"
            "2tp.csv 497ff8e02b378137cdc0ad4c2e8d90ff0480a16c57c2c73d596d9762b33eb8d9\n"
            "50010.hy3 b51941985f6f9bcc9c7d362f5333caeb43fda8c03f9e1a3abcb892b743e640b3\n"
            "50010tp.csv 5f1fb5fadf0f5491750878642f535a3aaf0db2fc6660d639babc0e267b880eb9\n"
            "routes.csv 81ec6cb39a25d20473925348e7a9d1394c364cce2f5ac602dcc3cb601b4b8eb4\n"},
        WrittenCase{
            "OlderTranslations",
            [] {
                // The same feed with its translations in the older layout must give the same files
                // as TestFeedInEnglish, so the two lists of digests are equal and have to change
                // together.
                FeedFiles files = TestFeed::Files();
                files[u"translations.txt"_qs] = TestFeed::OlderTranslations();
                return files;
            },
            true,
            "1.hy3 9d02709ffe64fa4eba78bc6aacc97dbda1c9c90ad7c1897246f6815611bcfb80\n"
            "10.hy3 bdedd19522119f639bcb6a6da917c735c26bbcd7c14cfd70c081cfe98405f4ff\n"
            "10tp.csv 4994ce6b400f85e163c7c4ecc75d5b3c203e4448c0f5838df807150ad4e409fd\n"
            "1tp.csv 7fafdf12df2007cbc8ea1b0778b79d231d07aeef52086d73f6f9689e8d0f247a\n"
            "2.hy3 56a741cf34bb8b35a9224d3e8185b39097cbf7c3b5d62981709efb31542cd169\n"
            "2tp.csv 497ff8e02b378137cdc0ad4c2e8d90ff0480a16c57c2c73d596d9762b33eb8d9\n"
            "50010.hy3 b51941985f6f9bcc9c7d362f5333caeb43fda8c03f9e1a3abcb892b743e640b3\n"
            "50010tp.csv 5f1fb5fadf0f5491750878642f535a3aaf0db2fc6660d639babc0e267b880eb9\n"
            "routes.csv 81ec6cb39a25d20473925348e7a9d1394c364cce2f5ac602dcc3cb601b4b8eb4\n"},
        WrittenCase{
            "PolesAndStopHeadsigns", polesAndStopHeadsigns, true,
            "5.hy3 f777c693f17884c710d79b46dab143f0eb1b0c0ce8149e210c78c30917a3c798\n"
            "50005.hy3 89220c82d3a785bf3a9dbd3d5f0d51ef0ef2cc5ddf8ef0505dcd288c7fff8101\n"
            "50005tp.csv 7d1b5610025141b9ad96819790c3a561e267f4178f83c348f7c091a6f3cfb482\n"
            "5tp.csv 9bdd094ff55147eea816dbb2b44d346314c6c88bda78859ea254635f228ceafb\n"
            "routes.csv 188f44b78a7ab950b33ce549c7bfd73bb97923bcd0dd4cc9d1ae7fa87bdd05f5\n"}),
    [](const testing::TestParamInfo<WrittenCase>& info) { return std::string(info.param.name); });

}  // namespace
