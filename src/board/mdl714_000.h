#pragma once

#include <QtGlobal>

class Form1;

// This model's fare cells at start-up and its ticket-number labels.
namespace mdl714_000 {

// Every fare cell shows only its unlit 8s.
void ResetAllDegit(Form1& board);
// Writes the texts of labels 1 .. 32 by numbering scheme (-1: none chosen).
void SeirikenNumSet(Form1& board, qint16 scheme, qint16 zeroPad);

}  // namespace mdl714_000
