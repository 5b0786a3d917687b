// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers and other assistive tools get from the workbench through Qt's
// accessibility interfaces: names, texts, values, states and actions, checked through
// QAccessible as a screen reader reads them.

#include "app/windowmodules.h"
#include "measure/acquisitions.h"
#include "measure/tracefile.h"
#include "service/freezeframe.h"
#include "sim/simtrace.h"
#include "ui/status/lambdachart.h"
#include "ui/diagnostics/formdiagnostics.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/main/formdialog.h"
#include "ui/main/formmain.h"
#include "ui/main/languages.h"
#include "ui/widgets/ledlamp.h"
#include "ui/widgets/meter.h"
#include "ui/widgets/numberedit.h"
#include "ui/widgets/valueslider.h"
#include "uitest.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// A number box on its own window, with the values it committed.
struct TBoxFixture {
    TBoxFixture() {
        auto* layout = new QVBoxLayout(&window);
        box = new ui::TNumberEdit(&window);
        other = new ui::TNumberEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setAccessibleName(QStringLiteral("Switch-over temperature [°C]"));
        box->SetInteger(false);
        box->SetMask(QStringLiteral("#0.0"));
        box->SetBounds(0, 90);
        box->SetValue(35);
        QObject::connect(box, &ui::TNumberEdit::Committed, [this] { committed << box->Value(); });
        window.show();
    }
    QAccessibleInterface* Acc() const { return QAccessible::queryAccessibleInterface(box); }
    QWidget window;
    ui::TNumberEdit* box = nullptr;
    ui::TNumberEdit* other = nullptr;
    QList<double> committed;
};

} // namespace

TEST(NumberBoxAccessible, GivesTheTextTheCaretAndTheValue) {
    TBoxFixture f;
    QAccessibleInterface* acc = f.Acc();
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->role(), QAccessible::EditableText);
    EXPECT_EQ(acc->text(QAccessible::Name), "Switch-over temperature [°C]");
    EXPECT_EQ(acc->text(QAccessible::Value), "35.0");
    EXPECT_EQ(acc->text(QAccessible::Description), "Min= 0.0 - Max= 90.0");
    EXPECT_TRUE(acc->state().editable);
    EXPECT_TRUE(acc->state().selectableText);

    QAccessibleTextInterface* text = acc->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, 4), "35.0");
    EXPECT_EQ(text->text(1, 3), "5.");
    text->setCursorPosition(2);
    EXPECT_EQ(f.box->cursorPosition(), 2);
    EXPECT_EQ(text->cursorPosition(), 2);
    text->setSelection(0, 0, 2);
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(f.box->selectedText(), "35");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    // Characters stand left to right where the box shows them.
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_LT(first.left(), second.left());
    EXPECT_EQ(text->offsetAtPoint(second.center()), 1);
    EXPECT_TRUE(text->characterRect(4).isNull());

    QAccessibleValueInterface* value = acc->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 35);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 90);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
}

// Text an assistive tool writes counts as typed: committed at once on a box without the
// focus, with Enter on the focused one, and refused as typing is when it is no number.
TEST(NumberBoxAccessible, TextWrittenByAnAssistiveToolIsTyped) {
    struct Case {
        const char* Name;
        std::function<void(QAccessibleInterface*)> Write;
        QString Shown;
        QList<double> Committed;
    };
    const Case cases[] = {
        {"set the value text",
         [](QAccessibleInterface* a) { a->setText(QAccessible::Value, "42,5"); },
         "42,5",
         {42.5}},
        {"insert",
         [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(0, "1"); },
         "135.0",
         {135}},
        {"delete", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 1); }, "5.0", {5}},
        {"replace",
         [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 2, "7"); },
         "7.0",
         {7}},
        {"no number", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, "abc"); }, "35.0", {35}},
    };
    for (const Case& k : cases) {
        TBoxFixture f;
        ASSERT_NE(f.Acc()->editableTextInterface(), nullptr);
        k.Write(f.Acc());
        EXPECT_EQ(f.committed, k.Committed) << k.Name;
        EXPECT_EQ(f.box->text(), k.Shown) << k.Name;
        EXPECT_EQ(f.Acc()->text(QAccessible::Value), k.Shown) << k.Name;
    }

    // The focused box waits for Enter, as with typing.
    TBoxFixture f;
    f.window.activateWindow();
    f.box->setFocus();
    ASSERT_TRUE(WaitFor([&] { return f.box->hasFocus(); }, 2000));
    f.Acc()->editableTextInterface()->replaceText(0, 4, "12.5");
    EXPECT_TRUE(f.committed.isEmpty());
    EXPECT_EQ(f.box->Value(), 12.5);
    EXPECT_EQ(f.Acc()->textInterface()->cursorPosition(), 4);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.box, &enter);
    EXPECT_EQ(f.committed, QList<double>{12.5});

    // A box that cannot be edited is not written.
    TBoxFixture ro;
    ro.box->setReadOnly(true);
    EXPECT_TRUE(ro.Acc()->state().readOnly);
    ro.Acc()->editableTextInterface()->insertText(0, "1");
    ro.Acc()->setText(QAccessible::Value, "1");
    EXPECT_EQ(ro.box->text(), "35.0");
    EXPECT_TRUE(ro.committed.isEmpty());
}

