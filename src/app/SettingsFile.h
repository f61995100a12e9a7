#pragma once

#include <QString>

#include "app/ProgramParts.h"
#include "options/IniImage.h"

// The settings file beside the executable: read once at the end of start-up, written once
// after the operator confirmed closing the control panel.
namespace app {

// The executable's folder, its name without extension, ".in4".
QString IniPath();

// Reads the file and applies it to the windows. A missing file changes nothing and says
// nothing; any other failure is shown, with the file and the reason as its details, and what
// was applied before it stays. Only a regular file (or a link to one) is read: a folder,
// device, FIFO, socket or a loop of links fails with code 75. When the file was read or is
// missing but a save could not write it, says so now, once, rather than at the end.
void LoadIni(const ProgramParts& parts);

// Collects the windows' state and writes the file. The bytes go to a temporary file in the
// same folder that then replaces the old one, so a failed write leaves the old file whole.
// A link is followed and its target replaced; a folder, device, FIFO, socket or a loop of
// links in the file's place is left as it is and the save fails with code 75. A failure is
// shown with the file and the reason as its details, unless the start said already that the
// file cannot be written.
void SaveIni(const ProgramParts& parts);

// The image between collecting and writing; the colour chooser keeps its custom colours here.
options::IniImage& SettingsImage();
// Starts the image afresh (for tests, with the windows).
void ForgetSettingsImage();

}  // namespace app
