#include <QApplication>
#include <QStyleFactory>

#include "board/Form1.h"
#include "board/Windows.h"
#include "control/frmCtl.h"
#include "host/Fonts.h"
#include "host/TerminationSignals.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // One look on every desktop: the panel's coloured buttons rely on the palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Closing the control panel is the only way to end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    host::InstallFontStandIns();

    Form1& board = Windows::board();
    board.Form_Load();
    board.show();
    // A logout or `kill` ends the program as an answered close would, without the question.
    host::OnTerminationSignal([] { Windows::panel().EndProgram(); });
    const int result = QApplication::exec();
    Windows::destroyAll();
    return result;
}
