// Found before Qt's own in the libraries walled off from Qt Widgets (cmake/QtWalls.cmake): every
// widget header includes it.
#error "This library is built without Qt Widgets: widget code belongs in the widget library."
