// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TParameterPage: what the nine parameter pages have in common. A page is a widget made
// from its Qt Designer form, with one binding table (binder.h) that says which control
// edits which parameter. The page copies the model into its controls (Show), takes them
// back (Read) and hands every committed value to the edit pipeline of TParameterPages,
// unless it has a handler of its own for that control (the presets). After the
// values it applies its enable and show rules (AfterShow).

#include "binder.h"

#include "config/configview.h"

#include <QWidget>
#include <initializer_list>

class QCheckBox;

namespace ambrel {
class TDataMap;
} // namespace ambrel

namespace ambrel::ui {

class TParameterPages;

class TParameterPage : public QWidget {
    Q_OBJECT
public:
    TParameterPage(TParameterPages& host, TConfigPage page, QWidget* parent);

    // The page whose blocks this page's edits write.
    TConfigPage ConfigPage() const { return m_page; }
    TParameterBinder& Binder() { return m_binder; }
    const TParameterBinder& Binder() const { return m_binder; }

    // The model into the controls, then the enable and show rules.
    void Show(const TDataMap& config);
    // The controls into the model.
    virtual void Read(TConfiguration& config) const;
    // The controls that follow the strategy (captions, bounds).
    virtual void StrategyChanged(int /*strategyFlag*/) {}
    // The main window's visibility rules for this page's controls.
    virtual void ApplyVisibilityRules(int /*strategyFlag*/) {}
    // The feature check boxes of the page (their groups follow them).
    virtual QList<QCheckBox*> FeatureBoxes() const { return {}; }
    // The groups and panels that are highlighted while they hold the focus.
    virtual QList<QWidget*> FocusContainers() const { return {}; }

protected:
    // Binds the table and connects every control's committed value to Edited.
    void Setup(std::span<const TBinding> rows);
    // A control's committed value: the edit pipeline, unless the page handles it.
    virtual void Edited(QWidget* control);
    virtual void AfterShow(const TDataMap&) {}
    // The texts of the form in the current language, then the page's own.
    virtual void RetranslateUi() = 0;
    // Group captions are shown with one blank before and after the text.
    void PadGroupTitles();
    // A control of the page by object name (null when there is none).
    QWidget* Child(const char* name) const;
    void SetEnabled(std::initializer_list<const char*> names, bool enabled) const;
    void SetShown(std::initializer_list<const char*> names, bool shown) const;
    void changeEvent(QEvent* event) override;

    TParameterPages& m_host;
    TConfigPage m_page;
    TParameterBinder m_binder;
};

} // namespace ambrel::ui
