#pragma once

#include <QtGlobal>

class FareBoardWindow;

// The texts of this model's ticket-number labels.

// Writes the texts of labels 1 .. 32 by numbering scheme (-1: none chosen).
void NumberTicketLabels(FareBoardWindow& board, qint16 scheme, qint16 zeroPad);
