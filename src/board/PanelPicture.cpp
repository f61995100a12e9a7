/*
 * Paints the board's front in code, back to front: the frame and white face, the dark strip around
 * the stop name, the printed texts, and pale digits under the cells. Positions come from
 * BoardLayout or are worked out from its rectangles, so most of the print moves with the layout.
 * The helpers share one painter, and each sets the pen and font it needs.
 */
#include "board/PanelPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "board/BoardLayout.h"
#include "host/Fonts.h"
#include "options/Options.h"

namespace {

const QColor FrameGrey(200, 200, 204);
const QColor FaceWhite(250, 250, 248);
const QColor StripGrey(70, 70, 74);
const QColor InkBlack(30, 30, 30);
const QColor SegmentGrey(226, 226, 226);

void drawFace(QPainter& painter) {
    painter.fillRect(0, 0, BoardLayout::Width, BoardLayout::Height, FrameGrey);
    QPainterPath face;
    face.addRoundedRect(QRectF(5, 5, BoardLayout::Width - 10, BoardLayout::Height - 10), 9, 9);
    painter.fillPath(face, FaceWhite);
    painter.setPen(QPen(QColor(160, 160, 166), 1));
    painter.drawPath(face);
}

void drawStopNameStrip(QPainter& painter) {
    const QRect name = BoardLayout::StopNameRect;
    // The strip reaches 6 pixels past the stop name on each side, hence 12 more in width, and
    // keeps 12 pixels clear at top and bottom.
    const QRect strip(name.left() - 6, 12, name.width() + 12, BoardLayout::Height - 24);
    QPainterPath path;
    path.addRoundedRect(strip, 4, 4);
    painter.fillPath(path, StripGrey);
    painter.setPen(Qt::white);
    painter.setFont(host::MakeFont(QStringLiteral("ＭＳ ゴシック"), 8, true));
    // QRect::bottom() is the last row inside the rectangle, so the foot starts one row below the
    // name and its height is the plain difference of the two bottoms.
    const QRect foot(strip.left(), name.bottom() + 1, strip.width(),
                     strip.bottom() - name.bottom());
    painter.drawText(foot, Qt::AlignCenter, QStringLiteral("まで"));
}

void drawTexts(QPainter& painter) {
    painter.setPen(InkBlack);
    const int cellsLeft = BoardLayout::CellPlace(1).x();
    // right() is the last column inside the cell; one more gives the edge that the widths below
    // are measured from.
    const int cellsRight = BoardLayout::CellRect(8).right() + 1;

    painter.setFont(host::MakeFont(QStringLiteral("ＭＳ 明朝"), 26, true));
    painter.drawText(QRect(cellsLeft, 8, cellsRight - cellsLeft - 150, 54), Qt::AlignCenter,
                     QStringLiteral("運　賃"));

    painter.setFont(host::MakeFont(QStringLiteral("ＭＳ ゴシック"), 12, true));
    painter.drawText(QRect(cellsRight - 160, 14, 160, 22), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("小児は半額"));
    painter.setFont(host::MakeFont(QStringLiteral("ＭＳ ゴシック"), 7, false));
    painter.drawText(QRect(cellsRight - 160, 38, 160, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("ただし5円は10円に切り上げ"));

    painter.setFont(host::MakeFont(QStringLiteral("ＭＳ ゴシック"), 8, true));
    const QRect firstLabel = BoardLayout::LabelRect(1);
    painter.drawText(
        QRect(BoardLayout::StopNameRect.right() + 8, firstLabel.top() - 2,
              cellsLeft - BoardLayout::StopNameRect.right() - 10, firstLabel.height() + 4),
        Qt::AlignCenter, QStringLiteral("整理券"));
}

// Dim segment patterns where the cells sit, as printed under the real windows.
void drawSegmentPatterns(QPainter& painter) {
    QFont digits = host::MakeFont(QStringLiteral("R_OvizeR"), 13, false);
    painter.setFont(digits);
    painter.setPen(SegmentGrey);
    for (int cell = 1; cell <= Options::CellCount; ++cell) {
        painter.drawText(BoardLayout::CellRect(cell), Qt::AlignCenter, QStringLiteral("8888"));
    }
}

}  // namespace

QImage BuiltInPanelPicture() {
    QImage picture(BoardLayout::Width, BoardLayout::Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A new QImage holds undefined pixels. The face has to come first because its opening fillRect
    // covers the whole picture; later steps paint only parts.
    drawFace(painter);
    drawStopNameStrip(painter);
    drawTexts(painter);
    drawSegmentPatterns(painter);
    return picture;
}
