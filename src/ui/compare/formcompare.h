// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFormCompare ("Compare configurations"): two configurations side by side, each one of
// the workbench's (what the pages show), the connected ECU's (read whole, block by block,
// without touching the workbench), a configuration file's (loaded with the same checks as
// File > Open) or the factory defaults (for the other side's fuel, aspiration and
// strategy). Every parameter, map cell, axis and curve point that differs is listed under
// its group with both values and the unit (configdiff.h).
//
// Taking values: a value is only ever taken INTO the workbench, from the other side. So
// taking is possible exactly when one side is the workbench, and the buttons and the hint
// under the list name the direction ("into the workbench from the ECU"); with no workbench
// side they are disabled and the hint says why. Which column the workbench stands in does
// not matter: the window orients each difference before it takes it. A take is one edit
// of the model's pipeline (TDataMap::ApplyEdit) whose blocks are the blocks the change
// touches (ChangedBlocks): one undo point, the date, exactly those blocks written while an
// ECU is connected, the unsaved mark and the refresh of every view. A block goes to the ECU
// whole, with the workbench's values of everything else it holds; so when values are taken
// from the ECU and those blocks hold other listed differences, the window first asks, since
// the ECU's own values of those would be replaced.
//
// The list follows what it compares: it is worked out again whenever the workbench's
// configuration changes (an edit, a take, an undo) and, for an ECU side, whenever the ECU
// confirms a block (a read, or a write it acknowledged), so a take or a Download shows at
// once. A file side is what the file held when it was chosen or compared.

#include "config/configdiff.h"
#include "config/rawdata.h"
#include "ui/main/windowmodule.h"

#include <QList>
#include <QSet>
#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace ambrel {
class TEcuConfigurationRead;
}

namespace ambrel::ui {

// The kinds of side, in the order of the side lists.
enum class TCompareSource { Workbench, Ecu, File, Defaults };

class TFormCompare final : public QWidget {
    Q_OBJECT
public:
    explicit TFormCompare(const TWindowContext& context);
    ~TFormCompare() override;

    // Side 0 is the first column of values, side 1 the second. Choosing a file opens the
    // file dialog; false (and the side as it was) when it is cancelled or the file is
    // refused.
    bool SetSource(int side, TCompareSource source);
    TCompareSource Source(int side) const { return m_sides[static_cast<size_t>(side)].Source; }
    // Reads what must be read (the ECU, the files) and lists the differences. The ECU's
    // configuration comes later (Compared then); false when a side cannot be had.
    bool Compare();
    bool Reading() const { return m_reading; }
    // What the list shows: value A is the first side's, B the second's.
    const QList<TConfigDifference>& Differences() const { return m_differences; }
    // Exactly one side is the workbench, so there is a side to take from.
    bool CanTake() const;
    // Takes the other side's value of the listed differences at these indexes into the
    // workbench, as one edit. False when nothing could be taken.
    bool Take(const QList<int>& indexes);
    // The rows selected (a group's row stands for its rows), or the current row's group.
    bool TakeSelected();
    bool TakeGroup();

signals:
    // The list was filled anew.
    void Compared();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct TSide {
        TCompareSource Source = TCompareSource::Workbench;
        QString Path;                       // a file side's file
        std::optional<TConfiguration> Held; // what a file or the ECU held
        TRawData EcuImage;                  // an ECU side's blocks, kept as the ECU confirms them
    };
    void RetranslateUi();
    void SourceChosen(int side, int index);
    bool LoadFile(TSide& side, const QString& path);
    void ReadFinished(bool ok);
    void EcuBlockConfirmed(int block, int bank);
    void ScheduleRefresh();
    void Recompute();
    void FillTree();
    void UpdateStates();
    QString SideCaption(int side) const;
    QString SideDetail(int side) const;
    int WorkbenchSide() const;
    QList<int> SelectedIndexes() const;
    // Taking from the ECU writes whole blocks back to it: asks before the ECU's own values
    // of other listed differences in those blocks are replaced by the workbench's.
    bool ConfirmOverwrite(const QList<int>& indexes, const QList<TBlockBank>& blocks);
    std::optional<TConfiguration> SideConfiguration(int side) const;

    TWindowContext m_context;
    std::array<TSide, 2> m_sides;
    QList<TConfigDifference> m_differences;
    bool m_compared = false;
    bool m_reading = false;
    // Strategies of the two sides as last compared (the hint names a mismatch).
    std::array<int, 2> m_strategies{{0, 0}};
    QSet<QString> m_collapsed;
    TEcuConfigurationRead* m_read = nullptr;
    QTimer* m_refresh = nullptr;

    std::array<QLabel*, 2> m_sideCaptions{};
    std::array<QComboBox*, 2> m_sourceLists{};
    std::array<QLabel*, 2> m_sideDetails{};
    QPushButton* m_compare = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_takeHint = nullptr;
    QPushButton* m_takeValue = nullptr;
    QPushButton* m_takeGroup = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace ambrel::ui
