#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include "board/PanelGuides.h"
#include "board/PanelPicture.h"
#include "host/Fonts.h"

// Writes the board's built-in panel picture to a file, as a template for a user panel;
// with --guides the places of the cells, labels and stop-name display are outlined. With
// --pixels it writes the bare 32-bit pixels, which the build stores for the board.
int main(int argc, char** argv) {
    // The picture is drawn off screen: no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    host::InstallFontStandIns();

    QStringList words = app.arguments().mid(1);
    const bool guides = words.removeAll(QStringLiteral("--guides")) > 0;
    const bool pixels = words.removeAll(QStringLiteral("--pixels")) > 0;
    QTextStream err(stderr);
    if (words.size() != 1) {
        err << "usage: panelpicture [--guides] [--pixels] OUT.png|OUT.bmp|OUT.jpg\n";
        return 2;
    }
    const QImage panel = BuiltInPanelPicture();
    const QImage picture = guides ? WithPanelGuides(panel) : panel;
    QFile out(words[0]);
    const bool written = pixels ? out.open(QIODevice::WriteOnly) &&
                                      out.write(reinterpret_cast<const char*>(picture.constBits()),
                                                picture.sizeInBytes()) == picture.sizeInBytes()
                                : picture.save(words[0]);
    if (!written) {
        err << "panelpicture: cannot write " << words[0] << "\n";
        return 1;
    }
    return 0;
}
