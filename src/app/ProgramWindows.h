#pragma once

#include "app/ProgramParts.h"

class FareBoardWindow;
namespace drive {
class BusDrive;
class TapePlayer;
}  // namespace drive
class ControlPanel;
class OptionsDialog;
struct Options;

// The program's windows, its options and its speech tape live from start-up to the end of the
// process. The control panel and the options dialog, like the options, come into being on first
// use; the registry ties each window to what it needs of the others.
namespace ProgramWindows {

FareBoardWindow& board();
// Created hidden and loaded on first use.
ControlPanel& panel();
// The one options record; the options dialog edits it in place.
Options& options();
// The options dialog over that record; created hidden and loaded on first use.
OptionsDialog& optionsDialog();
// The options dialog if it has been created, else nullptr. Start-up does not create it: it is
// the largest window and the first look at the board does not need it.
OptionsDialog* createdOptionsDialog();
// The drive of the bus, whose model the board and the panel show; made with the panel.
drive::BusDrive& busDrive();
// The speech tape the panel plays.
drive::TapePlayer& tape();

// Ends every window, the speech tape and its engine, and starts the options and the settings
// file image afresh (for tests).
void destroyAll();

// The registry's options and windows, for the steps that act on them.
ProgramParts parts();

}  // namespace ProgramWindows
