/*
 * Runs a page's bindings in the order in which bind() registered them.
 */
#include "settings/pages/OptionsPage.h"

OptionsPage::OptionsPage(const QString& caption, PageContext context, QWidget* parent)
    : QGroupBox(caption, parent), m_context(context) {}

void OptionsPage::ShowOptions() {
    for (BoundControl* bound : m_bound)
        bound->Show();
}