// Every lamp of every window says what it stands for and whether it is on, flashing or
// off, and says it again when it changes and in the language the user chose.
TEST_F(FakeWorkbench, EveryLampHasItsCaptionAndItsState) {
    QList<QWidget*> windows{&workbench->Main()};
    for (const ui::TWindowModule& module : app::WindowModules())
        windows << workbench->Window(module.Id);
    QStringList unnamed;
    int lamps = 0;
    for (QWidget* window : windows)
        for (auto* lamp : window->findChildren<ui::TLedLamp*>()) {
            ++lamps;
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(lamp);
            if (acc->text(QAccessible::Name).isEmpty())
                unnamed << window->objectName() + "/" + lamp->objectName();
            EXPECT_EQ(acc->text(QAccessible::Description), lamp->Flashing() ? "flashing"
                                                           : lamp->Lit()    ? "on"
                                                                            : "off")
                << lamp->objectName().toStdString();
        }
    EXPECT_GE(lamps, 10);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(' ').toStdString();

    struct Case {
        const char* Lamp;
        const char* Name;
    };
    const Case cases[] = {
        {"LedLevel1", "Level 1"}, {"LedLevelR", "Reserve"},           {"LedGas", "Gas"},
        {"LedPetrol", "Petrol"},  {"LedCheckEngine", "Check engine"},
    };
    for (const Case& k : cases) {
        auto* lamp = workbench->Main().findChild<ui::TLedLamp*>(k.Lamp);
        ASSERT_NE(lamp, nullptr) << k.Lamp;
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(lamp);
        EXPECT_EQ(acc->text(QAccessible::Name), k.Name);
        lamp->SetLit(true);
        EXPECT_EQ(acc->text(QAccessible::Description), "on") << k.Lamp;
        lamp->SetFlashing(true);
        EXPECT_EQ(acc->text(QAccessible::Description), "flashing") << k.Lamp;
        lamp->SetFlashing(false);
        lamp->SetLit(false);
        EXPECT_EQ(acc->text(QAccessible::Description), "off") << k.Lamp;
    }
    // The check-engine lamp blinks while a trouble code is active.
    auto* checkEngine = workbench->Main().findChild<ui::TCheckEngineLamp*>("CheckEngine");
    auto* led = workbench->Main().findChild<ui::TLedLamp*>("LedCheckEngine");
    checkEngine->SetFlashing(true);
    EXPECT_EQ(led->accessibleDescription(), "flashing");
    checkEngine->SetFlashing(false);
    EXPECT_EQ(led->accessibleDescription(), "off");
    EXPECT_FALSE(led->ShowsLit());

    // In German.
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    ASSERT_TRUE(switcher.SwitchTo("Deutsche"));
    QCoreApplication::processEvents();
    auto* petrol = workbench->Main().findChild<ui::TLedLamp*>("LedPetrol");
    petrol->SetLit(true);
    auto* level = workbench->Main().findChild<ui::TLedLamp*>("LedLevel2");
    level->SetLit(false);
    EXPECT_EQ(petrol->accessibleName(), "Benzin");
    EXPECT_EQ(petrol->accessibleDescription(), "an");
    EXPECT_EQ(level->accessibleName(), "F\u00fcllstand 2");
    EXPECT_EQ(level->accessibleDescription(), "aus");
    EXPECT_EQ(led->accessibleName(), "Motorkontrollleuchte");
    ASSERT_TRUE(switcher.SwitchTo("English"));
    QCoreApplication::processEvents();
    EXPECT_EQ(level->accessibleDescription(), "off");
}

