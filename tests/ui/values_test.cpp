// SPDX-License-Identifier: GPL-3.0-or-later
// Values as the installer enters them, on the workbench connected to the simulated ECU
// with settings of its own that start empty (a fresh installation): the decimal separator
// in every language of the menu, in a number box and in a map cell; the range check that a
// fresh installation has on; Enter in every number box of every window, which commits that
// box and nothing else; the car make typed by hand; and the check boxes and switches
// changed by a screen reader, which edit as a click does.

#include "app/windowmodules.h"
#include "config/configuration.h"
#include "link/commands.h"
#include "support/configsetup.h"
#include "support/qtprinters.h"
#include "ui/grids/formmodify.h"
#include "ui/grids/newdrawgrid.h"
#include "ui/main/languages.h"
#include "ui/pages/parameterpages.h"
#include "ui/specialsettings/formspecialsettings.h"
#include "ui/widgets/numberedit.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace ambrel;
using namespace ambrel::test;
using T = TMapTypeOfData;

namespace {

// The key a character is typed with on a keyboard (the German keypad's decimal key types
// a comma: Key_Comma with the keypad modifier).
int KeyOf(QChar c) {
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    switch (c.unicode()) {
    case ',': return Qt::Key_Comma;
    case '.': return Qt::Key_Period;
    case '-': return Qt::Key_Minus;
    case ' ': return Qt::Key_Space;
    default: return Qt::Key_unknown;
    }
}

void Type(QWidget* w, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (const QChar c : text)
        Key(w, KeyOf(c), QString(c), modifiers);
}

// The whole text of a box replaced by typing, as the user does after clicking into it.
void TypeOver(QWidget* w, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    w->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        spin->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(w); list && list->lineEdit())
        list->lineEdit()->selectAll();
    Type(w, text, modifiers);
}

void TypeAndEnter(QWidget* w, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    TypeOver(w, text, modifiers);
    Key(w, modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, QStringLiteral("\r"), modifiers);
}

// Brings the tabs that hold a control to the front, in whichever window.
void BringForward(QWidget* control) {
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
            if (const int index = tabs->indexOf(w); index >= 0)
                tabs->setCurrentIndex(index);
}

// Counts every press of a button of a window (a click, or a dialog's default button).
class TButtonWatch {
public:
    explicit TButtonWatch(QWidget* window) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            m_connections << QObject::connect(button, &QAbstractButton::clicked, [this, button] {
                Pressed << button->objectName();
            });
    }
    ~TButtonWatch() {
        for (const auto& c : m_connections)
            QObject::disconnect(c);
    }
    QStringList Pressed;

private:
    QList<QMetaObject::Connection> m_connections;
};

// The workbench on the simulated ECU, on simulated time, with a settings store of its own
// that starts empty and is never written through to the machine: a fresh installation.
class FreshInstallation : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        StartDemo(true);
        WaitForTransfers();
    }
    // Until no block request waits and no whole write runs (after at least the first read).
    void WaitForTransfers() {
        ASSERT_TRUE(RunUntil(
            [&] {
                int reads = 0;
                for (const auto& r : workbench->Simulator()->Ecu().Received())
                    reads += r.Code == cmdReadBlock ? 1 : 0;
                return reads >= kImageRecordCount && !workbench->Link().Queue().Contains(cmdReadBlock) &&
                       !workbench->Link().Queue().Contains(cmdWriteBlock) && !workbench->Config().WholeWriteRunning();
            },
            20000));
        QCoreApplication::processEvents();
    }
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil(
            [&] {
                return !workbench->Link().Queue().Contains(cmdWriteBlock) &&
                       !workbench->Link().Queue().Contains(cmdReadBlock) && !workbench->Config().WholeWriteRunning();
            },
            20000));
        QCoreApplication::processEvents();
    }
    // What the ECU was sent since the log was cleared, once every write has gone.
    QStringList Written() {
        WaitForWrites();
        return WrittenBlocks(*workbench->Simulator());
    }
    void ClearLog() {
        WaitForWrites();
        workbench->Simulator()->Ecu().ClearReceived();
        dialogs.Asked.clear();
    }
    TConfiguration Ecu() { return EcuConfiguration(*workbench->Simulator(), Config().Config().StrategyFlag); }
    TDataMap& Config() { return workbench->Config(); }
    ui::TParameterPages& Pages() {
        return *workbench->Main().findChild<ui::TParameterPages*>(QStringLiteral("ParameterPages"));
    }
    ui::TFormSpecialSettings& Special() {
        return workbench->Window<ui::TFormSpecialSettings>(ui::TWindowId::SpecialSettings);
    }
    template <class W = QWidget>
    W* Control(const char* name) {
        W* w = workbench->Main().findChild<W*>(QLatin1String(name));
        if (!w)
            w = Special().findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void ShowPage(ui::TPageIndex page) {
        workbench->Main().Pages()->setCurrentIndex(page);
        WaitForWrites(); // the page's blocks are read again
    }
    void SwitchStrategy(int strategyFlag) {
        if (Config().Config().StrategyFlag == strategyFlag)
            return;
        workbench->Session().SendStrategy(strategyFlag, 1);
        ASSERT_TRUE(RunUntil([&] { return Config().Config().StrategyFlag == strategyFlag; }));
        WaitForWrites();
    }
    QString OutOfRange() const { return TDataMap::tr("Parameter out of range."); }

    TMemorySettingsStore& settings = settingsStore;
};

} // namespace

