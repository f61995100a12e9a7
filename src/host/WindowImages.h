#pragma once

namespace host {

// Has Qt hand the windows' pictures to the X server over the display connection rather than in
// shared memory. From shared memory the server reads a picture after the request, so Qt waits
// for a reply before it paints into the same place again: a round trip for every repaint,
// which was most of what a scrolling stop name cost. Over the connection a repaint is sent
// and done. Call before the QApplication is made; a choice the user made in
// QT_XCB_NO_MITSHM stands.
void SendWindowImagesOverTheConnection();

}  // namespace host
