#pragma once

#include <QString>

// The keypad's entry of route (up to 5 digits) and section (up to 3 digits).
class RouteEntry {
  public:
    enum class Target { Route, Section };
    static constexpr int RouteKey = 10;
    static constexpr int SectionKey = 11;
    static constexpr int RouteDigits = 5;
    static constexpr int SectionDigits = 3;

    // Keys 0 .. 9 append a digit to the target (ignored when it is full); key 10 and 11
    // choose route or section as the target and empty it.
    void PressKey(int key);

    // Puts route and section texts on the displays, the target unchanged.
    void Show(const QString& route, const QString& section);

    Target KeypadTarget() const { return m_target; }
    const QString& RouteText() const { return m_route; }
    const QString& SectionText() const { return m_section; }

  private:
    // Digits typed before the first "系統" go to the section.
    Target m_target = Target::Section;
    QString m_route;
    QString m_section;
};