// A fresh installation has written no settings: range checking is on, and a value beyond
// its box's bounds is refused before it reaches the ECU. Reading the setting writes none.
TEST_F(FreshInstallation, RangeCheckingIsOnAndRefusesAValueBeyondItsBounds) {
    EXPECT_TRUE(Config().EnableCheckRanges());
    EXPECT_TRUE(workbench->Action(ui::TActionId::EditEnableRangeCheck1)->isChecked());
    ShowPage(ui::pageFunctions);
    const int before = Config().Config().SwitchTemperature;
    ClearLog();
    auto* box = Control<ui::TNumberEdit>("EditSwitchTemperature");
    TypeAndEnter(box, "150");
    EXPECT_EQ(dialogs.Asked, QStringList{OutOfRange()});
    EXPECT_EQ(Config().Config().SwitchTemperature, before);
    EXPECT_EQ(box->text(), QString::number(before));
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_EQ(Ecu().SwitchTemperature, before);
    EXPECT_FALSE(settings.Contains(kSettingsKey, "CheckRange"));
    // The user may still turn it off; then it is stored.
    workbench->Action(ui::TActionId::EditEnableRangeCheck1)->trigger();
    EXPECT_FALSE(Config().EnableCheckRanges());
    EXPECT_EQ(settings.ReadString(kSettingsKey, "CheckRange"), "0");
}

