/*
 * Asks one RouteHeadsigns object for headsigns while the routes.csv behind it is missing, written,
 * replaced, spoilt and removed. Each answer must fit the file as it is at that moment, and an
 * empty string stands for no headsign.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "drive/RouteHeadsigns.h"
#include "opendata/RouteList.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

TEST(RouteHeadsigns, AreReadFromTheFareFoldersRouteListAndAgainWhenItChanges) {
    QTemporaryDir folder;
    const QString routes = QDir(folder.path()).filePath(QStringLiteral("routes.csv"));
    // Kept for the whole test, so that an answer remembered from an earlier list would show up as
    // a failure.
    drive::RouteHeadsigns headsigns;
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), QString());

    // The quoted headsign holds a comma that must not split the field.
    write(routes, "route,short_name,headsign\n1,A,星見台営業所\n31,B,\"駅前,北口\"\n");
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), u"星見台営業所");
    EXPECT_EQ(headsigns.Headsign(folder.path(), 31), u"駅前,北口");
    EXPECT_EQ(headsigns.Headsign(folder.path(), 2), QString());

    // A new import writes the file again.
    write(routes, "route,headsign\n1,市役所前\n");
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), u"市役所前");
    EXPECT_EQ(headsigns.Headsign(folder.path(), 31), QString());

    // A list that cannot be read, or one too large, names nothing.
    write(routes, "headsign\n星見台\n");
    // This header has no route column, so no row can be matched to a number.
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), QString());
    // The row for route 1 is sound, but the padding takes the file past the size limit.
    write(routes, "route,headsign\n1,市役所前\n" + QByteArray(opendata::RouteListSizeLimit, ' '));
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), QString());
    QFile::remove(routes);
    EXPECT_EQ(headsigns.Headsign(folder.path(), 1), QString());

    // Another folder is another list.
    QTemporaryDir other;
    // Route 1 again, so only the folder tells the two lists apart.
    write(QDir(other.path()).filePath(QStringLiteral("routes.csv")), "route,headsign\n1,緑町\n");
    EXPECT_EQ(headsigns.Headsign(other.path(), 1), u"緑町");
}
