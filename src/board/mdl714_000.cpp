/*
 * Applies a numbering scheme to the board's labels: TicketNumbers works out the texts, and this
 * code sets label 1's typeface and writes the texts that are present. A Failure on the way is
 * shown in a message box and goes no further.
 */
#include "board/mdl714_000.h"

#include <QLabel>

#include "board/Form1.h"
#include "board/H_Degit.h"
#include "board/TicketNumbers.h"
#include "host/Failure.h"
#include "host/Modal.h"
#include "options/Options.h"

namespace mdl714_000 {

void ResetAllDegit(Form1& board) {
    for (int i = 1; i <= Options::CellCount; ++i)
        board.Degit(i).ResetDegit(false);
}

void SeirikenNumSet(Form1& board, qint16 scheme, qint16 zeroPad) {
    try {
        const TicketNumbers::Labels labels = TicketNumbers::LabelTexts(scheme, zeroPad != 0);
        QLabel& first = board.lblSeiriNum(1);
        // Only the family of label 1's own font is replaced, so its size and weight stay. It is
        // set on each call, because an earlier scheme may have left the other face.
        QFont font = first.font();
        font.setFamily(labels.firstInWordFace ? QStringLiteral("ＭＳ Ｐゴシック")
                                              : QStringLiteral("ホルヴィク数字平体"));
        first.setFont(font);
        for (int i = 1; i <= Options::CellCount; ++i) {
            if (labels.texts[i - 1])
                board.lblSeiriNum(i).setText(*labels.texts[i - 1]);
        }
    } catch (const Failure& failure) {
        host::showMessage(QStringLiteral("エラーです！\r\n\r\nコード：%1\r\n\r\n内容：%2\r\n\r\n"
                                         "モジュール：IniIO-SeirikenNumSet( )")
                              .arg(QString::number(failure.code()), failure.description()),
                          QStringLiteral("エラー！"), host::MessageIcon::Error);
    }
}

}  // namespace mdl714_000
