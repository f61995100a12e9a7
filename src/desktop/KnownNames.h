#pragma once

#include <QObject>
#include <QString>

// Every control keeps the name it has always been known by as its object name, and an element
// of a control array that name and its index ("Command2_0"), so that a search for the name
// finds the control in the code and in a running program.
namespace desktop {

inline void nameControl(QObject* control, const QString& name) {
    if (control)
        control->setObjectName(name);
}

// Elements not made (nullptr) are left out.
template <typename Controls>
void nameControls(const Controls& controls, const QString& name) {
    for (size_t i = 0; i < std::size(controls); ++i)
        nameControl(controls[i], name + u'_' + QString::number(i));
}

}  // namespace desktop