// The meters window's Load (and Save) buttons stay pressed while a trace plays back (or
// records). "Press" and "Toggle" from an assistive tool both do what a click does: open
// the file and play it back, then stop it; the look never flips on its own.
TEST_F(FakeWorkbench, MetersLoadAndSaveButtonsActLikeAClickForAssistiveTools) {
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sim::SimulatedTrace(200));
    }
    workbench->Action(ui::TActionId::DiagnosticsDisplay1)->trigger();
    QWidget* window = workbench->Window(ui::TWindowId::Meters);
    auto* load = window->findChild<QPushButton*>("ButtonLoad");
    auto* save = window->findChild<QPushButton*>("ButtonSave");
    ASSERT_NE(load, nullptr);
    ASSERT_NE(save, nullptr);
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(load);
    ASSERT_NE(acc->actionInterface(), nullptr);
    EXPECT_TRUE(acc->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(acc->state().checkable);
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        dialogs.FileDialogs.clear();
        dialogs.FileNames << path;
        acc->actionInterface()->doAction(action);
        ASSERT_TRUE(WaitFor([&] { return workbench->Acquisitions().Playback(); }, 3000))
            << action.toStdString();
        EXPECT_EQ(dialogs.FileDialogs.size(), 1);
        EXPECT_TRUE(load->isChecked());
        EXPECT_TRUE(acc->state().checked);
        acc->actionInterface()->doAction(action);
        ASSERT_TRUE(WaitFor([&] { return !workbench->Acquisitions().Playback(); }, 3000))
            << action.toStdString();
        EXPECT_FALSE(load->isChecked());
    }
    // Cancelling the file dialog leaves the button up.
    dialogs.FileDialogs.clear();
    acc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(WaitFor([&] { return dialogs.FileDialogs.size() == 1; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(load->isChecked());
    EXPECT_FALSE(workbench->Acquisitions().Playback());

    // Save records only while an ECU answers: until then its actions do nothing.
    ASSERT_FALSE(save->isEnabled());
    QAccessibleInterface* saveAcc = QAccessible::queryAccessibleInterface(save);
    saveAcc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(save->isChecked());
    EXPECT_EQ(dialogs.FileDialogs.size(), 1);
}

// Controls and panels a screen reader names by what the user reads, in English and in
// German.
TEST_F(FakeWorkbench, PanelsAndControlsAreNamedForScreenReaders) {
    struct Case {
        ui::TWindowId Window;
        const char* Control;
        const char* English;
        const char* German;
    };
    constexpr ui::TWindowId kMain = ui::TWindowId::Count;
    const Case cases[] = {
        {kMain, "MappaBenzina", "Petrol map", "Benzinkennfeld"},
        {kMain, "MappaBenzinaRowAxis", "MAP [mbar]", "MAP [mbar]"},
        {kMain, "MappaBenzinaColumnAxis", "Engine revs [RPM]", "Motordrehzahl [RPM]"},
        {kMain, "MappaGas_Slave", "Gas map", "Gaskennfeld"},
        {kMain, "MappaGas_SlaveRowAxis", "Petrol injection times [ms]", "Benzin-Einspritzzeiten [ms]"},
        {kMain, "MappaGas_Comp", "Gas map", "Gaskennfeld"},
        {kMain, "MappaGas_CompRowAxis", "MAP [mbar]", "MAP [mbar]"},
        {kMain, "ButtonResetWater", "Reset water temperature correction",
         "Wassertemperaturkorrektur zur\u00fccksetzen"},
        {kMain, "ButtonResetGas", "Reset gas temperature correction",
         "Gastemperaturkorrektur zur\u00fccksetzen"},
        {kMain, "ButtonResetPress", "Reset gas pressure correction", "Gasdruckkorrektur zur\u00fccksetzen"},
        {ui::TWindowId::Wizard, "FormWizard", "Set-up wizard", "Einrichtungsassistent"},
        {ui::TWindowId::Wizard, "InstructionsWelcome", "Instructions", "Anleitung"},
        {ui::TWindowId::Wizard, "ProgressClear", "Clearing configuration ...", nullptr},
    };
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    for (const bool german : {false, true}) {
        ASSERT_TRUE(switcher.SwitchTo(german ? "Deutsche" : "English"));
        QCoreApplication::processEvents();
        for (const Case& k : cases) {
            QWidget* window = k.Window == kMain ? &workbench->Main() : workbench->Window(k.Window);
            QWidget* w = window->objectName() == k.Control ? window : window->findChild<QWidget*>(k.Control);
            ASSERT_NE(w, nullptr) << k.Control;
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(acc, nullptr) << k.Control;
            if (german && !k.German)
                EXPECT_FALSE(acc->text(QAccessible::Name).isEmpty()) << k.Control;
            else
                EXPECT_EQ(acc->text(QAccessible::Name), german ? k.German : k.English) << k.Control;
        }
    }
    ASSERT_TRUE(switcher.SwitchTo("English"));
    QCoreApplication::processEvents();

    // A map's description gives its axes, rows first.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(workbench->Main().findChild<QWidget*>("MappaGas_Slave"))
                  ->text(QAccessible::Description),
              "Petrol injection times [ms], Engine revs [RPM]");
    // The list of makes is labelled by its caption before its group's title.
    QAccessibleInterface* make =
        QAccessible::queryAccessibleInterface(workbench->Main().findChild<QWidget*>("ComboBoxBrand"));
    const auto labels = make->relations(QAccessible::Label);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Make");
}

// A hidden tab is out of reach of assistive tools as it is of the mouse: the tab bars of
// the main window (a Slave ECU has no "Fuel trim" page and one gas map) and of the map
// check (a compensated ECU has neither timings nor delays) list only what shows, and a
// tab taken while it showed does nothing once hidden.
TEST_F(FakeWorkbench, HiddenTabsCannotBeReachedThroughAccessibility) {
    const auto visibleNames = [](QTabBar* bar) {
        QStringList names;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i))
                names << bar->tabText(i).remove('&');
        return names;
    };
    const auto listedTabs = [](QTabBar* bar) {
        QStringList names;
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; i < acc->childCount(); ++i) {
            QAccessibleInterface* child = acc->child(i);
            if (child && child->role() == QAccessible::PageTab) {
                names << child->text(QAccessible::Name);
                EXPECT_EQ(acc->indexOfChild(child), i);
            }
        }
        return names;
    };
    // Presses every listed tab: each one shows its page and is a visible one.
    const auto pressEach = [](QTabBar* bar) {
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; i < acc->childCount(); ++i) {
            QAccessibleInterface* child = acc->child(i);
            if (!child || child->role() != QAccessible::PageTab)
                continue;
            child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_TRUE(bar->isTabVisible(bar->currentIndex()))
                << bar->tabText(bar->currentIndex()).toStdString();
            EXPECT_EQ(bar->tabText(bar->currentIndex()).remove('&'), child->text(QAccessible::Name));
        }
    };

    TDataMap& config = workbench->Config();
    QTabBar* mainBar = workbench->Main().Pages()->tabBar();
    config.SetStrategyFlag(strategyCompensated);
    workbench->Main().ApplyVisibilityRules();
    ASSERT_TRUE(mainBar->isTabVisible(ui::pageFuelTrim));
    QAccessibleInterface* mainAcc = QAccessible::queryAccessibleInterface(mainBar);
    QAccessibleInterface* fuelTrim = nullptr;
    for (int i = 0; i < mainAcc->childCount(); ++i)
        if (mainAcc->child(i)->text(QAccessible::Name) == "Fuel trim")
            fuelTrim = mainAcc->child(i);
    ASSERT_NE(fuelTrim, nullptr);

    config.SetStrategyFlag(strategySlave);
    workbench->Main().ApplyVisibilityRules();
    ASSERT_FALSE(mainBar->isTabVisible(ui::pageFuelTrim));
    EXPECT_EQ(listedTabs(mainBar), visibleNames(mainBar));
    EXPECT_FALSE(listedTabs(mainBar).contains("Fuel trim"));
    EXPECT_EQ(listedTabs(mainBar).count("Gas map"), 1);
    pressEach(mainBar);
    // The tab found while it showed is dead now.
    const int before = mainBar->currentIndex();
    fuelTrim->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(mainBar->currentIndex(), before);
    EXPECT_TRUE(fuelTrim->state().invalid);
    EXPECT_TRUE(fuelTrim->text(QAccessible::Name).isEmpty());

    config.SetStrategyFlag(strategyCompensated);
    workbench->Action(ui::TActionId::DiagnosticsCheckMap)->trigger();
    QWidget* check = workbench->Window(ui::TWindowId::MapCheck);
    ASSERT_TRUE(check->isVisible());
    QTabBar* checkBar = check->findChild<QTabWidget*>("PageControl1")->tabBar();
    EXPECT_EQ(listedTabs(checkBar), QStringList{"Full open"});
    pressEach(checkBar);
    EXPECT_EQ(checkBar->currentIndex(), 2);
    check->hide();
}

