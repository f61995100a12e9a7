/*
 * Draws a GroupFrame and a QGroupBox under the same settings and compares the two images pixel by
 * pixel, so the group box itself is the measure and no stored picture is needed.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPalette>

#include "desktop/GroupFrame.h"
#include "host/Fonts.h"

namespace {

struct Look {
    QString title;
    bool enabled;
};

// A template so that both widgets go through the very same steps; a palette, font or size set on
// one alone would show up as a difference.
template <typename Widget>
QImage Drawn(Widget& widget, const Look& look) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(96, 96, 96));
    palette.setColor(QPalette::WindowText, Qt::yellow);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    widget.setFont(
        host::MakeFont(host::InstalledFace(QStringLiteral("ＭＳ Ｐゴシック")), 9, false));
    widget.setGeometry(0, 0, 86, 85);
    widget.setEnabled(look.enabled);
    return widget.grab().toImage();
}

}  // namespace

// The panel's groups look exactly as group boxes with the same title would.
TEST(GroupFrame, DrawsEveryPixelAsAGroupBox) {
    const Look looks[] = {{QStringLiteral("音合使用不可"), true},
                          {QStringLiteral("音合使用可"), false},
                          {QStringLiteral("バックライト"), true}};
    for (const Look& look : looks) {
        QGroupBox box(look.title);
        GroupFrame frame(look.title);
        const QImage expected = Drawn(box, look);
        EXPECT_EQ(Drawn(frame, look), expected) << look.title.toStdString() << look.enabled;
    }
}

TEST(GroupFrame, ANewTitleIsDrawnAndNamesTheFrame) {
    GroupFrame frame(QStringLiteral("音合使用不可"));
    // The new title is shorter than the first, so a size or text kept from the old one would show
    // in the comparison below.
    frame.setTitle(QStringLiteral("音合使用可"));
    EXPECT_EQ(frame.title(), QStringLiteral("音合使用可"));
    EXPECT_EQ(frame.accessibleName(), QStringLiteral("音合使用可"));
    QGroupBox box(QStringLiteral("音合使用可"));
    const Look look{frame.title(), true};
    const QImage expected = Drawn(box, look);
    EXPECT_EQ(Drawn(frame, look), expected);
}
