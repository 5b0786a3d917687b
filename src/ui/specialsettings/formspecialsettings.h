// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormSpecialSettings: the special settings window, caption "Special settings".
// The parameters set once per installation (cylinders, pressure reducer, the temperature
// that allows gas) and, on a second page, the adaptive learning of the gas and petrol maps.
// Modal, stays on top, centred on the main window; closing it only hides it.
//
// Its controls are ordinary editing controls: a binding table like the pages', read and
// refreshed with the model's other views (it is a configuration panel of the main window),
// and every change runs the main window's edit pipeline. While it shows, edits write (and
// a page upload reads) the blocks of its active page.

#include "ui/main/configpanel.h"
#include "ui/pages/binder.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFormSpecialSettings;
} // namespace Ui

namespace ambrel {
class TDataMap;
} // namespace ambrel

namespace ambrel::ui {

class TFormMain;
class TParameterPages;

class TFormSpecialSettings final : public QDialog, public TConfigPanel {
    Q_OBJECT
public:
    TFormSpecialSettings(TFormMain& main, TParameterPages& pages, TDataMap& config);
    ~TFormSpecialSettings() override;

    const TParameterBinder& Binder() const { return m_binder; }
    // The model into the controls (a refresh, never an edit), with the groups that the
    // adaptivity switches show.
    void RefreshSpecialSettings();

    // --- TConfigPanel ---
    void ReadFromGUI(TConfiguration& config) override;
    void RefreshGUI(const TDataMap& config) override;
    void StrategyChanged(int strategyFlag) override;
    TConfigPage VisiblePage() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Edited(QWidget* control);
    void ComboBoxReducerChange();
    void PageControlChange();
    void ApplySpecialSettingsTexts();

    TFormMain& m_main;
    TParameterPages& m_pages;
    TDataMap& m_config;
    std::unique_ptr<Ui::TFormSpecialSettings> ui;
    TParameterBinder m_binder;
};

} // namespace ambrel::ui