// In every language of the menu, and with the system writing numbers the way of that
// language, "1,5" and "1.5" are one and a half, in a number box (Offset [ms]: block 2, byte
// 10 holds tenths) and in a map cell (the Slave gas map: block 8, 128ths). A text that is
// no number is refused where the user sees it and nothing is written.
TEST_F(FreshInstallation, ACommaOrAFullStopIsTheDecimalSeparatorInEveryLanguage) {
    TMemorySettingsStore languageSettings;
    ui::TLanguageSwitcher switcher({QStringLiteral(AMBREL_QM_DIR)}, languageSettings);
    workbench->Commands().SetLanguageSwitcher(&switcher);
    const QLocale system;
    struct Language {
        const char* Native;
        QLocale Locale;
    };
    const Language languages[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"Deutsche", QLocale(QLocale::German, QLocale::Germany)},
        {"Fran\u00e7ais", QLocale(QLocale::French, QLocale::France)},
        {"Italiano", QLocale(QLocale::Italian, QLocale::Italy)},
        {"Polski", QLocale(QLocale::Polish, QLocale::Poland)},
        {"Srbski", QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)},
    };
    struct Typed {
        const char* Text;
        bool Number;
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    };
    const Typed typed[] = {
        {"1,5", true},
        {"1.5", true},
        {"1,5", true, Qt::KeypadModifier}, // the keypad's decimal key of a German keyboard
        {"1,5,5", false},
        {"abc", false},
    };
    auto* offset = Control<ui::TNumberEdit>("EditOffset");
    ASSERT_EQ(Config().Config().StrategyFlag, strategySlave);
    auto* gasMap = Control<ui::TNewDrawGrid>("MappaGas_Slave");
    auto& modify = workbench->Window<ui::TFormModify>(ui::TWindowId::Modify);
    auto* modifyValue = modify.findChild<QLineEdit*>("EditValue");
    ASSERT_NE(modifyValue, nullptr);
    constexpr int kRow = 3, kCol = 4;

    for (const Language& language : languages) {
        const std::string name = QString::fromUtf8(language.Native).toStdString();
        QLocale::setDefault(language.Locale);
        ASSERT_TRUE(switcher.SwitchTo(QString::fromUtf8(language.Native))) << name;
        QCoreApplication::processEvents();
        // Dates and the file dialogs' sizes follow the language too, in its script
        // (Serbian in the Latin one, as the menu writes it).
        EXPECT_EQ(QLocale().language(), language.Locale.language()) << name;
        EXPECT_EQ(QLocale().script(), language.Locale.script()) << name;
        for (const Typed& t : typed) {
            const QString text = QString::fromLatin1(t.Text);
            const std::string what = name + " \"" + t.Text + "\"";

            // A number box.
            ShowPage(ui::pageInjectors);
            workbench->Main().activateWindow();
            SetUpConfig(Config())->Offset = 0.8;
            Config().RefreshViews();
            ClearLog();
            TypeAndEnter(offset, text, t.Modifiers);
            if (t.Number) {
                EXPECT_TRUE(dialogs.Asked.isEmpty()) << what << dialogs.Asked.join('|').toStdString();
                EXPECT_DOUBLE_EQ(Config().Config().Offset, 1.5) << what;
                EXPECT_EQ(Written(), QStringList{"2"}) << what;
                EXPECT_EQ(static_cast<quint8>(workbench->Simulator()->Ecu().BlockImage(2).at(10)), 15) << what;
                // Shown as the language writes it.
                EXPECT_EQ(offset->text(), QString("1.5").replace('.', QLocale().decimalPoint())) << what;
            } else {
                EXPECT_EQ(dialogs.Asked, QStringList{OutOfRange()}) << what;
                EXPECT_DOUBLE_EQ(Config().Config().Offset, 0.8) << what;
                EXPECT_TRUE(Written().isEmpty()) << what;
                // The value held, shown again.
                EXPECT_EQ(offset->text(), QString("0.8").replace('.', QLocale().decimalPoint())) << what;
            }

            // A map cell, through the dialog a key opens on it.
            ShowPage(ui::pageGasMapSlave);
            SetUpConfig(Config())->SetValue(T::Rapporti_Slave_banco1, kRow, kCol, 0.8);
            Config().RefreshViews();
            ClearLog();
            ASSERT_TRUE(gasMap->isVisible());
            gasMap->setFocus();
            gasMap->SetSelection(kCol, kRow, kCol, kRow);
            Key(gasMap, Qt::Key_1, QStringLiteral("1"));
            ASSERT_TRUE(modify.isVisible()) << what;
            modify.findChild<QRadioButton*>("RadioSet")->setChecked(true);
            TypeAndEnter(modifyValue, text, t.Modifiers);
            if (t.Number) {
                EXPECT_FALSE(modify.isVisible()) << what;
                EXPECT_TRUE(dialogs.Asked.isEmpty()) << what << dialogs.Asked.join('|').toStdString();
                EXPECT_DOUBLE_EQ(Config().Config().GetValue(T::Rapporti_Slave_banco1, kRow, kCol), 1.5)
                    << what;
                EXPECT_EQ(Written(), QStringList{"8/1"}) << what;
                EXPECT_DOUBLE_EQ(Ecu().GetValue(T::Rapporti_Slave_banco1, kRow, kCol), 1.5) << what;
            } else {
                // The dialog names what is no number and stays open for a correction.
                EXPECT_EQ(dialogs.Asked, QStringList{ui::TFormModify::tr("\"%1\" is not a number.").arg(text)})
                    << what;
                EXPECT_TRUE(modify.isVisible()) << what;
                modify.reject();
                EXPECT_DOUBLE_EQ(Config().Config().GetValue(T::Rapporti_Slave_banco1, kRow, kCol), 0.8)
                    << what;
                EXPECT_TRUE(Written().isEmpty()) << what;
            }
        }
    }
    ASSERT_TRUE(switcher.SwitchTo(QStringLiteral("English")));
    QLocale::setDefault(system);
}

