// Found before Qt's own in the libraries walled off from Qt Gui (cmake/QtWalls.cmake): every Qt
// Gui header includes it.
#error "This library is built without Qt Gui: drawing code belongs in fareboard_logic or above."
