/*
 * Sets the application's style and start-up state, and gives widgets the application's palette in
 * place of colours inherited from a parent. UseStandardLook takes that palette from
 * StandardPalette, which caches it in function statics.
 */
#include "desktop/StandardLook.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>
#include <optional>

#include "host/Fonts.h"
#include "host/InstallLayout.h"
#include "host/JapaneseTexts.h"

namespace desktop {

void SetUpApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Closing the last window does not end the event loop; the program has to quit explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    host::InstallFontStandIns();
    host::UseJapaneseTexts();
    host::StartInInstalledSamples();
}

// The panel asks for it once for every control it colours: it is made again only when the
// application's palette changes.
QPalette StandardPalette() {
    static std::optional<qint64> madeFrom;
    static QPalette palette;
    const QPalette standard = QApplication::palette();
    if (madeFrom == standard.cacheKey())
        return palette;
    // Setting the colours one by one marks each role as explicitly set, so a widget given this
    // palette does not take the role from its parent.
    palette = QPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, standard.color(g, r));
        }
    }
    madeFrom = standard.cacheKey();
    return palette;
}

void UseStandardLook(QWidget& widget) {
    widget.setPalette(StandardPalette());
    widget.setAutoFillBackground(true);
}

}  // namespace desktop
