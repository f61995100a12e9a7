#pragma once

#include <QPalette>

class QWidget;

namespace desktop {

// The application's look on every desktop: the Fusion style (the panel's coloured buttons rely
// on its palette), the stand-ins of the faces the program asks for and Qt's own texts in
// Japanese; an installed program starts in its samples folder. Closing the last window does not end
// the program: closing the control panel is the only way to end it.
void SetUpApplication();

// The application's standard palette with every role set, so that a widget given it takes
// nothing over from the coloured window around it.
QPalette StandardPalette();

// Gives a host dialog the standard look whatever window owns it.
void UseStandardLook(QWidget& widget);

}  // namespace desktop