// Enter in a number box commits that box and does nothing else, in every window: it writes
// what leaving the box after typing writes, and presses no button (a dialog's default
// button included).
TEST_F(FreshInstallation, EnterInEveryNumberBoxOfEveryWindowCommitsThatBoxOnly) {
    // Every group shown and enabled, so that every box can be reached.
    // The simulated ECU holds the same, since a change of page or window reads the blocks again.
    Config().SetEnableCheckRanges(false, false);
    SetUpConfig(Config())->LambdaType = 1;
    SetUpConfig(Config(), [](TConfiguration& c) {
        c.LambdaEmulation = true;
        c.AccelerationControl = true;
        c.TPSCutOff = true;
    });
    SetUpConfig(Config(), [](TConfiguration& c) {
        c.AdaptiveGas = true;
        c.AdaptivePetrol = true;
    });
    Config().RefreshViews();
    Config().DownloadBlock(2);
    WaitForWrites();
    ASSERT_TRUE(Ecu().AdaptiveGas);

    QList<QWidget*> windows{&workbench->Main()};
    for (const ui::TWindowModule& module : app::WindowModules())
        if (QWidget* window = workbench->Window(module.Id))
            windows << window;
    QStringList tried;
    for (QWidget* window : windows) {
        QList<QWidget*> boxes;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            auto* spin = qobject_cast<QAbstractSpinBox*>(w);
            if ((qobject_cast<ui::TNumberEdit*>(w) || spin) && !(spin && spin->isReadOnly()))
                boxes << w;
        }
        if (boxes.isEmpty())
            continue;
        // One window at a time, in front (the special settings are modal).
        window->show();
        window->raise();
        window->activateWindow();
        EXPECT_TRUE(RunUntil([&] { return window->isActiveWindow(); }, 5000)) << window->objectName().toStdString();
        for (QWidget* box : boxes) {
            BringForward(box);
            WaitForWrites();
            if (!box->isVisible() || !box->isEnabled() || box->window() != window)
                continue;
            const std::string what = (window->objectName() + "/" + box->objectName()).toStdString();
            // The text to commit: the box's own value again, or for a spin box (which
            // commits a change only) another value and then its own.
            QString first = box->property("text").toString();
            QString second = first;
            if (auto* spin = qobject_cast<QSpinBox*>(box)) {
                const int v = spin->value();
                first = QString::number(v > spin->minimum() ? v - 1 : v + 1);
                second = QString::number(v);
            }
            // Committed by leaving the box...
            ClearLog();
            TypeOver(box, first);
            box->clearFocus();
            const QStringList byLeaving = Written();
            // ...and by Enter.
            ClearLog();
            TButtonWatch buttons(window);
            TypeAndEnter(box, second);
            QCoreApplication::processEvents();
            EXPECT_TRUE(buttons.Pressed.isEmpty()) << what << ": " << buttons.Pressed.join(' ').toStdString();
            EXPECT_EQ(Written(), byLeaving) << what;
            EXPECT_TRUE(dialogs.Asked.isEmpty()) << what << ": " << dialogs.Asked.join('|').toStdString();
            EXPECT_TRUE(window->isVisible()) << what;
            tried << box->objectName();
        }
        if (window != &workbench->Main())
            window->hide();
    }
    // The boxes of the pages, of the special settings (both pages, the spin box too) and
    // of another window were among them.
    for (const char* name : {"EditOffset", "EditSwitchRPM", "EditPulsesPerRev", "EditCylinders", "EditAdaptMaxRevs",
                             "EditAdaptRichThreshold", "EditMaxTrace1"})
        EXPECT_TRUE(tried.contains(name)) << name << " in " << tried.join(' ').toStdString();
}

