#pragma once

#include "announce/SentenceSplit.h"
#include "drive/BusState.h"

// States of the bus as the LCD display is shown them: route 12345 at a stop of the longest name
// among the samples, with a two-language tape, the night switch on and the stop requested.
namespace LcdStates {

inline const QString LongestSampleStop = QStringLiteral("若葉台ニュータウン中央");

inline drive::BusState withTickets(int tickets, const QString& stop = LongestSampleStop) {
    drive::BusState state;
    state.routeSet = true;
    state.route.RouteText = QStringLiteral("12345");
    state.route.StartSection = 1;
    state.route.StopCount = 40;
    state.route.CurrentStop = 20;
    state.nightFare = true;
    state.stopRequested = true;
    state.stopName = stop;
    state.headsign = QStringLiteral("県立中央病院北口前駅東口バスターミナル");
    state.stopsAfter = {QStringLiteral("桜ヶ丘団地入口"), QStringLiteral("駅前ターミナル"),
                        QStringLiteral("奥沢温泉")};
    for (int ticket = 1; ticket <= tickets; ++ticket)
        state.fares.push_back(ticket == 2 ? -1 : 1000 + 10 * ticket);
    const QString entry = QStringLiteral(
                              "次は、｜%1《わかばだいにゅーたうんちゅうおう》です。"
                              "The next stop is Wakabadai New Town Chuo.")
                              .arg(stop);
    state.tape.entries = {{entry, 1, 1}};
    state.tape.position = 1;
    state.tape.sentences = SentenceSplit::Split(entry);
    return state;
}

}  // namespace LcdStates
