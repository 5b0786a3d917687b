// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesensors.h"

#include "parameterpages.h"
#include "ui_pagesensors.h"

#include "config/presets.h"

namespace ambrel::ui {

namespace {

using C = TConfiguration;
using K = TBindKind;

// clang-format off
const TBinding kSensorsBindings[] = {
    {.Control = "ComboBoxSensorsPressure", .Kind = K::List, .Field = &C::PressureSensor},
    {.Control = "ComboBoxSensorsMAP", .Kind = K::List, .Field = &C::MAPSensor},
    {.Control = "ComboBoxSensorsWaterTemp", .Kind = K::List, .Field = &C::WaterTempSensor},
    // No parameter of its own: it shows the sensor that goes with the pressure sensor and
    // loads its curve when chosen.
    {.Control = "ComboBoxSensorsGasTemp", .Kind = K::List},
};
// clang-format on

constexpr int kCurvesBlock = 12;

} // namespace

TPageSensors::TPageSensors(TParameterPages& host, QWidget* parent)
    : TParameterPage(host, TConfigPage::Sensors, parent), ui(std::make_unique<Ui::TPageSensors>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("PageSensors"));
    Setup(kSensorsBindings);
}

TPageSensors::~TPageSensors() = default;

void TPageSensors::RetranslateUi() {
    ui->retranslateUi(this);
}

void TPageSensors::AfterShow(const TDataMap& config) {
    const QSignalBlocker block(ui->ComboBoxSensorsGasTemp);
    ui->ComboBoxSensorsGasTemp->setCurrentIndex(GasTempItemFor(config.Config().PressureSensor));
    const bool map = config.Config().MAPSensor != 0;
    ui->MappaSensoreMAP->setEnabled(map);
    ui->LabelSensorsMAPout->setEnabled(map);
}

void TPageSensors::Edited(QWidget* control) {
    const int item = static_cast<QComboBox*>(control)->currentIndex();
    const int hardware = m_host.HardwareVersion();
    TPipelineExtras extras;
    extras.ExtraBlocks = {kCurvesBlock};
    if (control == ui->ComboBoxSensorsPressure) {
        extras.Change = [item](TDataMap& m) { LoadPressureSensorCurve(m.MutableConfig(), item); };
    } else if (control == ui->ComboBoxSensorsMAP) {
        if (item >= 1)
            extras.Change = [item](TDataMap& m) { LoadMapSensorCurve(m.MutableConfig(), item); };
        else { // "None": no curve to write, and no acceleration control without the sensor
            extras.Change = [](TDataMap& m) { m.MutableConfig().AccelerationControl = false; };
            extras.ExtraBlocks = {7};
        }
    } else if (control == ui->ComboBoxSensorsWaterTemp) {
        extras.Change = [item, hardware](TDataMap& m) {
            LoadWaterTempSensorCurve(m.MutableConfig(), item, hardware);
        };
    } else if (control == ui->ComboBoxSensorsGasTemp) {
        // Only the curve changes: block 12 alone is written, and the list keeps the choice
        // until the next refresh sets it after the pressure sensor again.
        extras.Change = [item, hardware](TDataMap& m) {
            LoadGasTempSensorCurve(m.MutableConfig(), item, hardware);
        };
        extras.PageBlocks = false;
        m_host.GUIChangedExecute(control, extras);
        const QSignalBlocker block(ui->ComboBoxSensorsGasTemp);
        ui->ComboBoxSensorsGasTemp->setCurrentIndex(item);
        m_host.Config().View().RepaintMaps();
        return;
    }
    m_host.GUIChangedExecute(control, extras);
    m_host.Config().View().RepaintMaps();
}

} // namespace ambrel::ui
