// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Road tune" window: petrol and gas drive traces loaded (several of each), the
// strategy's gas map as a grid with each cell's hits and proposed change (red where the
// map is lean and the cell gets more gas, blue where it is rich), the cells that pass the
// minimum of hits; Apply changes the gas map through the model's edit operation (one undo
// step, the map's blocks written to the ECU), Save report writes the per-cell CSV. The
// analysis is TRoadTune (src/assist).

#include "assist/roadtune.h"

#include <QElapsedTimer>

#include <functional>
#include <QStringList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ambrel {
class TAcquisitions;
class TDataMap;
} // namespace ambrel

namespace ambrel::ui {

class TDialogService;
struct TWindowContext;

class TFormRoadTune final : public QWidget {
    Q_OBJECT
public:
    explicit TFormRoadTune(const TWindowContext& context);

    // Reads traces into the analysis (the buttons' work, for tests and the screenshot tool):
    // false, with the error shown, when one could not be read (the ones before it stay).
    bool AddTraces(const QStringList& paths, bool petrol);
    void ClearTraces();
    const TRoadTuneResult& Result() const { return m_result; }
    // The proposal into the gas map through the model's edit; false when there is none.
    bool Apply();
    bool SaveReport(const QString& path);
    QTableWidget* Grid() const { return m_grid; }
    // "Record while driving": each status reply becomes a line of a drive, which is added
    // to the analysis when the recording stops (its fuel told by the reply).
    void SetRecording(bool on);
    bool Recording() const { return m_recording; }
    qsizetype LiveLines() const { return static_cast<qsizetype>(m_live.size()); }
    // The clock that times the recorded lines, in milliseconds: the wall clock, or the
    // simulated car's when a test runs it on simulated time.
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RetranslateUi();
    void Analyse();
    void ShowResult();
    void ShowFiles();
    void TakeLiveSample();

    TDataMap& m_config;
    TAcquisitions& m_acquisitions;
    TDialogService& m_dialogs;
    TRoadTune m_tune;
    TRoadTuneResult m_result;
    QStringList m_petrolFiles; // full paths
    QStringList m_gasFiles;
    int m_applied = 0; // cells changed by the last Apply (its gas drives then dropped)
    bool m_recording = false;
    int m_recorded = 0; // live drives added
    std::vector<TRoadSample> m_live;
    QElapsedTimer m_liveClock;
    std::function<qint64()> m_clock;
    qint64 m_liveStartMs = 0;

    QPushButton* m_addPetrol;
    QPushButton* m_addGas;
    QPushButton* m_clear;
    QPushButton* m_record;
    QLabel* m_files;
    QLabel* m_labelMinHits;
    QSpinBox* m_minHits;
    QCheckBox* m_smooth;
    QLabel* m_labelBank;
    QComboBox* m_bank;
    QProgressBar* m_progress;
    QTableWidget* m_grid;
    QLabel* m_legend;
    QLabel* m_summary;
    QPushButton* m_apply;
    QPushButton* m_saveReport;
    QPushButton* m_close;
};

} // namespace ambrel::ui
