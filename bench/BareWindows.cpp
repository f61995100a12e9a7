#include <QApplication>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

// The yardstick of the start-up benchmark: a bare Qt program that shows two windows of the
// board's and the control panel's sizes, the board borderless and rounded, in the same places.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget board(nullptr, Qt::FramelessWindowHint);
    board.resize(596, 244);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, 596, 244), 20, 20);
    board.setMask(QRegion(shape.toFillPolygon().toPolygon()));
    QWidget panel;
    panel.resize(353, 173);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    panel.move(screen.right() - 353, screen.bottom() - 173);
    panel.show();
    board.move(0, 0);
    board.show();
    return QApplication::exec();
}
