// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table-driven binding of editing controls to parameters. Each page describes its
// controls as rows (object name, kind, parameter); the bounds, masks and number kinds come
// from the parameters' descriptions (config/parameters.cpp). One binder finds the
// controls by object name, copies the model into them (Show), takes them back into the
// model (Read) and tells when the user committed a value in one of them. No page copies
// values by hand.
//
// Modelled on LibrePilot's ConfigTaskWidget::addWidgetBinding (object name, field, widget,
// scale, limits): here the "field" is a member of TConfiguration, chosen by strategy where
// the page edits one parameter under Slave and another under Compensated.

#include "config/configuration.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <variant>

class QWidget;
class QObject;

namespace ambrel::ui {

using TParamField = std::variant<std::monostate, int TConfiguration::*, double TConfiguration::*,
                                 bool TConfiguration::*, QString TConfiguration::*>;

enum class TBindKind {
    Number,       // TNumberEdit: integer or decimal box with bounds and mask
    Spin,         // QSpinBox that holds its value inside its bounds
    List,         // QComboBox: the item index is the value
    Check,        // QCheckBox (or a checkable button): a flag
    Switch,       // a checkable QPushButton (the special settings' switch buttons)
    Slider,       // TValueSlider: a single-precision value between two ends
    Text,         // QLineEdit: a text, committed with Enter
    EditableText, // editable QComboBox: the list's text, committed by a choice or Enter
};

enum TBindFlag : unsigned {
    bfNone = 0,
    bfShowOnly = 1u << 1, // shown from the model, never read back (a derived control)
    bfHundreds = 1u << 2, // read back at the nearest multiple of 100 (RPM thresholds)
    bfNoItem = 1u << 3,   // a list whose "no item" (-1) is a value of its own
};

// The ends and mask of a slider that shows a value derived from its parameter (a multiple
// of it, or a mix of two), which are the slider's own. Every other control takes its
// bounds, mask and number kind from the parameter's description (ParameterTable).
struct TSliderEnds {
    double Lower = 0;
    double Upper = 0;
    const char* Mask = "##0";
};

// One row binds a control to the parameter it edits. Written with designated initializers
// so that no field can shift: {.Control = "EditOffset", .Kind = K::Number, .Field = &C::Offset}.
struct TBinding {
    const char* Control;
    TBindKind Kind;
    TParamField Field = {};     // the parameter (under both strategies unless CompField);
                                // none: a control its page shows and handles itself
    TParamField CompField = {}; // the parameter under the Compensated strategy
    unsigned Flags = bfNone;
    double Factor = 1;               // a slider shows Factor x the parameter
    int Scale = 1;                   // slider steps per unit
    std::optional<TSliderEnds> Ends = {}; // a derived slider's own ends
};

// The bounds, mask and number kind a row's control has under a strategy.
struct TControlScale {
    double Lower = 0;
    double Upper = 0;
    QString Mask;
    bool Decimal = false;
};
TControlScale ScaleFor(const TBinding& row, int strategyFlag);
// The description of the parameter a field holds (null for a text, the aspiration flag or
// no parameter).
const TParameterInfo* ParameterOf(const TParamField& field);

// The parameter a row edits under a strategy (monostate for a control of no parameter).
const TParamField& FieldFor(const TBinding& row, int strategyFlag);
// A numeric parameter's value (flags 0 or 1); NaN for a text or no parameter.
double FieldValue(const TConfiguration& c, const TParamField& field);

class TParameterBinder {
public:
    struct TBound {
        const TBinding* Row;
        QWidget* Control;
    };

    // Finds every row's control under `root`. A row whose control is missing is a fault
    // of the page's layout: it is reported and left out.
    void Bind(QWidget* root, std::span<const TBinding> rows);
    // Bounds, masks and number kinds for a strategy (the controls that change with it).
    void ApplyStrategy(int strategyFlag);
    // The model into the controls (no control reports an edit), and back.
    void Show(const TConfiguration& c);
    void Read(TConfiguration& c) const;
    // Calls `edited` with the control whenever the user commits a value in one of them.
    void ConnectEdits(QObject* context, const std::function<void(QWidget*)>& edited);

    const QList<TBound>& Bound() const { return m_bound; }
    QWidget* Control(const QString& name) const;
    const TBinding* Row(const QWidget* control) const;
    // What a bound control shows, as a number (a flag as 0 or 1, a list its index, a slider
    // its value divided by its factor) or, for a text, NaN with the text in `text`.
    static double ShownValue(const TBound& bound, QString* text = nullptr);

private:
    QList<TBound> m_bound;
    int m_strategy = -1;
};

} // namespace ambrel::ui
