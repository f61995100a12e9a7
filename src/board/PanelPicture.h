#pragma once

#include <QImage>

// The board's built-in panel picture: the printed front of the fare indicator that shows
// behind the cells, labels and the stop-name display.
QImage BuiltInPanelPicture();
