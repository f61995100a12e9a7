/*
 * Sends each keypad digit to the display that the last target key chose, within that display's
 * length.
 */
#include "control/RouteEntry.h"

void RouteEntry::PressKey(int key) {
    if (key == RouteKey) {
        m_target = Target::Route;
        m_route.clear();
        return;
    }
    if (key == SectionKey) {
        m_target = Target::Section;
        m_section.clear();
        return;
    }
    if (key < 0 || key > 9)
        return;
    QString& display = m_target == Target::Route ? m_route : m_section;
    const int limit = m_target == Target::Route ? RouteDigits : SectionDigits;
    if (display.size() >= limit)
        return;
    display.append(QChar(u'0' + key));
}

void RouteEntry::Show(const QString& route, const QString& section) {
    // Texts that are too long keep their first digits, so "1234567" becomes "12345" and PressKey's
    // limits still hold.
    m_route = route.left(RouteDigits);
    m_section = section.left(SectionDigits);
}