// A maximum typed into a trace row of the meters window reads back as typed, before and
// after Enter, through the text and the value a screen reader asks for; one written by
// an assistive tool sets the trace's maximum as a typed one does.
TEST_F(FakeWorkbench, ATypedTraceMaximumReadsBackThroughAccessibility) {
    workbench->Action(ui::TActionId::DiagnosticsDisplay1)->trigger();
    QWidget* window = workbench->Window(ui::TWindowId::Meters);
    auto* max = window->findChild<ui::TNumberEdit*>("EditMaxTrace1");
    ASSERT_NE(max, nullptr);
    window->activateWindow();
    max->setFocus();
    ASSERT_TRUE(WaitFor([&] { return max->hasFocus(); }, 2000));
    max->selectAll();
    for (const QChar c : QString("3000")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(max, &press);
    }
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(max);
    const auto readBack = [&](const char* when) {
        EXPECT_EQ(acc->text(QAccessible::Value), "3000") << when;
        ASSERT_NE(acc->textInterface(), nullptr);
        EXPECT_EQ(acc->textInterface()->text(0, acc->textInterface()->characterCount()), "3000") << when;
        EXPECT_EQ(acc->valueInterface()->currentValue().toDouble(), 3000) << when;
    };
    readBack("typed");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(max, &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(workbench->Acquisitions().TraceSettings()[0].Max, 3000);
    readBack("entered");

    max->clearFocus();
    auto* second = window->findChild<ui::TNumberEdit*>("EditMaxTrace2");
    QAccessible::queryAccessibleInterface(second)->setText(QAccessible::Value, "250");
    EXPECT_EQ(workbench->Acquisitions().TraceSettings()[1].Max, 250);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(second)->text(QAccessible::Value), "250");
}

