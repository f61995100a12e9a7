#pragma once

class Form1;
class frmCtl;
struct Options;

// The program's windows and its options live from start-up to the end of the process. The
// control panel, like the options, comes into being on first use.
namespace Windows {

Form1& board();
// Created hidden and loaded on first use.
frmCtl& panel();
// The one options record; the options dialog edits it in place.
Options& options();

// Ends every window and starts the options and the settings file image afresh (for tests).
void destroyAll();

}  // namespace Windows
