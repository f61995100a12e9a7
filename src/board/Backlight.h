#pragma once

#include <QString>

#include "host/BgrColor.h"

class FareBoardWindow;
struct Options;

// The board's backlight: each state (0 OFF, 1 ON1, 2 ON2) has its panel picture and its
// colour of the ticket-number labels.
namespace Backlight {

// The text of the box that reports a failure to show a state's panel picture.
QString FailureText(int code);

// Shows the panel picture of `state` and recolours labels 1 .. 32. A user panel that cannot
// be shown is reported in a box; the previous picture then stays and the labels still change.
void Apply(FareBoardWindow& board, const Options& options, int state);

// The text colour of labels 1 .. 32 (the hidden label 0 keeps its own).
void ColorTicketNumbers(FareBoardWindow& board, BgrColor color);

}  // namespace Backlight