// A slider tells assistive technology the value it shows, never the steps it moves in.
TEST(ValueSliderAccessible, GivesTheShownValue) {
    QWidget window;
    auto* slider = new ui::TValueSlider(&window);
    slider->setAccessibleName("Smoothness");
    slider->SetLowerEnd(0);
    slider->SetUpperEnd(50);
    slider->SetScale(10);
    slider->SetMask("#0.0");
    slider->SetUnit("%");
    slider->SetValue(19.5);
    QList<float> committed;
    QObject::connect(slider, &ui::TValueSlider::Committed, [&] { committed << slider->Value(); });
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(slider);
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(acc->role(), QAccessible::Slider);
    EXPECT_EQ(acc->text(QAccessible::Name), "Smoothness");
    EXPECT_EQ(acc->text(QAccessible::Value), "19.5 %");
    QAccessibleValueInterface* value = acc->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 19.5);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 50);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
    // A value set is held to the slider's steps and ends and committed once.
    value->setCurrentValue(20.04);
    EXPECT_EQ(committed, QList<float>{20.0f});
    EXPECT_EQ(acc->text(QAccessible::Value), "20.0 %");
    value->setCurrentValue(80);
    EXPECT_EQ(committed, (QList<float>{20.0f, 50.0f}));
    value->setCurrentValue(50);
    EXPECT_EQ(committed.size(), 2);
}

TEST_F(FakeWorkbench, EverySliderOfThePagesGivesItsShownValue) {
    int sliders = 0;
    for (auto* slider : workbench->Main().findChildren<ui::TValueSlider*>()) {
        ++sliders;
        QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(slider);
        EXPECT_EQ(acc->text(QAccessible::Value), slider->ValueText()) << slider->objectName().toStdString();
        EXPECT_DOUBLE_EQ(acc->valueInterface()->currentValue().toDouble(), slider->Value())
            << slider->objectName().toStdString();
    }
    EXPECT_GE(sliders, 5);
}

// The about window closes with its button and with Escape.
TEST_F(FakeWorkbench, TheAboutWindowHasACloseButtonAndClosesWithEscape) {
    ui::TFormSplash& about = workbench->Splash();
    for (const bool escape : {false, true}) {
        about.ShowAbout();
        ASSERT_TRUE(about.isVisible());
        auto* close = about.findChild<QPushButton*>("ButtonClose");
        ASSERT_NE(close, nullptr);
        EXPECT_FALSE(close->isHidden());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name), "Close");
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&about, &key);
        } else {
            close->click();
        }
        EXPECT_FALSE(about.isVisible()) << (escape ? "Escape" : "Close");
    }
}

