#pragma once

#include "settings/bound/BoundControl.h"

class QLabel;
class QString;

// A label whose caption is the field. Code that changes the caption goes through setText, so
// the field and the label never differ.
class BoundCaption : public BoundControl {
    Q_OBJECT
  public:
    BoundCaption(QLabel& label, QString& field);
    void setText(const QString& text);
    void Show() override;

  private:
    QLabel& m_label;
    QString& m_field;
};
