// Draws the LCD display "液晶表示" for the user guide: lcdshots <fare folder> <picture folder>.
// Route 1 of the folder is set and stepped to its fifth stop; the pictures are of both themes at
// 1920 x 1080 and 800 x 480, the black ones with the night switch on and the stop requested.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "drive/BusDrive.h"
#include "drive/TapePlayer.h"
#include "host/Fonts.h"
#include "host/Wait.h"
#include "lcd/LcdPicture.h"
#include "options/Options.h"

namespace {

// The route set's lamp test need not be waited for.
class NoWaits final : public host::WaitService {
  public:
    void sleep(int) override {}
    qint64 now() const override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lcdshots <fare folder> <picture folder>\n");
        return 2;
    }
    host::InstallFontStandIns();
    NoWaits waits;
    host::setWaitService(&waits);
    Options options = DefaultOptions();
    options.FareDataFolder = QString::fromLocal8Bit(argv[1]);
    options.AnnounceDataFolder = options.FareDataFolder;
    options.SoundRouteSet.clear();
    options.StepSound.File.clear();
    drive::TapePlayer tape(options);
    drive::BusDrive drive(options, tape);
    drive.setRoute(QStringLiteral("1"), QStringLiteral("1"));
    drive.showStop(5);
    const QDateTime time(QDate(2026, 12, 20), QTime(17, 42));
    const QString folder = QString::fromLocal8Bit(argv[2]);
    int failures = 0;
    for (const lcd::Theme theme : {lcd::Theme::White, lcd::Theme::Black}) {
        if (theme == lcd::Theme::Black) {
            drive.setNightFare(true);
            drive.showStop(5);
        }
        drive::BusState state = drive.state();
        // The stop button is pressed in the picture: its lamp is shown as it lights.
        state.stopRequested = theme == lcd::Theme::Black;
        for (const QSize size : {QSize(1920, 1080), QSize(800, 480)}) {
            QImage picture(size, QImage::Format_RGB32);
            QPainter painter(&picture);
            lcd::DrawLcd(painter, state, size, theme, 0, time);
            painter.end();
            const QString name = QStringLiteral("%1/lcd-%2-%3x%4.png")
                                     .arg(folder, lcd::ThemeKey(theme))
                                     .arg(size.width())
                                     .arg(size.height());
            if (!picture.save(name)) {
                std::fprintf(stderr, "lcdshots: cannot write %s\n", qPrintable(name));
                ++failures;
            }
        }
    }
    host::setWaitService(nullptr);
    return failures == 0 ? 0 : 1;
}