// Switching the language, to English too, leaves every slider's readout showing its value.
TEST_F(FakeWorkbench, SliderReadoutsKeepTheirValueAcrossALanguageSwitch) {
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    QList<QWidget*> windows{&workbench->Main()};
    for (const ui::TWindowModule& module : app::WindowModules())
        windows << workbench->Window(module.Id);
    for (const char* language : {"English", "Deutsche", "English"}) {
        ASSERT_TRUE(switcher.SwitchTo(language));
        QCoreApplication::processEvents();
        int readouts = 0;
        for (QWidget* window : windows)
            for (auto* slider : window->findChildren<ui::TValueSlider*>()) {
                if (slider->IndicatorName().isEmpty())
                    continue;
                auto* indicator = window->findChild<QLabel*>(slider->IndicatorName());
                ASSERT_NE(indicator, nullptr) << slider->objectName().toStdString();
                ++readouts;
                EXPECT_FALSE(indicator->text().isEmpty())
                    << language << " " << slider->objectName().toStdString();
                EXPECT_EQ(indicator->text(), slider->ValueText())
                    << language << " " << slider->objectName().toStdString();
            }
        EXPECT_GE(readouts, 8);
    }
}

// "Resample map" is offered on the pages that hold a map it resamples, and only there.
TEST_F(FakeWorkbench, ResampleMapIsOfferedOnMapPagesOnly) {
    QAction* resample = workbench->Action(ui::TActionId::EditResampleMap1);
    QTabWidget* pages = workbench->Main().Pages();
    for (const int strategy : {strategySlave, strategyCompensated}) {
        workbench->Config().SetStrategyFlag(static_cast<quint8>(strategy));
        workbench->Main().ApplyVisibilityRules();
        for (int page = 0; page < pages->count(); ++page) {
            if (!pages->isTabVisible(page))
                continue;
            pages->setCurrentIndex(page);
            const bool map = page == ui::pagePetrolMap || page == ui::pageGasMapComp ||
                             page == ui::pageGasMapSlave || page == ui::pageEmulation;
            EXPECT_EQ(resample->isEnabled(), map) << pages->tabText(page).toStdString();
        }
    }
}

// Through QAccessible, over every window of the module table and the main window: every
// editing control has a name, every number box gives the text it shows as its text and
// editable text, and every action every button offers does what a click does (the
// program hears a click). The buttons' own handlers are taken off for the test, so that
// pressing them starts nothing; the fixture goes with the test.
TEST_F(FakeWorkbench, EveryWindowSpeaksToAssistiveTools) {
    QList<QWidget*> windows{&workbench->Main()};
    for (const ui::TWindowModule& module : app::WindowModules())
        windows << workbench->Window(module.Id);
    QStringList unnamed, numberBoxes, buttons;
    int boxes = 0, pressed = 0;
    for (QWidget* window : windows) {
        const QString where = window->objectName() + "/";
        for (QWidget* w : window->findChildren<QWidget*>()) {
            auto* edit = qobject_cast<QLineEdit*>(w);
            const bool inner = qobject_cast<QComboBox*>(w->parentWidget()) ||
                               qobject_cast<QAbstractSpinBox*>(w->parentWidget());
            const bool editing = ((edit && !edit->isReadOnly()) || qobject_cast<QAbstractSpinBox*>(w) ||
                                  qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                                  qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                                  qobject_cast<QTableWidget*>(w)) &&
                                 !inner && !qobject_cast<QScrollBar*>(w);
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(w);
            if (editing && acc->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << where + w->objectName();
            if (auto* box = qobject_cast<ui::TNumberEdit*>(w)) {
                ++boxes;
                QAccessibleTextInterface* text = acc->textInterface();
                if (!text || !acc->editableTextInterface() || acc->text(QAccessible::Value) != box->text() ||
                    text->text(0, text->characterCount()) != box->text())
                    numberBoxes << where + box->objectName();
            }
        }
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isEnabled() ||
                (qobject_cast<QToolButton*>(button) && (static_cast<QToolButton*>(button)->defaultAction() ||
                                                        static_cast<QToolButton*>(button)->menu())))
                continue;
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(button);
            QAccessibleActionInterface* actions = acc->actionInterface();
            if (!actions) {
                buttons << where + button->objectName() + " has no actions";
                continue;
            }
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::released, nullptr, nullptr);
            QObject::disconnect(button, &QAbstractButton::toggled, nullptr, nullptr);
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
            for (const QString& action : actions->actionNames()) {
                if (action != QAccessibleActionInterface::pressAction() &&
                    action != QAccessibleActionInterface::toggleAction())
                    continue;
                const int before = clicks;
                actions->doAction(action);
                // Qt's own buttons (a table's corner) click a moment later, as they show it.
                WaitFor([&] { return clicks > before; }, 1000);
                QCoreApplication::processEvents();
                ++pressed;
                if (clicks != before + 1)
                    buttons << where + button->objectName() + "(" + button->metaObject()->className() + ") " +
                                   action;
            }
        }
    }
    EXPECT_GE(boxes, 20);
    EXPECT_GE(pressed, 20);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(' ').toStdString();
    EXPECT_TRUE(numberBoxes.isEmpty()) << numberBoxes.join(' ').toStdString();
    EXPECT_TRUE(buttons.isEmpty()) << buttons.join(' ').toStdString();
}

