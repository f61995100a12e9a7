#include <QApplication>

#include "app/LcdDisplayLink.h"
#include "app/PassengerDisplayLink.h"
#include "app/ProgramWindows.h"
#include "app/RecordingLink.h"
#include "app/SettingsFileLock.h"
#include "app/TimetableRunLink.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "desktop/DesktopModal.h"
#include "desktop/StandardLook.h"
#include "host/TerminationSignals.h"
#include "host/WindowImages.h"
#include "lcd/LcdWindow.h"

int main(int argc, char** argv) {
    host::SendWindowImagesOverTheConnection();
    QApplication app(argc, argv);
    desktop::SetUpApplication();
    desktop::InstallDesktopModal();

    // Until the windows exist an ending signal only closes the box it meets, so that a start
    // refused below ends at once without touching the settings file.
    host::OnTerminationSignal([] {});
    const SettingsFileLock lock;
    if (!lock.Taken())
        return 1;
    // A logout or `kill` ends the program as an answered close would, without the question;
    // also while a box of the start-up is shown, which is why it is in place before them.
    host::OnTerminationSignal([] { ProgramWindows::panel().EndProgram(); });
    FareBoardWindow& board = ProgramWindows::board();
    board.startUp();
    board.show();
    int result = 0;
    {
        // Stops serving before the windows it reads end.
        const PassengerDisplayLink passengerDisplay(board, ProgramWindows::panel());
        const TimetableRunLink timetableRun(board, ProgramWindows::panel());
        LcdDisplayLink lcdDisplay(board, ProgramWindows::panel());
        // Ends a recording still running before the windows it draws end.
        RecordingLink recording(board, ProgramWindows::panel());
        // The LCD display is recorded beside the board (or below it) while it is open.
        lcdDisplay.whenMade(
            [&recording](lcd::LcdWindow& window) { recording.recorder().pictures().add(window); });
        result = QApplication::exec();
    }
    ProgramWindows::destroyAll();
    return result;
}
