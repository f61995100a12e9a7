#pragma once

#include <QGroupBox>
#include <utility>
#include <vector>

#include "desktop/ColorChooser.h"
#include "settings/bound/BoundControl.h"

struct Options;

// What every page edits: the options record and the colour chooser's custom colours.
struct PageContext {
    Options& options;
    CustomColorTable& customColors;
};

// One page of the options dialog. A page builds its widgets in CreateWidgets() and wires them
// in ConnectWidgets(); its bound controls are made through bind(), in the order in which the
// settings load puts their fields on them.
class OptionsPage : public QGroupBox {
    Q_OBJECT
  public:
    OptionsPage(const QString& caption, PageContext context, QWidget* parent);

    // Every bound control shows its field again, in order, raising its change handlers.
    virtual void ShowOptions();

  protected:
    template <typename Bound, typename... Args>
    Bound& bind(Args&&... args) {
        auto* bound = new Bound(std::forward<Args>(args)...);
        m_bound.push_back(bound);
        return *bound;
    }

    Options& options() { return m_context.options; }
    CustomColorTable& customColors() { return m_context.customColors; }

  private:
    PageContext m_context;
    std::vector<BoundControl*> m_bound;
};
