#pragma once

#include <QByteArray>

namespace passenger {

// What a page sends on its WebSocket: only the stop button's press, {"stopRequest":true}.
enum class PageMessage { None, StopRequest };

// The longest message a page may send; anything longer is hostile and read as nothing.
inline constexpr qsizetype PageMessageLimit = 1024;

// A JSON object whose "stopRequest" is true is the stop button's press; anything else, also
// text that is not JSON or is longer than the limit, is nothing.
PageMessage ReadPageMessage(const QByteArray& text);

}  // namespace passenger
