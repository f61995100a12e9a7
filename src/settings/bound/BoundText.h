#pragma once

#include "settings/bound/BoundControl.h"

class QLineEdit;
class QString;

// A text box holding a path as free text; whatever is typed or chosen is the field.
class BoundText : public BoundControl {
    Q_OBJECT
  public:
    BoundText(QLineEdit& box, QString& field);
    void Show() override;

  private:
    QLineEdit& m_box;
    QString& m_field;
};
