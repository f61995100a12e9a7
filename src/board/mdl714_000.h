#pragma once

#include <QtGlobal>

class Form1;

// The texts of this model's ticket-number labels.
namespace mdl714_000 {

// Writes the texts of labels 1 .. 32 by numbering scheme (-1: none chosen).
void SeirikenNumSet(Form1& board, qint16 scheme, qint16 zeroPad);

}  // namespace mdl714_000
