// SPDX-License-Identifier: GPL-3.0-or-later
#include "parameterpages.h"

#include "pageadvance.h"
#include "pagecorrection.h"
#include "pagedrivability.h"
#include "pageemulation.h"
#include "pagefueltrim.h"
#include "pagefunctions.h"
#include "pagegeneral.h"
#include "pageinjectors.h"
#include "pagesensors.h"

#include "link/linkmanager.h"
#include "ui/main/softtimers.h"
#include "ui/widgets/focusgradient.h"
#include "ui/widgets/numberedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace ambrel::ui {

namespace {

// Ticks of the main loop before the range hint shows under a focused box (about 0.9 s).
constexpr int kRangeHintTicks = 23;

// The two boxes whose values the range check brings to whole hundreds first.
const char* const kHundredBoxes[] = {"EditSwitchRPM", "EditTPSRPMThreshold"};

bool IsPanel(const QWidget* w) {
    return qobject_cast<const QFrame*>(w) && w->objectName().startsWith(QLatin1String("Panel"));
}

} // namespace

TParameterPages::TParameterPages(TFormMain& main, const TWindowContext& context)
    : QObject(&main), m_main(main), m_context(context), m_config(context.Config) {
    setObjectName(QStringLiteral("ParameterPages"));
    const auto place = [&](TPageIndex index, TParameterPage* page) {
        QWidget* tab = main.Page(index);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(4, 4, 4, 4);
        layout->addWidget(page);
        m_pages << page;
        for (QWidget* container : page->FocusContainers())
            m_focusContainers << container;
    };
    place(pageGeneral, new TPageGeneral(*this, main.Page(pageGeneral)));
    place(pageFunctions, new TPageFunctions(*this, main.Page(pageFunctions)));
    place(pageInjectors, new TPageInjectors(*this, main.Page(pageInjectors)));
    place(pageEmulation, new TPageEmulation(*this, main.Page(pageEmulation)));
    place(pageFuelTrim, new TPageFuelTrim(*this, main.Page(pageFuelTrim)));
    place(pageCorrections, new TPageCorrection(*this, main.Page(pageCorrections)));
    place(pageDrivability, new TPageDrivability(*this, main.Page(pageDrivability)));
    place(pageTimeAdvance, new TPageAdvance(*this, main.Page(pageTimeAdvance)));
    place(pageSensors, new TPageSensors(*this, main.Page(pageSensors)));

    m_gradient = new TFocusGradient(main.Pages());
    m_gradient->setObjectName(QStringLiteral("FocusedBoxGradient"));
    m_rangeLabel = new QLineEdit(main.Pages());
    m_rangeLabel->setObjectName(QStringLiteral("GUIShowRangeLabel"));
    m_rangeLabel->setReadOnly(true);
    m_rangeLabel->setFocusPolicy(Qt::NoFocus);
    m_rangeLabel->setText(QStringLiteral("min= 0, Max= 255"));
    m_rangeLabel->hide();

    m_context.SoftTimers.SetAction(TSoftTimer::RangeHint, [this] { ShowRangeHint(); });
    for (TParameterPage* page : m_pages)
        for (TNumberEdit* box : page->findChildren<TNumberEdit*>()) {
            connect(box, &TNumberEdit::FocusEntered, this, [this, box] { GUIShowRangeExecute(box); });
            connect(box, &TNumberEdit::FocusLeft, this, &TParameterPages::GUIHideRangeExecute);
        }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });

    main.AddConfigPanel(this);
    for (TParameterPage* page : m_pages)
        page->StrategyChanged(m_config.Config().StrategyFlag);
    ApplyVisibilityRules(m_config.Config().StrategyFlag);
}

TParameterPages::~TParameterPages() {
    m_context.SoftTimers.SetAction(TSoftTimer::RangeHint, {});
}

// ---------------------------------------------------------------- the edit pipeline

TEditOutcome TParameterPages::GUIChangedExecute(QWidget* control, const TPipelineExtras& extras, TConfigPage page) {
    // A refresh copies the model into the controls: what it changes is no edit.
    if (GuiRefreshing())
        return TEditOutcome::Applied;
    // A box that holds text that is no number is refused by the range check, whether
    // range checking is on or not.
    auto* changedBox = qobject_cast<TNumberEdit*>(control);
    const bool number = !changedBox || changedBox->HoldsNumber();
    // The RPM thresholds are edited in whole hundreds, whichever control changed.
    for (const char* name : kHundredBoxes)
        for (TParameterPage* p : m_pages)
            if (auto* box = qobject_cast<TNumberEdit*>(p->Binder().Control(QLatin1String(name))))
                if (box != changedBox || number)
                    box->SetValue(TDataMap::RoundToHundred(box->Value()));
    TEdit edit;
    if (changedBox)
        edit.Range = TEditRange{number ? changedBox->Value() : std::numeric_limits<double>::quiet_NaN(),
                                changedBox->Lower(), changedBox->Upper()};
    edit.UndoPoint = !WizardVisible();
    edit.Change = extras.Change;
    edit.WholeWrite = extras.WholeWrite;
    edit.Write = extras.Write;
    // The blocks of the page that holds the control: a value committed by leaving its box
    // for another page's tab is still written where it lives.
    if (page == TConfigPage::None) {
        const TParameterPage* owner = PageOf(control);
        page = owner ? owner->ConfigPage() : m_main.VisiblePage();
    }
    QList<int> blocks = extras.PageBlocks ? m_config.WriteBlocksOf(page) : QList<int>{};
    for (const int block : extras.ExtraBlocks)
        if (!blocks.contains(block))
            blocks << block;
    if (blocks.isEmpty() && extras.WholeWrite.isEmpty())
        edit.Write = false; // a page that writes nothing (the model still changes)
    edit.Blocks = blocks;
    return m_config.ApplyEdit(edit);
}

