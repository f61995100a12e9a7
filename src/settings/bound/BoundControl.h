#pragma once

#include <QObject>

// Ties one control to one field of the options record. It writes the field on every change the
// operator makes, and Show() puts the field on the control again and raises the same change
// signals a click raises, so that whatever depends on the control follows.
class BoundControl : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    virtual void Show() = 0;
};
