#pragma once

#include <QImage>
#include <QWidget>

// The white ticket preview area. What is drawn into its image stays until cleared and
// survives repaints; the widget only shows it.
class TicketPreview : public QWidget {
    Q_OBJECT
  public:
    explicit TicketPreview(QWidget* parent);

    // The persistent image, as large as the widget.
    QImage& Image();
    // Blanks the image to white.
    void Clear();

  signals:
    void rightButtonPressed(const QPoint& globalPosition);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // Resizes the image to the widget, also before the widget has been shown.
    void fitImage();

    QImage m_image;
};
