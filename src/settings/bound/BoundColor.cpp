/*
 * Keeps a button's face and a colour field alike: the constructor paints the button from the
 * field, and a click lets the colour chooser change both.
 */
#include "settings/bound/BoundColor.h"

#include <QPushButton>

BoundColor::BoundColor(QPushButton& button, BgrColor& field, CustomColorTable& customColors)
    : BoundControl(&button), m_button(button), m_field(field), m_customColors(customColors) {
    m_button.setText(QString());
    m_button.setAutoFillBackground(true);
    Show();
    connect(&button, &QPushButton::clicked, this, &BoundColor::chooseColor);
}

void BoundColor::Show() {
    QPalette palette = m_button.palette();
    palette.setColor(QPalette::Button, toQColor(m_field));
    m_button.setPalette(palette);
}

void BoundColor::chooseColor() {
    // The chooser works on a copy, so the field changes only when the result is not 0.
    BgrColor color = m_field;
    if (desktop::ChooseColor(m_button.window(), color, m_customColors) != 0) {
        m_field = color;
        Show();
    }
    emit picked();
}
