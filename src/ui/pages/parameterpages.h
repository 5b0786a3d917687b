// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TParameterPages: the nine parameter pages of the main window as one
// configuration panel. It builds each page into its tab, owns the edit pipeline that every
// control of the pages (and of the special-settings window) runs, the refresh flag that
// keeps a refresh from being taken for an edit, the focus highlight, the range hint and
// the feature check boxes' group enabling.
//
// The edit pipeline, GUIChangedExecute: refresh guard, the two RPM boxes to whole
// hundreds, the range check of the changed box, then TDataMap::ApplyEdit (undo point,
// date, every control into the model, the change of a preset, the blocks of the control's
// page written, unsaved mark, refresh of every panel). Each user action runs it once.

#include "parameterpage.h"

#include "config/datamap.h"
#include "ui/main/configpanel.h"
#include "ui/main/dialogservice.h"
#include "ui/main/formdialog.h" // formmain.h needs it complete
#include "ui/main/formmain.h"
#include "ui/main/windowmodule.h"

#include <QList>
#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class QCheckBox;

#include "ui/widgets/focusgradient.h"
#include "ui/widgets/numberedit.h"

namespace ambrel::ui {

// What a handler adds to the pipeline: a change made after the controls are taken in (a
// preset), blocks written besides the page's, or a whole write instead of blocks.
struct TPipelineExtras {
    std::function<void(TDataMap&)> Change;
    QList<int> ExtraBlocks;
    QString WholeWrite; // not empty: DownloadAll with this progress text
    bool Write = true;
    bool PageBlocks = true; // false: only ExtraBlocks are written
};

class TParameterPages final : public QObject, public TConfigPanel {
    Q_OBJECT
public:
    TParameterPages(TFormMain& main, const TWindowContext& context);
    ~TParameterPages() override;

    // --- The edit pipeline ---
    // `control` changed (null: the action GUIChanged); `page` is the page whose blocks the
    // edit writes (None: the control's own page).
    TEditOutcome GUIChangedExecute(QWidget* control, const TPipelineExtras& extras = {},
                                   TConfigPage page = TConfigPage::None);
    bool GuiRefreshing() const { return m_refreshing > 0; }
    // Marks a refresh for its lifetime (nested scopes allowed).
    class TRefreshScope {
    public:
        explicit TRefreshScope(TParameterPages& pages) : m_pages(pages) { ++m_pages.m_refreshing; }
        ~TRefreshScope() { --m_pages.m_refreshing; }
        TRefreshScope(const TRefreshScope&) = delete;
        TRefreshScope& operator=(const TRefreshScope&) = delete;

    private:
        TParameterPages& m_pages;
    };
    // Whether the set-up wizard shows (its edits take no undo point); none yet: false.
    void SetWizardVisibleQuery(std::function<bool()> query) { m_wizardVisible = std::move(query); }
    bool WizardVisible() const { return m_wizardVisible && m_wizardVisible(); }

    // --- Copies between the model and the pages ---
    void ShowParameters();
    // EnableGroupBox: the controls of a feature check box's group follow it; a user's
    // click also highlights the group and runs the pipeline.
    void EnableGroupBox(QCheckBox* box, bool userAction);

    // --- Shared controls ---
    TFocusGradient* FocusedBoxGradient() const { return m_gradient; }
    QLineEdit* GUIShowRangeLabel() const { return m_rangeLabel; }
    void BoxEnter(QWidget* container);
    void BoxExit();
    void GUIShowRangeExecute(TNumberEdit* box);
    void GUIHideRangeExecute();
    void ShowRangeHint();

    // --- What the pages use ---
    TDataMap& Config() { return m_config; }
    TFormMain& Main() { return m_main; }
    TDialogService& Dialogs() { return m_context.Dialogs; }
    const TWindowContext& Context() const { return m_context; }
    int HardwareVersion() const;
    bool EcuConnected() const;
    const QList<TParameterPage*>& Pages() const { return m_pages; }
    TParameterPage* PageOf(const QWidget* control) const;
    // Every control of the pages bound to a parameter, for tests and tools.
    QList<TParameterBinder::TBound> Bindings() const;

    // --- TConfigPanel ---
    void ReadFromGUI(TConfiguration& config) override;
    void RefreshGUI(const TDataMap& config) override;
    void RefreshDependentControls() override;
    void StrategyChanged(int strategyFlag) override;
    void ApplyVisibilityRules(int strategyFlag) override;

private:
    void ApplyFeatureGroups();
    void FocusChanged(QWidget* now);

    TFormMain& m_main;
    const TWindowContext m_context;
    TDataMap& m_config;
    QList<TParameterPage*> m_pages;
    QList<QWidget*> m_focusContainers;
    // Both move between the pages' groups, and go with the window.
    QPointer<TFocusGradient> m_gradient;
    QPointer<QLineEdit> m_rangeLabel;
    QPointer<TNumberEdit> m_hintBox;
    int m_refreshing = 0;
    std::function<bool()> m_wizardVisible;
};

} // namespace ambrel::ui
