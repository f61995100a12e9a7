#include <QApplication>

#include "app/PassengerDisplayLink.h"
#include "app/ProgramWindows.h"
#include "board/Form1.h"
#include "control/frmCtl.h"
#include "host/FontWarmUp.h"
#include "host/StandardLook.h"
#include "host/TerminationSignals.h"

int main(int argc, char** argv) {
    const host::FontWarmUp fonts;
    QApplication app(argc, argv);
    host::SetUpApplication();

    Form1& board = ProgramWindows::board();
    board.Form_Load();
    board.show();
    int result = 0;
    {
        // Stops serving before the windows it reads end.
        const PassengerDisplayLink passengerDisplay(board, ProgramWindows::panel());
        // A logout or `kill` ends the program as an answered close would, without the question.
        host::OnTerminationSignal([] { ProgramWindows::panel().EndProgram(); });
        result = QApplication::exec();
    }
    ProgramWindows::destroyAll();
    return result;
}
