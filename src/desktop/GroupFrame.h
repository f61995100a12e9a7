#pragma once

#include <QWidget>

// A titled frame drawn as the style draws a group box. QGroupBox measures its title the moment
// it is given one, which loads the whole font system; this frame measures its title only when
// it paints, so a window made of them needs no font until it is first drawn.
class GroupFrame : public QWidget {
    Q_OBJECT
  public:
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_title;
};
