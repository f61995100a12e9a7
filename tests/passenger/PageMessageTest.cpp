/*
 * Feeds texts to ReadPageMessage and checks that only a well-formed JSON object whose stopRequest
 * is the boolean true reads as a press.
 */
#include <gtest/gtest.h>

#include "passenger/PageMessage.h"

using passenger::PageMessage;

TEST(PageMessage, OnlyStopRequestTrueIsThePress) {
    // The last text is valid and has the right member, but its padding takes it past 1000 bytes:
    // length alone makes it read as None.
    const struct {
        QByteArray text;
        PageMessage read;
    } cases[] = {
        {R"({"stopRequest":true})", PageMessage::StopRequest},
        {R"( { "stopRequest" : true , "page" : 1 } )", PageMessage::StopRequest},
        {R"({"stopRequest":false})", PageMessage::None},
        {R"({"stopRequest":"true"})", PageMessage::None},
        {R"({"stopRequest":1})", PageMessage::None},
        {R"([{"stopRequest":true}])", PageMessage::None},
        {R"({"stoprequest":true})", PageMessage::None},
        {R"({"stopRequest":true)", PageMessage::None},
        {"", PageMessage::None},
        {"true", PageMessage::None},
        {R"({"stopRequest":true,"pad":")" + QByteArray(1000, 'x') + R"("})", PageMessage::None},
    };
    for (const auto& [text, read] : cases)
        EXPECT_EQ(passenger::ReadPageMessage(text), read) << text.left(60).toStdString();
}
