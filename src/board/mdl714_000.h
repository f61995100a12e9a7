#pragma once

#include <QtGlobal>

class Form1;

// This model's start-up procedures and its ticket-number labels.
namespace mdl714_000 {

// Every fare cell shows only its unlit 8s.
void ResetAllDegit(Form1& board);
// This model's start-up defaults, then applies all options.
void SetDefaultProp();
// Writes the texts of labels 1 .. 32 by numbering scheme (-1: none chosen).
void SeirikenNumSet(qint16 scheme, qint16 zeroPad);

}  // namespace mdl714_000
