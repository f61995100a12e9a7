/*
 * Tests how the words of an announcement tape are added to a PassengerState. AddTapeWords gets a
 * state with route, stop and headsign, the tape's entries and the position on it, looks for the
 * entry that announces the stop, and fills in the reading, the English lines and the stop's name
 * in each language. The tables here give a tape and the expected words, and a separate test covers
 * the states that must stay untouched. EnglishAnnouncement is tested alongside, as its sentence
 * form has to be readable in both directions.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "announce/EnglishAnnouncement.h"
#include "passenger/TapeWords.h"

using passenger::PassengerState;

namespace {

struct Case {
    const char* name;
    QStringList tape;
    // Counts from one: 3 is the third entry, and 0 stands on none of them.
    qint32 position;
    QString stop;
    QString headsign;
    QString reading;
    // Nothing: no English lines at all.
    std::optional<QString> englishStop;
    // Left empty in the cases without English, where it is not compared.
    QString englishRoute;
};

// The cases vary in their texts alone, so the other two values are the same for every entry.
std::vector<TapeEntry> entries(const QStringList& texts) {
    std::vector<TapeEntry> tape;
    for (const QString& text : texts)
        tape.push_back({text, 1, 1});
    return tape;
}

// Has English but no written reading, so it can serve both as the stop's own entry and as one for
// another stop.
const QString Next = QStringLiteral("次は、市役所前です。The next stop is Shiyakusho-mae.");

}  // namespace

// A stop is compared with the announced name after the readings are taken out: 東町《ひがしまち》五丁目
// matches 東町五丁目 and reads ひがしまち五丁目. The whole name has to match, so 前 does not find 市役所前. With 駅前
// in entries 1 and 3, position 3 takes the third and its reading, while position 2 stands at
// another stop and falls back to the first, which has none. English anywhere on the tape is enough
// for the English lines to exist; the stop's line is then empty if no entry announces it.
TEST(TapeWords, ReadingAndEnglishComeFromTheStopsEntry) {
    const std::vector<Case> cases = {
        {"a tape without English gives the written reading alone",
         {QStringLiteral("次は、東町《ひがしまち》です。")},
         1,
         QStringLiteral("東町"),
         {},
         QStringLiteral("ひがしまち"),
         std::nullopt,
         {}},
        {"an entry without a written reading gives none, its English does",
         {Next},
         0,
         QStringLiteral("市役所前"),
         {},
         {},
         QStringLiteral("The next stop is Shiyakusho-mae."),
         QStringLiteral("Route 1")},
        {"bases without a reading stay as they are written",
         {QStringLiteral(
             "次は、東町《ひがしまち》五丁目です。The next stop is Higashimachi Gochome.")},
         1,
         QStringLiteral("東町五丁目"),
         {},
         QStringLiteral("ひがしまち五丁目"),
         QStringLiteral("The next stop is Higashimachi Gochome."),
         QStringLiteral("Route 1")},
        {"a base marked with ｜ is read whole",
         {QStringLiteral("終点、｜市役所前《しやくしょまえ》です。")},
         1,
         QStringLiteral("市役所前"),
         {},
         QStringLiteral("しやくしょまえ"),
         std::nullopt,
         {}},
        {"the stop is found after other sentences, every Latin sentence is its English",
         {QStringLiteral("ご乗車ありがとうございます。次は、本町《ほんまち》です。"
                         "Thank you for riding. The next stop is Honmachi.")},
         0,
         QStringLiteral("本町"),
         {},
         QStringLiteral("ほんまち"),
         QStringLiteral("Thank you for riding. The next stop is Honmachi."),
         QStringLiteral("Route 1")},
        {"the entry where the tape stands wins over an earlier one for the same stop",
         {QStringLiteral("次は、駅前です。The next stop is Ekimae."), Next,
          QStringLiteral("終点、駅前《えきまえ》です。The next stop is Ekimae, the last stop.")},
         3,
         QStringLiteral("駅前"),
         {},
         QStringLiteral("えきまえ"),
         QStringLiteral("The next stop is Ekimae, the last stop."),
         QStringLiteral("Route 1")},
        {"elsewhere, the first entry for the stop is taken",
         {QStringLiteral("次は、駅前です。The next stop is Ekimae."), Next,
          QStringLiteral("終点、駅前《えきまえ》です。The next stop is Ekimae, the last stop.")},
         2,
         QStringLiteral("駅前"),
         {},
         {},
         QStringLiteral("The next stop is Ekimae."),
         QStringLiteral("Route 1")},
        {"a stop the tape does not announce has no words, the other lines keep their English",
         {Next, QStringLiteral("大滝口へおいでの方は、次でお降りください。")},
         2,
         QStringLiteral("大滝口"),
         {},
         {},
         QString(),
         QStringLiteral("Route 1")},
        {"another stop's name inside a stop's name is not its entry",
         {Next},
         1,
         QStringLiteral("前"),
         {},
         {},
         QString(),
         QStringLiteral("Route 1")},
        {"the last stop is announced as the next one too",
         {QStringLiteral("次は、終点、星見台《ほしみだい》営業所です。")},
         1,
         QStringLiteral("星見台営業所"),
         {},
         QStringLiteral("ほしみだい営業所"),
         std::nullopt,
         {}},
        {"the headsign's stop is named in English on the route's line",
         {Next, QStringLiteral("終点、星見台《ほしみだい》営業所です。"
                               "The next stop is Hoshimidai Eigyosho, the last stop.")},
         1,
         QStringLiteral("市役所前"),
         QStringLiteral("星見台営業所"),
         {},
         QStringLiteral("The next stop is Shiyakusho-mae."),
         QStringLiteral("Route 1 for Hoshimidai Eigyosho")},
        {"a headsign no entry announces leaves the route's line at its number",
         {Next},
         1,
         QStringLiteral("市役所前"),
         QStringLiteral("星見台営業所行"),
         {},
         QStringLiteral("The next stop is Shiyakusho-mae."),
         QStringLiteral("Route 1")},
        {"an empty tape gives nothing",
         {},
         0,
         QStringLiteral("市役所前"),
         {},
         {},
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message; being whole sentences, these names could not be
        // test names.
        SCOPED_TRACE(c.name);
        PassengerState state;
        // Needed for every case, since without a route nothing would be added.
        state.route = QStringLiteral("1");
        state.stop = c.stop;
        state.headsign = c.headsign;
        passenger::AddTapeWords(state, entries(c.tape), c.position);
        EXPECT_EQ(state.reading, c.reading);
        // Fatal, because both optionals are read below and must be filled together. It leaves the
        // whole test, so the cases after a mismatch do not run.
        ASSERT_EQ(state.english.has_value(), c.englishStop.has_value());
        if (!state.english)
            continue;
        // An expected QString() matches an empty line whether that is null or just empty, as Qt
        // compares the two as equal.
        EXPECT_EQ(state.english->stop, *c.englishStop);
        EXPECT_EQ(state.english->route, c.englishRoute);
        // The line is there although state.nightFare was not set: the words are supplied in any
        // case, and the switch travels separately.
        EXPECT_EQ(state.english->nightFare, u"Late-night fare");
    }
}

// Runs once with a route on a cleared board and once with no route on a board that is not cleared.
// The tape does announce the stop at position 1, so only these conditions can keep the words out.
TEST(TapeWords, AClearedBoardOrNoRouteGetsNothing) {
    for (const bool cleared : {true, false}) {
        PassengerState state;
        state.cleared = cleared;
        state.route = cleared ? QStringLiteral("1") : QString();
        state.stop = QStringLiteral("市役所前");
        passenger::AddTapeWords(state, entries({Next}), 1);
        // Builds the expected state from a fresh one with the same three inputs and compares it
        // whole, so that a change to any other compared field would show.
        EXPECT_EQ(state, [&] {
            PassengerState unchanged;
            unchanged.cleared = cleared;
            unchanged.route = state.route;
            unchanged.stop = state.stop;
            return unchanged;
        }());
    }
}

TEST(TapeWords, TheEnglishStopNameIsReadBackFromTheTapesForm) {
    // Goes there and back: NextStop builds the sentence, with or without the ending for the last
    // stop, and AnnouncedStop must return the bare name, its space and hyphen intact.
    for (const bool last : {false, true}) {
        EXPECT_EQ(EnglishAnnouncement::AnnouncedStop(
                      EnglishAnnouncement::NextStop(QStringLiteral("Kita Koko-mae"), last)),
                  u"Kita Koko-mae");
    }
    EXPECT_EQ(EnglishAnnouncement::AnnouncedStop(QStringLiteral("Please press the button.")),
              QString());
    // The form fits but holds no name, which gives the same empty result as a sentence of another
    // kind.
    EXPECT_EQ(EnglishAnnouncement::AnnouncedStop(QStringLiteral("The next stop is .")), QString());
}

TEST(TapeWords, TheLinesAreTheStopInEachLanguageOfItsEntryJapaneseFirst) {
    using Lines = std::vector<std::pair<QString, QString>>;
    // [zh] marks a Chinese sentence and is not part of the line; Korean and English go without a
    // mark. If a sentence has the known form, only the name is kept, so 下一站是终点站 市政府前。 gives 市政府前.
    // Otherwise it stays whole with its full stop, as 请下车。 does, and since it came first, the
    // regular Chinese sentence after it is not used.
    const struct {
        const char* name;
        QString entry;
        Lines lines;
    } cases[] = {
        {"four languages, in the order of the entry after the Japanese",
         u"次は、市役所前です。The next stop is Shiyakusho-mae.[zh]下一站是 市政府前。"
         u"다음 정류장은 시청앞입니다."_qs,
         {{"ja", u"市役所前"_qs},
          {"en", u"Shiyakusho-mae"_qs},
          {"zh", u"市政府前"_qs},
          {"ko", u"시청앞"_qs}}},
        {"the terminal's forms; Korean before Chinese stays so",
         u"終点、市役所前です。다음 정류장은 종점 시청앞입니다.[zh]下一站是终点站 市政府前。"_qs,
         {{"ja", u"市役所前"_qs}, {"ko", u"시청앞"_qs}, {"zh", u"市政府前"_qs}}},
        {"a sentence of another form is its line whole, the first of a language stands",
         u"次は、市役所前です。[zh]请下车。[zh]下一站是 市政府前。"_qs,
         {{"ja", u"市役所前"_qs}, {"zh", u"请下车。"_qs}}},
        {"Japanese alone", u"次は、市役所前です。"_qs, {{"ja", u"市役所前"_qs}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PassengerState state;
        state.route = u"1"_qs;
        state.stop = u"市役所前"_qs;
        passenger::AddTapeWords(state, entries({c.entry}), 1);
        // Compares the order as well, which matters here because the lines are a list of pairs:
        // Japanese leads, and the rest follow as the entry has them.
        EXPECT_EQ(state.lines, c.lines);
    }
}
