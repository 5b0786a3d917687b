// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A part of the main window that shows some of the configuration: a parameter page, the
// map editors, the special-settings window. The main window is the model's one view
// (TConfigView); it hands each of the model's calls on to every panel registered with
// TFormMain::AddConfigPanel, in the order they were registered. Every call has a default
// that does nothing, so a panel overrides only what it shows.

#include "config/configview.h"

namespace ambrel {
class TDataMap;
struct TConfiguration;
} // namespace ambrel

namespace ambrel::ui {

class TConfigPanel {
public:
    virtual ~TConfigPanel() = default;

    // The panel's controls into the model (before a block write or a file save).
    virtual void ReadFromGUI(TConfiguration&) {}
    // The model into the panel's controls. Changes the panel makes to its controls here
    // are never edits: the panel must not run the edit pipeline from them.
    virtual void RefreshGUI(const TDataMap&) {}
    // Controls whose state depends on other parameters (enable and show rules).
    virtual void RefreshDependentControls() {}
    // A map arrived or was restored: repaint the grids.
    virtual void RepaintMaps() {}
    // The strategy changed (0 Slave, 1 Compensated).
    virtual void StrategyChanged(int /*strategyFlag*/) {}
    // Whether some cylinder drives another cylinder's injector (the advance button).
    virtual void SetInjectorSequenceAdvanced(bool) {}
    // The main window's strategy visibility rules ran: the panel shows and enables its
    // controls after them.
    virtual void ApplyVisibilityRules(int /*strategyFlag*/) {}
    // A panel that stands in front of the pages while it shows (the special-settings
    // window) names the page whose blocks an edit writes and a page upload reads; None
    // leaves it to the main window's current page.
    virtual TConfigPage VisiblePage() const { return TConfigPage::None; }
};

} // namespace ambrel::ui
