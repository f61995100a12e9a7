#include "control/ReversedScrollBar.h"

ReversedScrollBar::ReversedScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // The thumb is drawn and dragged from the right; the step actions still count from the
    // left, so each one is turned round before its value is taken.
    setInvertedAppearance(true);
    connect(this, &QAbstractSlider::actionTriggered, this, &ReversedScrollBar::reverseStep);
}

void ReversedScrollBar::reverseStep(int action) {
    // The position already holds the step, cut at the ends; the value is still the one
    // before it, so the step is taken again from the value, the other way.
    int step = 0;
    switch (action) {
        case SliderSingleStepAdd:
            step = -singleStep();
            break;
        case SliderSingleStepSub:
            step = singleStep();
            break;
        case SliderPageStepAdd:
            step = -pageStep();
            break;
        case SliderPageStepSub:
            step = pageStep();
            break;
        default:
            return;
    }
    setSliderPosition(qBound(minimum(), value() + step, maximum()));
}
