// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's starting configuration. The model's configuration changes only through its
// edit operation, so a test sets its starting values through it too, as quietly as an
// edit goes: no undo point, nothing written to an ECU, the date and the saved state left
// as they were, and the values exactly as given (the window's controls are not taken in
// over them). For a test whose subject is not the edit itself.
//
//   SetUpConfig(model)->Offset = 1.5;                              // one statement
//   SetUpConfig(model, [](TConfiguration& c) { c.Banks = 2; ... }); // several at once

#include "config/datamap.h"

#include <gtest/gtest.h>

#include <functional>

namespace ambrel {

inline void SetUpConfig(TDataMap& model, const std::function<void(TConfiguration&)>& change) {
    if (model.Changing())
        ADD_FAILURE() << "a set-up inside an edit's change: change MutableConfig() there";
    TConfiguration wanted = model.Config();
    change(wanted);
    TEdit edit;
    edit.UndoPoint = false;
    edit.Write = false;
    edit.Unsaved = !model.Saved();
    edit.Change = [&wanted](TDataMap& m) { m.MutableConfig() = wanted; };
    model.ApplyEdit(edit);
}

// The configuration to change in one statement; the model takes it at the statement's end.
class TConfigSetUp {
public:
    explicit TConfigSetUp(TDataMap& model) : m_model(model), m_wanted(model.Config()) {}
    ~TConfigSetUp() {
        SetUpConfig(m_model, [this](TConfiguration& c) { c = m_wanted; });
    }
    TConfigSetUp(const TConfigSetUp&) = delete;
    TConfigSetUp& operator=(const TConfigSetUp&) = delete;
    TConfiguration* operator->() { return &m_wanted; }

private:
    TDataMap& m_model;
    TConfiguration m_wanted;
};

inline TConfigSetUp SetUpConfig(TDataMap& model) {
    return TConfigSetUp(model);
}

} // namespace ambrel
