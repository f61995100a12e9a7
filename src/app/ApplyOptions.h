#pragma once

#include "app/ProgramParts.h"

class FareBoardWindow;
struct Options;

// Makes the look of the board follow the options: label visibility, texts and colour, the
// colours of the fare and clock cells, the stop-name display's colours, face and weight, and
// the panel picture of the control panel's backlight state. The control panel is created on
// first use. Every run applies everything afresh, so running it twice equals running it once.
// The settings load shows the picture as it puts back the panel files, and leaves it out here:
// a picture that cannot be shown is then reported once.
enum class PanelPictureStep { Show, AlreadyShown };
void ApplyOptions(const ProgramParts& parts, PanelPictureStep picture = PanelPictureStep::Show);

// The colours of the fare cells and the clock cells.
void SetDigitColors(FareBoardWindow& board, const Options& options);
