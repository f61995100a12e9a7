#include <gtest/gtest.h>

#include "announce/EntryStop.h"

namespace {

// The stop an entry announces, its written reading and its English, for the entries a tape
// holds: spoken kana, written readings, the terminal's forms, an English sentence after the
// Japanese one, and entries that announce no stop.
TEST(EntryStop, OfTheEntriesATapeHolds) {
    const struct {
        const char* entry;
        const char* stop;
        const char* reading;
        QStringList english;
    } cases[] = {
        {"次は、ほんまちです。", "ほんまち", "", {}},
        {"終点、えきまえです。", "えきまえ", "", {}},
        {"次は、終点、東町《ひがしまち》です。", "東町", "ひがしまち", {}},
        {"次は、東町《ひがしまち》五丁目です。", "東町五丁目", "ひがしまち五丁目", {}},
        {"次は、市役所前です。The next stop is Shiyakusho-mae.",
         "市役所前",
         "",
         {QStringLiteral("The next stop is Shiyakusho-mae.")}},
        {"お降りの方はお知らせください。", "", "", {}},
        {"次は、です。", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const EntryStop stop = EntryStopOf(QString::fromUtf8(c.entry));
        EXPECT_EQ(stop.stop, QString::fromUtf8(c.stop));
        EXPECT_EQ(stop.reading, QString::fromUtf8(c.reading));
        EXPECT_EQ(stop.english, c.english);
    }
}

}  // namespace
