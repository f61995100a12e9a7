#pragma once

#include <QPalette>

class QWidget;

namespace host {

// The application's standard palette with every role set, so that a widget given it takes
// nothing over from the coloured window around it.
QPalette StandardPalette();

// Gives a host dialog the standard look whatever window owns it.
void UseStandardLook(QWidget& widget);

}  // namespace host
