#pragma once

#include <array>

class Form1;
struct Options;

// Makes the look of the board follow the options: label visibility, texts and colour, the
// colours of the fare and clock cells, and the stop-name display's colours, face and weight.
// `backlight` says which of the panel's OFF, ON1 and ON2 buttons is selected.
void SetProp(const Options& options, Form1& board, const std::array<bool, 3>& backlight);

// The same on the program's own windows; the control panel is created on first use.
void SetProp();
