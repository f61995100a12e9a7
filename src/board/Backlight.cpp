#include "board/Backlight.h"

#include <QLabel>

#include "board/FareBoardWindow.h"
#include "board/UserPanelPicture.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/Modal.h"
#include "options/Options.h"

namespace Backlight {

namespace {

QString detailText(int code) {
    switch (code) {
        case 7:
        case 28:
        case 51:
            return QStringLiteral(
                "　内部的なエラーです。ミルタ鉄道へ報告してください。"
                "エラー場所：frmCtl.Option4_Click()");
        case Failure::FileNotFound:
        case Failure::PathFileAccess:
        case Failure::PathNotFound:
            return QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
        case Failure::DeviceIo:
        case Failure::DeviceUnavailable:
            return QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
        case Failure::InvalidPicture:
            return QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。");
        default:
            return {};
    }
}

bool validState(int state) {
    return state >= 0 && state < 3;
}

}  // namespace

QString FailureText(int code) {
    return QStringLiteral("エラーです。\r\n\r\nエラーコード：%1").arg(code) + detailText(code);
}

void Apply(FareBoardWindow& board, const Options& options, int state) {
    BgrColor color = 0;
    // The user panel being read, for the message's details.
    QString reading;
    try {
        if (!validState(state))
            throw Failure(Failure::IndexOutOfRange);
        color = options.TicketNumberColors[state];
        if (options.PanelModeIndividual() && options.PanelSourceUser(state)) {
            const QString& file = options.PanelFiles[state];
            // A user panel whose file is gone leaves the board as it is, without a word.
            if (host::FileExists(file)) {
                reading = host::NativePath(file);
                board.setPicture(UserPanelPicture::Read(reading));
            }
        } else {
            board.setPicture(board.backlightPicture(state));
        }
    } catch (const Failure& failure) {
        host::showMessage(FailureText(failure.code()), QStringLiteral("エラー"),
                          host::MessageIcon::Error, host::MessageButtons::Ok,
                          reading.isEmpty()
                              ? QString()
                              : host::FileFailureDetails(reading, failure.description()));
    }
    ColorTicketNumbers(board, color);
}

// Start-up colours the numbers four times over, mostly in the colour they already have: a label
// already given it is left alone, as a new palette costs every label an event and a repaint.
void ColorTicketNumbers(FareBoardWindow& board, BgrColor color) {
    const QColor wanted = toQColor(color);
    for (int i = 1; i <= Options::CellCount; ++i) {
        QLabel& label = board.ticketNumberLabel(i);
        QPalette palette = label.palette();
        if (palette.isBrushSet(QPalette::Active, QPalette::WindowText) &&
            palette.color(QPalette::WindowText) == wanted)
            continue;
        palette.setColor(QPalette::WindowText, wanted);
        label.setPalette(palette);
    }
}

}  // namespace Backlight
