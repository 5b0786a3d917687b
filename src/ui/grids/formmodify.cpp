// SPDX-License-Identifier: GPL-3.0-or-later
#include "formmodify.h"

#include "config/datamap.h"
#include "config/numbertext.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "newdrawgrid.h"
#include "ui/main/dialogservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace ambrel::ui {

namespace {
using T = TMapTypeOfData;
} // namespace

// The parent falls back to the main window, and Qt::Tool with stays-on-top keeps the box floating
// above the grid. Add % starts checked, so Mode() returns AddPercent until the user picks another
// mode.
TFormModify::TFormModify(const TWindowContext& context, QWidget* parent)
    : QDialog(parent ? parent : &context.MainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), m_context(context) {
    setObjectName(QStringLiteral("FormModify"));
    auto* layout = new QGridLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LabelValue"));
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("EditValue"));
    // The filter on the edit box turns Enter, Escape and the Ctrl letters into dialog actions
    // before the line edit receives them (see eventFilter).
    m_value->installEventFilter(this);
    m_label->setBuddy(m_value);
    m_set = new QRadioButton(this);
    m_set->setObjectName(QStringLiteral("RadioSet"));
    m_add = new QRadioButton(this);
    m_add->setObjectName(QStringLiteral("RadioAdd"));
    m_percent = new QRadioButton(this);
    m_percent->setObjectName(QStringLiteral("RadioPercent"));
    m_percent->setChecked(true);
    m_bothBanks = new QCheckBox(this);
    m_bothBanks->setObjectName(QStringLiteral("SwitchBanks"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("ButtonOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("ButtonCancel"));
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_value, 0, 1, 1, 2);
    layout->addWidget(m_set, 1, 0);
    layout->addWidget(m_add, 1, 1);
    layout->addWidget(m_percent, 1, 2);
    layout->addWidget(m_bothBanks, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 3, 0, 1, 3);
    connect(m_ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(m_cancel, &QPushButton::clicked, this, &TFormModify::reject);
    // Toggling the switch off flips the shown bank in OnSwitchToggled, so any change of its check
    // state made by code must block its signals, as Modify does.
    connect(m_bothBanks, &QCheckBox::toggled, this, &TFormModify::OnSwitchToggled);
    RetranslateUi();
}

// Runs from the constructor and on every language change. The switch caption is rebuilt as well,
// because it depends on the switch's own check state and on the current bank.
void TFormModify::RetranslateUi() {
    setWindowTitle(tr("Modify"));
    m_label->setText(tr("Value:"));
    m_value->setAccessibleName(m_label->text());
    m_set->setText(tr("&Set"));
    m_add->setText(tr("&Add"));
    m_percent->setText(tr("A&dd %"));
    m_ok->setText(tr("Ok"));
    m_cancel->setText(tr("Cancel"));
    UpdateSwitchCaption();
}

void TFormModify::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// When checked, the caption is the fixed both-banks text. When unchecked, it is two leading spaces
// followed by the current bank number, so bank 2 gives "  Bank 2".
void TFormModify::UpdateSwitchCaption() {
    m_bothBanks->setText(m_bothBanks->isChecked()
                             ? tr("Bank 1+2")
                             : QStringLiteral("  ") + tr("Bank") +
                                   QStringLiteral(" %1").arg(m_context.Config.Config().CurrentBank));
}

// Falls through to AddPercent when neither Set nor Add is checked, which is also the starting
// state.
TModifyMode TFormModify::Mode() const {
    if (m_set->isChecked())
        return TModifyMode::Set;
    if (m_add->isChecked())
        return TModifyMode::Add;
    return TModifyMode::AddPercent;
}

// Reads the fields that Modify sets, so it must run after them. Set starts from the present value
// of the first selected cell and Add starts from 0. Add % gives a nonzero start only for the two
// Slave ratio maps, and only while the ECU is connected and the engine runs.
double TFormModify::InitialValue() const {
    const TDataMap& m = m_context.Config;
    switch (Mode()) {
    case TModifyMode::Set:
        return m.Config().GetValue(m_type, m_firstRow, m_firstCol);
    case TModifyMode::Add:
        return 0;
    case TModifyMode::AddPercent:
        break;
    }
    if ((m_type == T::Rapporti_Slave_banco1 || m_type == T::Rapporti_Slave_banco2) && m_context.Link.ECUisConnected() &&
        m_context.Acquisitions.Measures().EngineState == esEngineOn) {
        // How much longer the petrol time is on gas than on petrol, for the bank shown.
        const TDerivedMeasures& live = m_context.Acquisitions.Measures();
        // Bank 2 reads index 1 of the averages; any other bank reads index 0.
        const auto bank = static_cast<size_t>(m.Config().CurrentBank == 2 ? 1 : 0);
        const double onPetrol = live.PetrolOnPetrolAvg[bank];
        // A zero petrol average gives 0 instead of a division by zero. For example, 4.0 on petrol
        // and 5.0 on gas gives (5 - 4) * 100 / 4 = 25.
        return onPetrol == 0 ? 0 : (live.PetrolOnGasAvg[bank] - onPetrol) * 100 / onPetrol;
    }
    return 0;
}

void TFormModify::Modify(TNewDrawGrid* grid, TMapTypeOfData type, QChar key, int firstCol, int lastCol, int firstRow,
                         int lastRow) {
    TDataMap& m = m_context.Config;
    m_grid = grid;
    m_type = type;
    m_firstCol = firstCol;
    m_lastCol = lastCol;
    m_firstRow = firstRow;
    m_lastRow = lastRow;
    // The live refresh stays off while the box is open; reject() turns it back on.
    m.SetEnableMapRefresh(false);
    // A selection in the header column of a map edits the row axis at the selected rows.
    if (grid && grid->RowCount() > 2 && firstCol == 0 && lastCol == 0) {
        m_firstCol = firstRow;
        m_lastCol = lastRow;
        m_firstRow = m_lastRow = 0;
    }
    // The system's decimal separator, without thousands separators: the box is read back
    // with one separator at most.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A digit or a minus starts the number. "-" writes -1.00 and selects "1.00" (four characters
    // from index 1); "7" writes 7.00 and selects ".00" (three characters). Both counts assume a
    // one-character decimal separator.
    if (key.isDigit() || key == QLatin1Char('-')) {
        const double v = key == QLatin1Char('-') ? -1 : key.digitValue();
        m_value->setText(locale.toString(v, 'f', 2));
        // The caret after the first character, the rest selected so that typing goes on.
        m_value->setSelection(1, key == QLatin1Char('-') ? 4 : 3);
    } else {
        // Any other key, such as Enter, shows the mode's starting value with all of it selected,
        // so typing replaces it.
        m_value->setText(locale.toString(InitialValue(), 'f', 2));
        m_value->selectAll();
    }
    // The both-banks switch for the two-bank maps while two banks are in use.
    const bool banked = OtherBankType(type).has_value() && m.Config().Banks == 2;
    m_bothBanks->setVisible(banked);
    if (!banked) {
        // Unchecking under a signal blocker keeps OnSwitchToggled from flipping the current bank
        // when the switch is only being reset for a map without banks.
        const QSignalBlocker block(m_bothBanks);
        m_bothBanks->setChecked(false);
    }
    UpdateSwitchCaption();
    adjustSize();
    if (grid) {
        // At the bottom-right corner of the selection, kept within the grid's right edge.
        const int cw = grid->DefaultColWidth() + TNewDrawGrid::kGridLineWidth;
        const int rh = grid->DefaultRowHeight() + TNewDrawGrid::kGridLineWidth;
        const TNewDrawGrid::TSelection s = grid->Selection();
        QPoint at = grid->viewport()->mapToGlobal(QPoint((s.Right + 1) * cw, (s.Bottom + 1) * rh));
        const int gridRight = grid->mapToGlobal(QPoint(grid->width(), 0)).x();
        // If the box would reach past the grid's right edge, it is moved left so that its right
        // edge meets the grid's.
        if (gridRight < at.x() + width())
            at.setX(gridRight - width());
        move(at);
        // Cleared again in hideEvent, which runs both after Apply and after Cancel.
        grid->SetAboutToBeModified(true);
    }
    show();
    raise();
    activateWindow();
    m_value->setFocus();
}

bool TFormModify::Apply() {
    TDataMap& m = m_context.Config;
    // A comma or a full stop, whatever the language: the box starts in the system's way of
    // writing numbers, and the keypad's decimal key types the language's separator.
    const std::optional<double> typed = ReadUserNumber(m_value->text());
    if (!typed) {
        m_context.Dialogs.Error(this, tr("\"%1\" is not a number.").arg(m_value->text()));
        return false;
    }
    const double entered = *typed;
    const TModifyMode mode = Mode();
    // The shown bank's type always comes first. The other bank's type is added only while the
    // switch is both visible and checked.
    QList<TMapTypeOfData> types{m_type};
    if (!m_bothBanks->isHidden() && m_bothBanks->isChecked())
        if (const auto other = OtherBankType(m_type))
            types << *other;
    // The lambda captures copies of the range, mode, value and types, so it does not read the
    // dialog's members when the model runs it.
    const int firstRow = m_firstRow, lastRow = m_lastRow, firstCol = m_firstCol, lastCol = m_lastCol;
    m.SetEnableMapRefresh(false);
    TEdit edit;
    edit.Change = [=](TDataMap& model) {
        // Each cell's new value comes from ChangedCellValue, given the mode, the entered number,
        // the cell's old value, and the model's range-check switch and lambda type.
        for (const TMapTypeOfData type : types)
            for (int r = firstRow; r <= lastRow; ++r)
                for (int c = firstCol; c <= lastCol; ++c)
                    model.MutableConfig().SetValue(
                        type, r, c,
                        ChangedCellValue(type, mode, entered, model.Config().GetValue(type, r, c),
                                         model.EnableCheckRanges(), model.Config().LambdaType));
    };
    // One set of bank blocks is added per changed type, so both banks are written when both were
    // edited.
    for (const TMapTypeOfData type : types)
        edit.BankBlocks << m.MapTypeWrites(type);
    m.ApplyEdit(edit);
    TDerivedMeasures& live = m_context.Acquisitions.Measures();
    if (!live.OnPetrol) {
        // The gas map changed: the running average of the petrol time on gas starts again.
        live.PetrolOnGasAvg[0] = live.PetrolTime[0];
        // Bank 2's average restarts from entry 4 of PetrolTime, and bank 1's from entry 0.
        live.PetrolOnGasAvg[1] = live.PetrolTime[4];
    }
    // Emitted before the dialog hides. m_grid is a QPointer, so a grid that has been destroyed
    // arrives as null.
    emit Applied(m_grid);
    if (m_grid)
        m_grid->setFocus();
    // Apply hides the dialog instead of calling reject(), so the refresh switch is not turned back
    // on here.
    hide();
    return true;
}

void TFormModify::reject() {
    m_context.Config.SetEnableMapRefresh(true);
    QDialog::reject();
}

void TFormModify::hideEvent(QHideEvent* event) {
    if (m_grid)
        m_grid->SetAboutToBeModified(false);
    QDialog::hideEvent(event);
}

void TFormModify::OnSwitchToggled(bool on) {
    if (!on) {
        // Switching the both-banks switch off leaves the other bank shown.
        TDataMap& m = m_context.Config;
        // 3 - bank maps 1 to 2 and 2 to 1. The edited type follows the bank, so the box keeps
        // editing the map now shown.
        m.SetCurrentBank(3 - m.Config().CurrentBank);
        if (const auto other = OtherBankType(m_type))
            m_type = *other;
        emit BankSwitched();
    }
    UpdateSwitchCaption();
}

bool TFormModify::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_value && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from reaching the line edit.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Apply();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier) {
            // The letter is compared with the translated letters, matching the translated &S, &A
            // and A&d % captions. Ctrl+B acts only while the both-banks switch is shown.
            const QString letter = QKeySequence(key->key()).toString().toUpper();
            if (letter == tr("S")) {
                m_set->setChecked(true);
                return true;
            }
            if (letter == tr("A")) {
                m_add->setChecked(true);
                return true;
            }
            if (letter == tr("D")) {
                m_percent->setChecked(true);
                return true;
            }
            if (letter == tr("B") && !m_bothBanks->isHidden()) {
                m_bothBanks->toggle();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ambrel::ui