// Under Compensated, with the gas map's "Adaptive" switch just clicked (the last button to
// have the focus in the dialog), Enter in "Maximum revs" writes the adaptivity page once and
// leaves the switch alone, whether the value is taken or refused; Enter on a list of the
// window presses nothing either.
TEST_F(FreshInstallation, EnterInTheSpecialSettingsLeavesTheAdaptiveSwitchAlone) {
    SwitchStrategy(strategyCompensated);
    // No gas map adaptivity without a lambda probe.
    ShowPage(ui::pageGeneral);
    auto* lambda = Control<QComboBox>("ComboBoxLambdaType");
    lambda->setCurrentIndex(1);
    emit lambda->activated(1);
    WaitForWrites();
    ASSERT_EQ(Ecu().LambdaType, 1);
    ui::TFormSpecialSettings& special = Special();
    workbench->Action(ui::TActionId::ECUSpecialSettings)->trigger();
    ASSERT_TRUE(RunUntil([&] { return special.isActiveWindow(); }, 5000));
    special.findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
    WaitForWrites(); // the page's blocks are read again
    auto* adaptive = Control<QPushButton>("ButtonAdaptiveGas");
    ASSERT_TRUE(adaptive->isEnabled());
    if (adaptive->isChecked()) {
        adaptive->click();
        WaitForWrites();
    }
    ASSERT_FALSE(Config().Config().AdaptiveGas);
    ClearLog();
    // A click: the button takes the focus, then switches.
    adaptive->setFocus(Qt::MouseFocusReason);
    adaptive->click();
    EXPECT_EQ(Written(), (QStringList{"2", "9", "5"}));
    ASSERT_TRUE(Config().Config().AdaptiveGas);

    ClearLog();
    TypeAndEnter(Control("EditAdaptMaxRevs"), "5500");
    EXPECT_EQ(Written(), (QStringList{"2", "9", "5"}));
    EXPECT_TRUE(Config().Config().AdaptiveGas);
    EXPECT_TRUE(adaptive->isChecked());
    EXPECT_EQ(Ecu().AdaptMaxRevs, 5500);
    EXPECT_TRUE(Ecu().AdaptiveGas);

    ClearLog();
    TypeAndEnter(Control("EditAdaptMaxRevs"), "9000");
    EXPECT_EQ(dialogs.Asked, QStringList{OutOfRange()});
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(Config().Config().AdaptiveGas);
    EXPECT_TRUE(adaptive->isChecked());

    ClearLog();
    TButtonWatch buttons(&special);
    special.findChild<QTabWidget*>("PageControl")->setCurrentIndex(0);
    WaitForWrites();
    ClearLog();
    auto* reducer = Control("ComboBoxReducer");
    reducer->setFocus();
    Key(reducer, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(buttons.Pressed.isEmpty()) << buttons.Pressed.join(' ').toStdString();
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_TRUE(Config().Config().AdaptiveGas);
    EXPECT_TRUE(special.isVisible());
    special.hide();
}

// A make typed by hand is taken with Enter, or when the user leaves the list, and is
// written at once; choosing a make from the list is too.
TEST_F(FreshInstallation, AMakeTypedByHandIsWrittenOnEnterAndOnLeavingTheList) {
    ShowPage(ui::pageGeneral);
    workbench->Main().activateWindow();
    ASSERT_TRUE(RunUntil([&] { return workbench->Main().isActiveWindow(); }, 5000));
    auto* brand = Control<QComboBox>("ComboBoxBrand");
    struct Case {
        const char* Make;
        bool Enter; // otherwise the user leaves the list for the model's box
    };
    for (const Case& k : {Case{"Tata Nano", true}, Case{"Lada Niva", false}}) {
        ClearLog();
        TypeOver(brand, QString::fromLatin1(k.Make));
        if (k.Enter)
            Key(brand, Qt::Key_Return, QStringLiteral("\r"));
        else
            Control("EditCarType")->setFocus();
        EXPECT_EQ(Written(), QStringList{"1"}) << k.Make;
        EXPECT_EQ(Config().Config().CarMake, k.Make);
        EXPECT_EQ(Ecu().CarMake, k.Make);
        EXPECT_EQ(brand->currentText(), k.Make);
        // Nothing is left to go with the next edit: leaving again writes nothing.
        ClearLog();
        brand->setFocus();
        Control("EditCarType")->setFocus();
        EXPECT_TRUE(Written().isEmpty()) << k.Make;
    }
    // The model's text likewise.
    ClearLog();
    TypeOver(Control("EditCarType"), "Sport");
    brand->setFocus();
    EXPECT_EQ(Written(), QStringList{"1"});
    EXPECT_EQ(Ecu().CarModel, "Sport");
    ClearLog();
    const int audi = brand->findText("Audi");
    brand->setCurrentIndex(audi);
    emit brand->activated(audi);
    EXPECT_EQ(Written(), QStringList{"1"});
    EXPECT_EQ(Ecu().CarMake, "Audi");
}

// A screen reader's "Toggle" on a check box or a switch, and a value it sets in a number
// box, edit as the mouse and the keyboard do: written at once, with the controls that
// depend on them following; the next unrelated edit writes nothing stale.
TEST_F(FreshInstallation, AScreenReadersToggleEditsAsAClickDoes) {
    SetUpConfig(Config())->LambdaType = 1;
    Config().RefreshViews();
    struct Case {
        ui::TPageIndex Page; // of the main window; the special settings' switch otherwise
        const char* Control;
        QStringList Blocks;
        bool TConfiguration::* Field;
        const char* Dependent; // enabled (a group's box) or shown (a group) with the tick
    };
    const Case cases[] = {
        {ui::pageEmulation, "EnableLambdaEmulation", {"5"}, &TConfiguration::LambdaEmulation, "EditEmulationHigh"},
        {ui::pageFunctions, "CheckBoxBackupIdle", {"2"}, &TConfiguration::BackupIdle, nullptr},
        {ui::pageDrivability, "EnableAccelerationControl", {"7"}, &TConfiguration::AccelerationControl, nullptr},
        {ui::pageGeneral, "ButtonAdaptiveGas", {"2", "9", "5"}, &TConfiguration::AdaptiveGas, "BoxAdaptBoundingBox"},
    };
    for (const Case& k : cases) {
        auto* button = Control<QAbstractButton>(k.Control);
        const bool special = Special().isAncestorOf(button);
        if (special) {
            workbench->Action(ui::TActionId::ECUSpecialSettings)->trigger();
            Special().findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);
        } else {
            Special().hide();
            ShowPage(k.Page);
        }
        WaitForWrites();
        for (int round = 0; round < 2; ++round) {
            const bool before = Config().Config().*k.Field;
            ClearLog();
            QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(acc, nullptr) << k.Control;
            ASSERT_NE(acc->actionInterface(), nullptr) << k.Control;
            acc->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            EXPECT_EQ(button->isChecked(), !before) << k.Control;
            EXPECT_EQ(Config().Config().*k.Field, !before) << k.Control;
            EXPECT_EQ(Written(), k.Blocks) << k.Control;
            EXPECT_EQ(Ecu().*k.Field, !before) << k.Control;
            if (k.Dependent) {
                QWidget* dependent = Control(k.Dependent);
                EXPECT_EQ(special ? !dependent->isHidden() : dependent->isEnabled(), !before) << k.Dependent;
            }
        }
    }
    Special().hide();

    // A value set in a number box is committed as a typed one.
    ShowPage(ui::pageInjectors);
    ClearLog();
    auto* offset = Control<ui::TNumberEdit>("EditOffset");
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(offset)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(1.5);
    EXPECT_DOUBLE_EQ(Config().Config().Offset, 1.5);
    EXPECT_EQ(Written(), QStringList{"2"});
    EXPECT_EQ(static_cast<quint8>(workbench->Simulator()->Ecu().BlockImage(2).at(10)), 15);

    // The next unrelated edit carries nothing stale: the ECU holds what the window shows.
    ShowPage(ui::pageFunctions);
    ClearLog();
    TypeAndEnter(Control("EditSwitchTemperature"), "40");
    EXPECT_EQ(Written(), QStringList{"2"});
    const TConfiguration ecu = Ecu();
    EXPECT_EQ(ecu.SwitchTemperature, 40);
    EXPECT_EQ(ecu.BackupIdle, Control<QCheckBox>("CheckBoxBackupIdle")->isChecked());
}
