// Draws the board and the control panel after sample route 1 is set, side by side in one
// picture, for the user guide: screenshot <data folder> <picture file>. The data folder holds
// both the fare files and the announcement files, so the tape group shows as it does in use.
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <cstdio>

#include "app/ProgramWindows.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "desktop/StandardLook.h"
#include "options/Options.h"
#include "sound/VoiceModules.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenshot <data folder> <picture file>\n");
        return 2;
    }
    desktop::SetUpApplication();
    VoiceModules::SetSearchFolders({QStringLiteral(FAREBOARD_MODULE_FOLDER)});

    FareBoardWindow& board = ProgramWindows::board();
    board.startUp();
    board.show();
    const QString dataFolder = QString::fromLocal8Bit(argv[1]);
    ProgramWindows::options().FareDataFolder = dataFolder;
    ProgramWindows::options().AnnounceDataFolder = dataFolder;
    ControlPanel& panel = ProgramWindows::panel();
    // As an operator keys it in: "系統" 1, "区間" 1, "リセット", then one stop forward.
    for (int key : {10, 1, 11, 1})
        panel.keypadKey(key).click();
    panel.resetButton(1).click();
    panel.stepButton(1).click();
    QApplication::processEvents();

    constexpr int Gap = 12;
    const QImage boardFace = board.grab().toImage();
    const QImage panelFace = panel.grab().toImage();
    QImage picture(boardFace.width() + Gap + panelFace.width(),
                   qMax(boardFace.height(), panelFace.height()), QImage::Format_RGB32);
    picture.fill(QColor(48, 48, 48));
    QPainter painter(&picture);
    painter.drawImage(0, 0, boardFace);
    painter.drawImage(boardFace.width() + Gap, picture.height() - panelFace.height(), panelFace);
    painter.end();
    const bool saved = picture.save(QString::fromLocal8Bit(argv[2]));
    ProgramWindows::destroyAll();
    if (!saved) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
