/*
 * Checks the JSON that StateJson writes for a PassengerState, key by key. Most tests start from
 * the filled state of stepped(), change a field or two, and pass it through parsed(), which
 * serialises it and reads it back with Qt's own parser, so they judge content and not the order of
 * keys. One test looks at the raw bytes instead, because line breaks outside strings are lost in
 * parsing. Between them they pin down which keys are left out when there is nothing to say, which
 * stay as empty arrays or nulls, and which outlive a cleared board.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "passenger/PassengerState.h"

using passenger::PassengerState;
using passenger::StateJson;

namespace {

// A parse error is reported but does not stop the test: the object is then empty, and the caller's
// lookups fail after it, so the first message is the one to read.
QJsonObject parsed(const PassengerState& state) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(StateJson(state), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A new state on every call, so a test may alter its own freely. The quotes in the stop name have
// to be escaped in the JSON, and the third fare has ticket １０ and leading spaces, so neither a
// renumbered ticket nor a trimmed fare would go unnoticed.
PassengerState stepped() {
    PassengerState state;
    state.route = QStringLiteral("31");
    state.headsign = QStringLiteral("星見台営業所");
    state.stop = QStringLiteral("市役所前\"東口\"");
    state.reading = QStringLiteral("しやくしょまえひがしぐち");
    state.nightFare = true;
    state.fares = {{QStringLiteral("１"), QStringLiteral("360")},
                   {QStringLiteral("２"), QStringLiteral("340")},
                   {QStringLiteral("１０"), QStringLiteral("  20")}};
    return state;
}

}  // namespace

TEST(PassengerState, CarriesRouteStopNightAndFaresInCellOrder) {
    const QJsonObject json = parsed(stepped());
    EXPECT_EQ(json.value(u"route").toString(), u"31");
    EXPECT_EQ(json.value(u"headsign").toString(), u"星見台営業所");
    EXPECT_EQ(json.value(u"stop").toString(), u"市役所前\"東口\"");
    EXPECT_EQ(json.value(u"reading").toString(), u"しやくしょまえひがしぐち");
    // A tape without English sends none.
    EXPECT_FALSE(json.contains(u"english"));
    EXPECT_TRUE(json.value(u"nightFare").toBool());
    EXPECT_FALSE(json.value(u"cleared").toBool());
    const QJsonArray fares = json.value(u"fares").toArray();
    // Fatal on purpose, as the lines below index into the array.
    ASSERT_EQ(fares.size(), 3);
    EXPECT_EQ(fares[0].toObject().value(u"ticket").toString(), u"１");
    EXPECT_EQ(fares[0].toObject().value(u"fare").toString(), u"360");
    EXPECT_EQ(fares[2].toObject().value(u"ticket").toString(), u"１０");
    // The fare as the cell lights it, spaces included: the page decides how to show it.
    EXPECT_EQ(fares[2].toObject().value(u"fare").toString(), u"  20");
}

// The IC and child fares stand beside the cash fares, cell for cell, null where a cell has none.
TEST(PassengerState, CarriesIcAndChildFaresBesideTheCashFares) {
    PassengerState state = stepped();
    // One IC fare for three cash fares: the list may be shorter, and the JSON fills it up to 356,
    // null, null. The child list has full length and marks its gap with nullopt, which comes out
    // as null too.
    state.ic = {QStringLiteral("356")};
    state.child = {QStringLiteral("180"), QStringLiteral("170"), std::nullopt};
    const QJsonObject json = parsed(state);
    const QJsonArray ic = json.value(u"ic").toArray();
    const QJsonArray child = json.value(u"child").toArray();
    ASSERT_EQ(ic.size(), 3);
    ASSERT_EQ(child.size(), 3);
    EXPECT_EQ(ic[0].toString(), u"356");
    // isNull() is true for a written null only; a missing element would be undefined, which is not
    // null to Qt.
    EXPECT_TRUE(ic[1].isNull());
    EXPECT_TRUE(ic[2].isNull());
    EXPECT_EQ(child[0].toString(), u"180");
    EXPECT_EQ(child[1].toString(), u"170");
    EXPECT_TRUE(child[2].isNull());
    // Without any, the arrays are still there, one null per cash fare.
    const QJsonObject plain = parsed(stepped());
    EXPECT_EQ(plain.value(u"ic").toArray(), QJsonArray({QJsonValue(), QJsonValue(), QJsonValue()}));
    EXPECT_EQ(plain.value(u"child").toArray().size(), 3);
    // Clearing empties the fares, and the IC array follows their count down to zero although
    // state.ic still holds 356.
    state.cleared = true;
    EXPECT_TRUE(parsed(state).value(u"ic").toArray().isEmpty());
}

TEST(PassengerState, CarriesTheEnglishLinesWhenTheTapeHasThem) {
    PassengerState state = stepped();
    state.english = PassengerState::English{QStringLiteral("Route 31 for Hoshimidai"),
                                            QStringLiteral("The next stop is Shiyakusho-mae."),
                                            QStringLiteral("Late-night fare")};
    const QJsonObject english = parsed(state).value(u"english").toObject();
    EXPECT_EQ(english.value(u"route").toString(), u"Route 31 for Hoshimidai");
    EXPECT_EQ(english.value(u"stop").toString(), u"The next stop is Shiyakusho-mae.");
    EXPECT_EQ(english.value(u"nightFare").toString(), u"Late-night fare");
}

TEST(PassengerState, CarriesTheStopInEveryLanguageOfTheTape) {
    PassengerState state = stepped();
    // Without lines the key is left out, not sent as an empty object.
    EXPECT_FALSE(parsed(state).contains(u"lines"));
    state.lines = {{u"ja"_qs, u"市役所前"_qs},
                   {u"en"_qs, u"Shiyakusho-mae"_qs},
                   {u"zh"_qs, u"市政府前"_qs},
                   {u"ko"_qs, u"시청앞"_qs}};
    // The list of pairs becomes an object keyed by language code, so its order does not reach the
    // reader of the JSON.
    const QJsonObject lines = parsed(state).value(u"lines").toObject();
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.value(u"ja").toString(), u"市役所前");
    EXPECT_EQ(lines.value(u"en").toString(), u"Shiyakusho-mae");
    EXPECT_EQ(lines.value(u"zh").toString(), u"市政府前");
    EXPECT_EQ(lines.value(u"ko").toString(), u"시청앞");
}

// Every text is filled in before clearing, so a key that is gone was held back because of the flag
// and not because its field was empty.
TEST(PassengerState, ClearedBoardTellsNothingButTheSwitches) {
    PassengerState state = stepped();
    state.english = PassengerState::English{QStringLiteral("Route 31"), {}, {}};
    state.lines = {{u"ja"_qs, u"市役所前"_qs}};
    state.cleared = true;
    const QJsonObject json = parsed(state);
    EXPECT_TRUE(json.value(u"cleared").toBool());
    EXPECT_TRUE(json.value(u"nightFare").toBool());
    EXPECT_FALSE(json.contains(u"stop"));
    EXPECT_FALSE(json.contains(u"route"));
    EXPECT_FALSE(json.contains(u"headsign"));
    EXPECT_FALSE(json.contains(u"reading"));
    EXPECT_FALSE(json.contains(u"english"));
    EXPECT_FALSE(json.contains(u"lines"));
    EXPECT_TRUE(json.value(u"fares").toArray().isEmpty());
}

TEST(PassengerState, BeforeAnyRouteIsAnEmptyBoard) {
    const QJsonObject json = parsed(PassengerState{});
    // The default is returned when the key is absent or is no string, so "missing" would show up
    // here. An empty board therefore has to send route and stop as empty strings, unlike a cleared
    // one, which drops both keys.
    EXPECT_EQ(json.value(u"route").toString(QStringLiteral("missing")), u"");
    EXPECT_EQ(json.value(u"stop").toString(QStringLiteral("missing")), u"");
    EXPECT_FALSE(json.value(u"nightFare").toBool(true));
    EXPECT_TRUE(json.value(u"fares").isArray());
}

TEST(PassengerState, IsOneCompactLine) {
    // Works on the bytes as sent. A line break at the very end would fail as well.
    const QByteArray json = StateJson(stepped());
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_TRUE(json.startsWith('{'));
}

// The lamp and the page's button are switches: sent also while the board is cleared.
TEST(PassengerState, CarriesTheStopLampAndTheStopButton) {
    for (const bool cleared : {false, true}) {
        PassengerState state = stepped();
        state.cleared = cleared;
        // With true as the default, this passes only if a real false was written; a missing key
        // would read as true.
        EXPECT_FALSE(parsed(state).value(u"stopRequested").toBool(true));
        EXPECT_FALSE(parsed(state).value(u"stopButton").toBool(true));
        state.stopRequested = true;
        state.stopButton = true;
        EXPECT_TRUE(parsed(state).value(u"stopRequested").toBool());
        EXPECT_TRUE(parsed(state).value(u"stopButton").toBool());
    }
}