// Every display writes numbers as the language shown writes them: a decimal comma in
// German, a full stop in English; a file keeps the full stop whatever the language.
TEST_F(FakeWorkbench, DisplaysWriteNumbersAsTheLanguageDoes) {
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    workbench->Action(ui::TActionId::DiagnosticsDisplay1)->trigger();
    QWidget* meters = workbench->Window(ui::TWindowId::Meters);
    TFreezeFrame frame;
    frame.TroubleCode = 0x0118;
    frame.WaterTemperature = 400; // 80 degC
    auto* box = workbench->Main().findChild<ui::TNumberEdit*>("EditOffset");
    auto* slider = workbench->Main().findChild<ui::TValueSlider*>("SliderSmoothness");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(slider, nullptr);
    box->SetValue(1.5);
    slider->SetScale(10);
    slider->SetMask("#0.0");
    slider->SetValue(19.5);
    // A meter that shows decimals (the gas pressure's bar).
    ui::TMeter* meter = nullptr;
    for (auto* m : meters->findChildren<ui::TMeter*>()) {
        m->SetValue(0.33);
        if (!meter && m->ValueText().contains('.'))
            meter = m;
    }
    ASSERT_NE(meter, nullptr);
    auto* lambdaChart = workbench->Main().findChild<ui::TLambdaChart*>("StatusLambdaChart");
    ASSERT_NE(lambdaChart, nullptr);
    struct TDisplayCase {
        const char* What;
        std::function<QString()> Text;
        const char* English;
        const char* German;
    };
    const TDisplayCase displays[] = {
        {"number box", [&] { return box->text(); }, "1.5", "1,5"},
        {"number box range", [&] { return box->RangeText("Min", "Max"); }, ".", ","},
        {"slider readout", [&] { return slider->ValueText(); }, "19.5", "19,5"},
        {"meter", [&] { return meter->ValueText(); }, ".", ","},
        {"lambda chart's volts", [&] { return lambdaChart->ValueAxisLabels().join(' '); }, "0.", "0,"},
        {"freeze frame",
         [&] {
             return FreezeFrameLines(frame, 0, QLocale().decimalPoint().at(0)).filter("[\u00b0C]").value(0);
         },
         "80.0", "80,0"},
    };
    for (const char* language : {"Deutsche", "English"}) {
        const bool german = QLatin1String(language) == QLatin1String("Deutsche");
        ASSERT_TRUE(switcher.SwitchTo(language));
        QCoreApplication::processEvents();
        for (const TDisplayCase& d : displays) {
            const QString text = d.Text();
            EXPECT_TRUE(text.contains(german ? d.German : d.English))
                << language << " " << d.What << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(german ? "." : ","))
                << language << " " << d.What << ": " << text.toStdString();
        }
    }
    // Files keep the full stop in any language.
    ASSERT_TRUE(switcher.SwitchTo("Deutsche"));
    EXPECT_TRUE(TraceScalingLine(InitialTraceSettings()).contains("."));
    EXPECT_FALSE(FreezeFrameLines(frame, 0).filter("[\u00b0C]").value(0).contains(","));
    ASSERT_TRUE(switcher.SwitchTo("English"));
}

