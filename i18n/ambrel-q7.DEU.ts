<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each rev</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda 1 [Volt]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda 2 [Volt]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 1 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosticsEVoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagnosticsEVon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable gas solenoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eOBD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormMemory</name>
    <message>
        <source>At most 255 bytes can be written at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormSpecialSettings</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR CNG STD (1.8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR LPG HP (1.7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR LPG MP (1.2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR LPG STD (0.9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormTestMode</name>
    <message>
        <source>1/4 tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 denied: the port is in use by another program. Close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;dialout&quot; group (sudo usermod -aG dialout $USER), then log out and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMapEditors</name>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageDrivability</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration MAP threshold [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageEmulation</name>
    <message>
        <source>Emulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageFuelTrim</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6000 RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6000RPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay [s] ................................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageGeneral</name>
    <message>
        <source>0 - 1 Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - 5 Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.8 - 1.6 Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 - 0 Volt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matrix XJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model &amp; Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Sender A LPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Sender B LPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Sender C LPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Sender D CNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR linear CNG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageInjectors</name>
    <message>
        <source>Battery voltage [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageSensors</name>
    <message>
        <source>Bosch TMAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IKCO NTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPX 4250D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPX H6250A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPX H6400A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP 0-10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP NTC 10K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature [°C]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAR NTC 4K7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::TAcquisitions</name>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queued:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHelpDTC</name>
    <message>
        <source>DTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported error codes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Write </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Val</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank 1+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eOBD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormPinOut</name>
    <message>
        <source>Connector, wire side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSpecialSettings</name>
    <message>
        <source>Max MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max MAP [mbar] ..............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min MAP [mbar] ..............................</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormTestMode</name>
    <message>
        <source> Inputs </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TParameterPages</name>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
