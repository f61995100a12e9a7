#pragma once

#include "desktop/ColorChooser.h"
#include "settings/bound/BoundControl.h"

class QPushButton;

// A colour button without caption whose face colour is the field. A click opens the colour
// chooser from the face colour with the run's custom colours.
class BoundColor : public BoundControl {
    Q_OBJECT
  public:
    BoundColor(QPushButton& button, BgrColor& field, CustomColorTable& customColors);
    void Show() override;
    // The colour chooser from the face colour; a confirmed colour becomes the face colour.
    void chooseColor();

  signals:
    // The chooser has closed, confirmed or not.
    void picked();

  private:
    QPushButton& m_button;
    BgrColor& m_field;
    CustomColorTable& m_customColors;
};
