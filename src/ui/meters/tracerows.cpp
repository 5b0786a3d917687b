// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracerows.h"

#include "tracestyle.h"
#include "ui/widgets/numberedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {

// The rows' names in trace order; they change with the language, the titles written to
// trace files do not.
constexpr const char* kRowLabels[kTraceCount] = {
    QT_TRANSLATE_NOOP("TFormDisplay", "Revs [RPM]"),    QT_TRANSLATE_NOOP("TFormDisplay", "MAP [mbar]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "TPS [V]"),       QT_TRANSLATE_NOOP("TFormDisplay", "Gas A [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas B [ms]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Gas C [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas D [ms]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Gas E [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas F [ms]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Gas G [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas H [ms]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 1 [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 2 [ms]"), QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 3 [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 4 [ms]"), QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 5 [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 6 [ms]"), QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 7 [ms]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Petrol 8 [ms]"), QT_TRANSLATE_NOOP("TFormDisplay", "Lambda1 [V]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Lambda2 [V]"),   QT_TRANSLATE_NOOP("TFormDisplay", "Reference[V]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas trim 1%"),   QT_TRANSLATE_NOOP("TFormDisplay", "Gas trim 2%"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Emulate1 [V]"),  QT_TRANSLATE_NOOP("TFormDisplay", "Emulate2 [V]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Delay [ms]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Gas [°C]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Water [°C]"),    QT_TRANSLATE_NOOP("TFormDisplay", "Press. [mbar]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Gas level [V]"), QT_TRANSLATE_NOOP("TFormDisplay", "Battery V"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Vcc [V]"),       QT_TRANSLATE_NOOP("TFormDisplay", "Current1 [A]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Current2 [A]"),  QT_TRANSLATE_NOOP("TFormDisplay", "Current3 [A]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Current4 [A]"),  QT_TRANSLATE_NOOP("TFormDisplay", "Current5 [A]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Current6 [A]"),  QT_TRANSLATE_NOOP("TFormDisplay", "Current7 [A]"),
    QT_TRANSLATE_NOOP("TFormDisplay", "Current8 [A]"),
};

// Every row is held at this height; with the 41 rows that makes a list 984 px tall, which the
// scroll area scrolls.
constexpr int kRowHeight = 24;

// Object names count from 1, so index 0 with "PanelTrace" gives "PanelTrace1"; the stem is read as
// Latin-1.
QString Name(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index + 1);
}

} // namespace

// The list is given this as parent before setWidget takes it. Because the scroll area is
// widget-resizable, the list follows its width.
TTraceRows::TTraceRows(QWidget* parent) : QScrollArea(parent), m_list(new QWidget(this)) {
    setObjectName(QStringLiteral("ScrollBox1"));
    setWidgetResizable(true);
    // With the horizontal bar off, the rows are squeezed to the visible width rather than scrolled
    // sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setObjectName(QStringLiteral("TraceList"));
    auto* layout = new QVBoxLayout(m_list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The rows are added in trace order, so a row's place in the layout matches its index in
    // m_boxes, m_labels and m_maxima.
    for (int i = 0; i < kTraceCount; ++i)
        CreateTraceRow(i);
    // The stretch goes in after the last row, so when the area is taller than the rows they stay
    // at the top.
    layout->addStretch();
    setWidget(m_list);
    // The labels are created empty; this fills them, and the accessible names, in the current
    // language.
    RetranslateUi();
}

void TTraceRows::CreateTraceRow(int index) {
    // The index must lie from 0 to kTraceCount - 1, since it indexes kTraceStyles and the row
    // arrays unchecked.
    const QRgb colour = kTraceStyles[static_cast<std::size_t>(index)].Colour;
    auto* row = new QWidget(m_list);
    row->setObjectName(Name("PanelTrace", index));
    row->setFixedHeight(kRowHeight);
    // A plain QWidget paints no style-sheet background without this attribute.
    row->setAttribute(Qt::WA_StyledBackground);
    // The selector names the row by its object name, so the gradient is painted on the row only
    // and not inherited by its check box, label and edit. The gradient runs left to right, from
    // the trace colour to RowGradientEnd of it.
    row->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %2, stop:1 %3); }")
                           .arg(row->objectName(), QColor::fromRgb(colour).name(),
                                QColor::fromRgb(RowGradientEnd(colour)).name()));
    auto* box = new QCheckBox(row);
    box->setObjectName(Name("CheckBoxTrace", index));
    auto* label = new QLabel(row);
    label->setObjectName(Name("LabelTrace", index));
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    label->setFont(font);
    // The label is transparent so the gradient shows through; RowTextWhite picks the text colour
    // that stands out against the trace colour.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(RowTextWhite(colour) ? QStringLiteral("white") : QStringLiteral("black")));
    auto* max = new TNumberEdit(row);
    max->setObjectName(Name("EditMaxTrace", index));
    // The maximum takes decimals, from 0 to 99999, and at most 5 typed characters.
    max->SetInteger(false);
    max->SetMask(QStringLiteral("#0.#"));
    max->SetBounds(0, 99999);
    max->setMaxLength(5);
    max->setFixedWidth(56);
    max->setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 1, 2, 1);
    layout->addWidget(box);
    layout->addWidget(label, 1);
    layout->addWidget(max);
    m_list->layout()->addWidget(row);
    // This is the untranslated source text; RetranslateUi replaces it.
    box->setAccessibleName(QString::fromUtf8(kRowLabels[index]));
    // The label's mnemonic moves the focus to the maximum.
    label->setBuddy(max);

    const auto i = static_cast<std::size_t>(index);
    m_boxes[i] = box;
    m_labels[i] = label;
    m_maxima[i] = max;
    // Any toggle is reported, unless its signals are blocked as in ShowSetting.
    connect(box, &QCheckBox::toggled, this, [this, index](bool on) { emit ShownChanged(index, on); });
    // The filter sees the edit's keys before the edit does (see eventFilter).
    max->installEventFilter(this);
    connect(max, &TNumberEdit::Committed, this, [this, index, max] {
        // An empty field reports 0 rather than whatever Value() holds.
        emit MaxCommitted(index, max->text().trimmed().isEmpty() ? 0.0 : max->Value());
    });
}

