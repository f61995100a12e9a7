#pragma once

#include <QByteArray>

// The passenger display's one page, its style and script inline, built into the program.
namespace passenger {

// The page as served, UTF-8.
const QByteArray& PageHtml();

// The Content-Security-Policy the page is served with: its own inline style and script (by
// their hashes) and the WebSocket of the address it came from, nothing from anywhere else.
QByteArray PageSecurityPolicy();

}  // namespace passenger
