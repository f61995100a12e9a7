/*
 * Writes the ticket numbers of the chosen scheme onto the board's labels and reports a Failure in
 * a box instead of passing it on.
 */
#include "board/BoardCells.h"

#include <QLabel>

#include "board/DigitCell.h"
#include "board/FareBoardWindow.h"
#include "board/TicketNumbers.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "options/Options.h"

void NumberTicketLabels(FareBoardWindow& board, qint16 scheme, qint16 zeroPad) {
    try {
        const TicketNumbers::Labels labels = TicketNumbers::LabelTexts(scheme, zeroPad != 0);
        QLabel& first = board.ticketNumberLabel(1);
        QFont font = first.font();
        // Label 1 alone changes its face, and is set either way on each call, so a later scheme
        // brings the digit face back.
        font.setFamily(labels.firstInWordFace ? QStringLiteral("ＭＳ Ｐゴシック")
                                              : QStringLiteral("ホルヴィク数字平体"));
        first.setFont(font);
        for (int i = 1; i <= Options::CellCount; ++i) {
            // An entry without a value leaves its label's text alone; texts count from 0, labels
            // from 1.
            if (labels.texts[i - 1])
                board.ticketNumberLabel(i).setText(*labels.texts[i - 1]);
        }
    } catch (const Failure& failure) {
        host::showMessage(QStringLiteral("エラーです！\r\n\r\nコード：%1\r\n\r\n内容：%2\r\n\r\n"
                                         "モジュール：IniIO-SeirikenNumSet( )")
                              .arg(QString::number(failure.code()), failure.description()),
                          QStringLiteral("エラー！"), host::MessageIcon::Error);
    }
}