bool TTraceRows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The watched object is matched against each of the 41 edits in turn. Only Return or Enter
        // in an edit whose trimmed text is empty is handled here; every other key goes on to the
        // base class.
        for (std::size_t i = 0; i < m_maxima.size(); ++i)
            if (watched == m_maxima[i] && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                m_maxima[i]->text().trimmed().isEmpty()) {
                // The field is given 0 so that it shows the value just reported.
                m_maxima[i]->SetValue(0);
                emit MaxCommitted(static_cast<int>(i), 0.0);
                // The key is consumed, so the edit does not also act on it.
                return true;
            }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TTraceRows::ShowSetting(int trace, const TTraceSetting& setting) {
    // An index outside the traces is ignored.
    if (trace < 0 || trace >= kTraceCount)
        return;
    const auto i = static_cast<std::size_t>(trace);
    // Only the check box's signals are blocked, so showing a setting emits no ShownChanged.
    const QSignalBlocker block(m_boxes[i]);
    m_boxes[i]->setChecked(setting.Shown);
    m_maxima[i]->SetValue(setting.Max);
}

void TTraceRows::RetranslateUi() {
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        // The context must be the same "TFormDisplay" used in QT_TRANSLATE_NOOP, or the lookup
        // finds nothing and returns the source text.
        const QString text = QCoreApplication::translate("TFormDisplay", kRowLabels[i]);
        m_labels[i]->setText(text);
        m_boxes[i]->setAccessibleName(text);
        // The label, the check box and the maximum all get the same translated name.
        m_maxima[i]->setAccessibleName(text);
    }
}

} // namespace ambrel::ui