// ---------------------------------------------------------------- model and controls

void TParameterPages::ReadFromGUI(TConfiguration& config) {
    for (const TParameterPage* page : m_pages)
        page->Read(config);
    // The buzzer is the ECU menu's check mark.
    config.Buzzer = m_main.Action(TActionId::ECUBuzzer1)->isChecked();
}

void TParameterPages::RefreshGUI(const TDataMap&) {
    ShowParameters();
}

void TParameterPages::ShowParameters() {
    const TRefreshScope refreshing(*this);
    for (TParameterPage* page : m_pages)
        page->Show(m_config);
    ApplyFeatureGroups();
}

void TParameterPages::RefreshDependentControls() {
    ApplyFeatureGroups();
}

void TParameterPages::StrategyChanged(int strategyFlag) {
    {
        const TRefreshScope refreshing(*this);
        for (TParameterPage* page : m_pages)
            page->StrategyChanged(strategyFlag);
    }
    ShowParameters();
}

void TParameterPages::ApplyVisibilityRules(int strategyFlag) {
    for (TParameterPage* page : m_pages) {
        page->ApplyVisibilityRules(strategyFlag);
        // The rules show controls whatever their firmware tags; the tags of the ECU last
        // identified apply again at once (as its next identification would).
        m_main.HideUnsupportedControls(page);
    }
    // The rules enable some controls whatever their groups say: the values' rules win.
    ShowParameters();
}

void TParameterPages::ApplyFeatureGroups() {
    for (TParameterPage* page : m_pages)
        for (QCheckBox* box : page->FeatureBoxes())
            EnableGroupBox(box, false);
}

void TParameterPages::EnableGroupBox(QCheckBox* box, bool userAction) {
    QWidget* panel = box->parentWidget();
    QWidget* group = panel ? panel->parentWidget() : nullptr;
    if (!group)
        return;
    const bool on = box->isChecked();
    if (userAction) {
        if (on && m_focusContainers.contains(group))
            BoxEnter(group);
        else
            BoxExit();
    }
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == m_gradient || child == m_rangeLabel)
            continue;
        if (IsPanel(child)) {
            if (child == panel)
                continue; // the check box and its own panel stay enabled
            for (QWidget* inner : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                inner->setEnabled(on);
        } else {
            child->setEnabled(on);
        }
    }
    if (userAction)
        GUIChangedExecute(box);
}

// ---------------------------------------------------------------- focus highlight and range hint

void TParameterPages::BoxEnter(QWidget* container) {
    if (m_gradient)
        m_gradient->Enter(container);
}

void TParameterPages::BoxExit() {
    if (m_gradient)
        m_gradient->Exit();
}

void TParameterPages::FocusChanged(QWidget* now) {
    for (QWidget* w = now; w; w = w->parentWidget())
        if (m_focusContainers.contains(w)) {
            BoxEnter(w);
            return;
        }
    BoxExit();
}

void TParameterPages::GUIShowRangeExecute(TNumberEdit* box) {
    m_hintBox = box;
    m_context.SoftTimers.Set(TSoftTimer::RangeHint, kRangeHintTicks);
}

void TParameterPages::GUIHideRangeExecute() {
    if (m_rangeLabel)
        m_rangeLabel->hide();
}

void TParameterPages::ShowRangeHint() {
    m_context.SoftTimers.Set(TSoftTimer::RangeHint, -1);
    auto* box = qobject_cast<TNumberEdit*>(QApplication::focusWidget());
    if (!box || !PageOf(box) || !m_rangeLabel)
        return;
    QWidget* parent = box->parentWidget();
    QWidget* host = parent ? parent->parentWidget() : nullptr;
    if (!host)
        return;
    const QString text = box->RangeText(tr("Min"), tr("Max"));
    m_rangeLabel->setParent(host);
    m_rangeLabel->setText(text);
    const QFontMetrics fm(m_rangeLabel->font());
    const int width = std::max(fm.horizontalAdvance(text) + 12, box->width());
    QPoint at = box->mapTo(host, QPoint(0, box->height() + 2));
    // A hint that would overrun the box's parent ends at the box's right edge.
    if (width + box->x() > parent->width())
        at.setX(box->mapTo(host, QPoint(box->width(), 0)).x() - width);
    m_rangeLabel->setGeometry(at.x(), at.y(), width, m_rangeLabel->sizeHint().height());
    m_rangeLabel->raise();
    m_rangeLabel->show();
}

// ---------------------------------------------------------------- what the pages use

int TParameterPages::HardwareVersion() const {
    return m_context.Link.HardwareVersion();
}

bool TParameterPages::EcuConnected() const {
    return m_context.Link.ECUisConnected();
}

TParameterPage* TParameterPages::PageOf(const QWidget* control) const {
    for (const QWidget* w = control; w; w = w->parentWidget())
        for (TParameterPage* page : m_pages)
            if (page == w)
                return page;
    return nullptr;
}

QList<TParameterBinder::TBound> TParameterPages::Bindings() const {
    QList<TParameterBinder::TBound> all;
    for (const TParameterPage* page : m_pages)
        all += page->Binder().Bound();
    return all;
}

} // namespace ambrel::ui
