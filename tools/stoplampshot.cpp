// Draws the board with the lamp "とまります" lit, after sample route 1 is set and the bus has
// left its first stop, for the user guide: stoplampshot <data folder> <picture file> [scale].
#include <QApplication>
#include <QPushButton>
#include <cstdio>

#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "desktop/StandardLook.h"
#include "drive/BusDrive.h"
#include "options/Options.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: stoplampshot <data folder> <picture file> [scale]\n");
        return 2;
    }
    desktop::SetUpApplication();
    FareBoardWindow& board = ProgramWindows::board();
    board.startUp();
    board.setScale(argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 1);
    board.show();
    const QString dataFolder = QString::fromLocal8Bit(argv[1]);
    ProgramWindows::options().FareDataFolder = dataFolder;
    ControlPanel& panel = ProgramWindows::panel();
    for (int key : {10, 1, 11, 1})
        panel.keypadKey(key).click();
    panel.resetButton(1).click();
    panel.stepButton(1).click();
    // The picture needs the lamp, not its chime or its sentence.
    panel.drive().stopAnnouncer().setOutputs({[] { return drive::StopButtonSettings{}; },
                                              [](const QString&) {}, [] { return false; },
                                              [](const QString&) {}});
    board.StopButtonAction().trigger();
    QApplication::processEvents();
    const bool saved = board.grab().toImage().save(QString::fromLocal8Bit(argv[2]));
    ProgramWindows::destroyAll();
    if (!saved) {
        std::fprintf(stderr, "stoplampshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
