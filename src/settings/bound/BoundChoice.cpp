/*
 * Keeps a group of radio buttons and their flags equal. A click goes through select(), which
 * rewrites the flags, and Show() first resolves the stored flags into a consistent set; both then
 * call put() to draw the buttons and emit selected() last, so listeners find flags and buttons
 * settled.
 */
#include "settings/bound/BoundChoice.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "options/OptionFields.h"

namespace {
constexpr qint16 SelectedFlag = -1;
}

BoundChoice::BoundChoice(std::vector<QRadioButton*> buttons, std::vector<qint16*> flags)
    : BoundControl(buttons.front()), m_buttons(std::move(buttons)), m_flags(std::move(flags)) {
    // Button i belongs to flag i throughout, and the base constructor has already used the first
    // button, so the lists must not be empty.
    Q_ASSERT(m_buttons.size() == m_flags.size());
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // The group keeps the exclusion itself, since the record may select none.
        m_buttons[i]->setAutoExclusive(false);
        connect(m_buttons[i], &QRadioButton::clicked, this,
                [this, i] { select(static_cast<int>(i)); });
    }
    // This only draws: no signal is emitted and the flags stay as stored, so several buttons may
    // show as checked until Show() resolves them.
    put();
}

BoundChoice::BoundChoice(QRadioButton& first, QRadioButton& second, Options::FlagPair& flags)
    : BoundChoice({&first, &second}, {&flags.first, &flags.second}) {}

void BoundChoice::select(int index) {
    for (size_t i = 0; i < m_flags.size(); ++i)
        *m_flags[i] = static_cast<int>(i) == index ? SelectedFlag : 0;
    put();
    emit selected(index);
}

void BoundChoice::put() {
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const QSignalBlocker blocker(m_buttons[i]);
        m_buttons[i]->setChecked(Options::Selected(*m_flags[i]));
    }
}

void BoundChoice::Show() {
    std::vector<qint16> stored;
    for (const qint16* flag : m_flags)
        stored.push_back(*flag);
    std::vector<qint16> shown(m_flags.size(), 0);
    const std::vector<int> selections = TakeFlagGroup(stored, shown);
    for (size_t i = 0; i < m_flags.size(); ++i)
        *m_flags[i] = shown[i];
    put();
    // Several selections raise the signal once each, in order; none raises nothing.
    for (int index : selections)
        emit selected(index);
}
