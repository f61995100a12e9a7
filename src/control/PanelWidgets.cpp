/*
 * Turns a left-button double-click into the doubleClicked signal and ignores the other buttons.
 */
#include "control/PanelWidgets.h"

#include <QMouseEvent>

void DoubleClickFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
