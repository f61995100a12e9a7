#include <gtest/gtest.h>

#include "opendata/FeedIds.h"

namespace {

using opendata::FeedIds;

// Ids that are prefixes of one another, hold NUL bytes or are empty, numbered as they come,
// across every growth of the index.
TEST(FeedIds, NumberEachIdOnceInTheOrderAdded) {
    FeedIds ids;
    std::vector<QByteArray> added = {QByteArray(), "S", "S1", QByteArray("S\0", 2),
                                     QByteArray("\0S", 2)};
    for (int i = 0; i < 100000; ++i)
        added.push_back("S" + QByteArray::number(i, 36));
    int number = 0;
    for (const QByteArray& id : added) {
        if (ids.find(id) >= 0)  // "S1" comes again
            continue;
        ASSERT_EQ(ids.add(id), number) << id.toStdString();
        ++number;
    }
    ASSERT_EQ(ids.size(), number);
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids.find(ids.at(i)), i);
        EXPECT_EQ(ids.add(ids.at(i).toByteArray()), -1) << "added twice: " << i;
    }
    EXPECT_EQ(ids.find("S1"), 2);
    EXPECT_EQ(ids.find(QByteArray("S\0", 2)), 3);
    EXPECT_EQ(ids.at(4), QByteArray("\0S", 2));
    EXPECT_EQ(ids.find("T1"), -1);
    EXPECT_EQ(ids.find("S1 "), -1);
    EXPECT_EQ(ids.size(), number);
}

}  // namespace
