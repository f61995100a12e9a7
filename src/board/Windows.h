#pragma once

class Form1;
class frmCtl;
class frmOption;
struct Options;

// The program's windows and its options live from start-up to the end of the process. The
// control panel and the options dialog, like the options, come into being on first use.
namespace Windows {

Form1& board();
// Created hidden and loaded on first use.
frmCtl& panel();
// The one options record; the options dialog edits it in place.
Options& options();
// The options dialog over that record; created hidden and loaded on first use.
frmOption& optionsDialog();
// The options dialog if it has been created, else nullptr. Start-up does not create it: it is
// the largest window and the first look at the board does not need it.
frmOption* createdOptionsDialog();

// Ends every window and the speech engine and starts the options and the settings file image
// afresh (for tests).
void destroyAll();

}  // namespace Windows