namespace {

void PressKey(QWidget* w, int key, const QString& text = {},
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &release);
}

// Where a control stands in the reading order of a page: its column of groups, its group
// from the top, then its row (a few pixels either way are one row) and its place in it.
std::array<int, 4> ReadingPlace(QWidget* page, QWidget* w) {
    QWidget* group = w;
    for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<QGroupBox*>(p))
            group = p;
    const QPoint g = group->mapTo(page, QPoint(0, 0));
    const QPoint at = w->mapTo(group, QPoint(0, w->height() / 2));
    return {g.x(), g.y(), at.y() / 12, at.x()};
}

} // namespace

// The keyboard alone: Tab walks a page in the order it reads and reaches every button, the
// arrows move in a map and typing edits its cell, Escape closes a dialog untouched.
TEST_F(FakeWorkbench, APageAMapAndADialogWorkByKeyboardAlone) {
    workbench->Main().show();
    workbench->Main().activateWindow();
    ASSERT_TRUE(WaitFor([&] { return workbench->Main().isActiveWindow(); }, 3000));
    QTabWidget* pages = workbench->Main().Pages();
    for (const ui::TPageIndex pageIndex :
         {ui::pageGeneral, ui::pageInjectors, ui::pageCorrections, ui::pageDrivability}) {
        pages->setCurrentIndex(pageIndex);
        QCoreApplication::processEvents();
        QWidget* page = pages->currentWidget();
        const std::string pageName = pages->tabText(pageIndex).toStdString();
        QList<QWidget*> tabStops;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                tabStops << w;
        ASSERT_GE(tabStops.size(), 3) << pageName;
        std::stable_sort(tabStops.begin(), tabStops.end(), [page](QWidget* a, QWidget* b) {
            return ReadingPlace(page, a) < ReadingPlace(page, b);
        });
        tabStops.first()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QList<QWidget*> walked;
        for (int i = 0; i < 200; ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << pageName;
            if (page->isAncestorOf(focus) && !walked.contains(focus))
                walked << focus;
            else if (walked.size() > 1 && focus == walked.first())
                break;
            PressKey(focus, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        QStringList names, expected;
        for (QWidget* w : walked)
            names << w->objectName();
        for (QWidget* w : tabStops)
            expected << w->objectName();
        EXPECT_EQ(names, expected) << pageName;
        for (auto* button : page->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isEnabled()) {
                EXPECT_TRUE(walked.contains(button)) << pageName << " " << button->objectName().toStdString();
            }
        }
    }

    // The gas map: arrows move the cell, a digit opens the value dialog, Enter sets it.
    pages->setCurrentIndex(ui::pageGasMapSlave);
    auto* grid = workbench->Main().findChild<ui::TNewDrawGrid*>("MappaGas_Slave");
    ASSERT_NE(grid, nullptr);
    grid->setFocus(Qt::TabFocusReason);
    grid->SetSelection(3, 3, 3, 3);
    PressKey(grid, Qt::Key_Right);
    PressKey(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Selection().Left, 4);
    EXPECT_EQ(grid->Selection().Top, 4);
    auto& modify = workbench->Window<ui::TFormModify>(ui::TWindowId::Modify);
    PressKey(grid, Qt::Key_1, "1");
    ASSERT_TRUE(modify.isVisible());
    auto* value = modify.findChild<QLineEdit*>("EditValue");
    ASSERT_NE(value, nullptr);
    // The dialog takes the keyboard: its value box has the focus.
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == value; }, 2000))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // Escape closes the dialog and the cell keeps its value.
    const double before = workbench->Config().Config().GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 4, 4);
    PressKey(value, Qt::Key_Escape);
    EXPECT_FALSE(modify.isVisible());
    EXPECT_DOUBLE_EQ(workbench->Config().Config().GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 4, 4),
                     before);
    // Typing in the cell again, a value and Enter.
    PressKey(grid, Qt::Key_1, "1");
    ASSERT_TRUE(modify.isVisible());
    modify.findChild<QRadioButton*>("RadioSet")->setChecked(true);
    value->selectAll();
    for (const QChar c : QString("1.25"))
        PressKey(value, c == '.' ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), QString(c));
    PressKey(value, Qt::Key_Return);
    EXPECT_FALSE(modify.isVisible());
    EXPECT_NEAR(workbench->Config().Config().GetValue(TMapTypeOfData::Rapporti_Slave_banco1, 4, 4), 1.25,
                1.0 / 128);
}
