#pragma once

#include <QImage>

// A panel picture with the places of the board's parts outlined on it: the fare cells in red,
// the ticket-number labels in blue and the stop-name display in green. A template for people
// who draw their own panels.
QImage WithPanelGuides(const QImage& panel);
