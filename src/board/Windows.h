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

// Ends every window and starts the options afresh (for tests).
void destroyAll();

}  // namespace Windows
