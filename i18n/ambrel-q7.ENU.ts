<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1 holds %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 is a folder, not a configuration file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Download in progress</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>block %1, bank %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>it announces %1 records instead of %2</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>it does not start with the version text &quot;2.20&quot;</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>it ends before its record count</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>it ends inside %1</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>it ends inside its strategy tag</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>it ends inside its version text</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>it has %1 bytes after its last record</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>it has 1 byte after its last record</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>the record for %1 names another block or bank</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Engine off</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Engine on</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Full-group</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Key on</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Semi-seq.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Stall</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>each 2 revs</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>each rev</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1: %2 cells</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1: %2 values</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Restoring ECU</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>Absolute MAP sensor - Short circuit to ground or cut wire</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>Absolute MAP sensor - Short circuit to plus or cut wire</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Absolute gas pressure sensor - Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Absolute gas pressure sensor - Short circuit to plus</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Driving cycles</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Engine off</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Engine on</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Engine&apos;s rev [RPM]:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Error code:</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Forced petrol</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Fuel:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Gas Temperature Sensor - Circuit Intermittent</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Gas fuel trim % - bank 1:</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Gas fuel trim % - bank 2:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Gas injection time [ms] - bank 1:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Gas injection time [ms] - bank 2:</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Gas injector A cut wire</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Gas injector B cut wire</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Gas injector C cut wire</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Gas injector D cut wire</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Gas injector E cut wire</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Gas injector F cut wire</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Gas injector G cut wire</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Gas injector H cut wire</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Gas level %:</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Gas level sensor - Short circuit to plus or cut wire</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Gas pressure [mbar]:</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Gas pressure sensor – Circuit intermittent</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Gas pressure sensor – Cut wire</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Gas pressure sensor – Short circuit to plus</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Gas pressure sensor – Too high pressure</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Gas pressure sensor – Too low pressure</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Gas solenoid fired</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Gas temperature [°C]:</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Gas temperature sensor - Short circuit to plus</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Gas temperature sensor - Too Low temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Gas temperature sensor - Too high temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Gas temperature sensor- Short circuit to ground</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Injection overlap</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Key on</translation>
    </message>
    <message>
        <source>Lambda 1 [Volt]:</source>
        <translation>Lambda 1 [Volt]:</translation>
    </message>
    <message>
        <source>Lambda 2 [Volt]:</source>
        <translation>Lambda 2 [Volt]:</translation>
    </message>
    <message>
        <source>Link wire between injector 1 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 1 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar]:</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>No error.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>No freeze-frame data stored.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>No injector 1 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>No injector 2 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>No injector 3 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>No injector 4 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>No injector 5 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>No injector 6 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>No injector 7 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>No injector 8 command detected from petrol ECU</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>No trouble code.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Not ready</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Oxygen sensor 1 – Short circuit to GND</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Oxygen sensor 1 – Short circuit to plus</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Oxygen sensor 2 – Short circuit to GND</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Oxygen sensor 2 – Short circuit to plus</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Petrol back-up at full throttle</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Petrol back-up for low gas temperature</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Petrol back-up on idle</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Petrol injection time [ms] - bank 1:</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Petrol injection time [ms] - bank 2:</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>Power mode:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Second wait RPM threshold</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Sensor power circuit range/performance</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Sensor power intermittent</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Stall</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Stored</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Switch button - Short to GND</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>System time [s]:</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Time on gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Time on petrol</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Unknown COM error</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Waiting RPM threshold</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Waiting delay</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Waiting engine&apos;s start</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Waiting temperature</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Water Temperature Sensor - Circuit Intermittent</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Water temperature sensor - Short circuit to ground</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Water temperature sensor - Short circuit to plus</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Water temperature sensor - Too Low temperature</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Water temperature sensor - Too high temperature</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Water&apos;s temperature [°C]:</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>not a standard code</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> and %1 more times</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Battery V</source>
        <translation>Battery V</translation>
    </message>
    <message>
        <source>Current1 [A]</source>
        <translation>Current1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Current2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Current3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Current4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Current5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Current6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Current7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Current8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Delay [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulate1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulate2 [V]</translation>
    </message>
    <message>
        <source>Gas A [ms]</source>
        <translation>Gas A [ms]</translation>
    </message>
    <message>
        <source>Gas B [ms]</source>
        <translation>Gas B [ms]</translation>
    </message>
    <message>
        <source>Gas C [ms]</source>
        <translation>Gas C [ms]</translation>
    </message>
    <message>
        <source>Gas D [ms]</source>
        <translation>Gas D [ms]</translation>
    </message>
    <message>
        <source>Gas E [ms]</source>
        <translation>Gas E [ms]</translation>
    </message>
    <message>
        <source>Gas F [ms]</source>
        <translation>Gas F [ms]</translation>
    </message>
    <message>
        <source>Gas G [ms]</source>
        <translation>Gas G [ms]</translation>
    </message>
    <message>
        <source>Gas H [ms]</source>
        <translation>Gas H [ms]</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Gas injection times</source>
        <translation>Gas injection times</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Gas level [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Gas pressure</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Gas trim 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Gas trim 2%</translation>
    </message>
    <message>
        <source>Gas °C</source>
        <translation>Gas °C</translation>
    </message>
    <message>
        <source>Lambda 1</source>
        <translation>Lambda 1</translation>
    </message>
    <message>
        <source>Lambda 2</source>
        <translation>Lambda 2</translation>
    </message>
    <message>
        <source>Lambda1 [V]</source>
        <translation>Lambda1 [V]</translation>
    </message>
    <message>
        <source>Lambda2 [V]</source>
        <translation>Lambda2 [V]</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol 1 [ms]</source>
        <translation>Petrol 1 [ms]</translation>
    </message>
    <message>
        <source>Petrol 2 [ms]</source>
        <translation>Petrol 2 [ms]</translation>
    </message>
    <message>
        <source>Petrol 3 [ms]</source>
        <translation>Petrol 3 [ms]</translation>
    </message>
    <message>
        <source>Petrol 4 [ms]</source>
        <translation>Petrol 4 [ms]</translation>
    </message>
    <message>
        <source>Petrol 5 [ms]</source>
        <translation>Petrol 5 [ms]</translation>
    </message>
    <message>
        <source>Petrol 6 [ms]</source>
        <translation>Petrol 6 [ms]</translation>
    </message>
    <message>
        <source>Petrol 7 [ms]</source>
        <translation>Petrol 7 [ms]</translation>
    </message>
    <message>
        <source>Petrol 8 [ms]</source>
        <translation>Petrol 8 [ms]</translation>
    </message>
    <message>
        <source>Petrol injection times</source>
        <translation>Petrol injection times</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Press. [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Reference[V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Revs [RPM]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</source>
        <translation>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Water [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Water °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>it is larger than any trace file (%1 MB)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>line %1: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>no column of the first line carries the title of a trace</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>the file has no data line</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
</context>
<context>
    <name>TFormFirmwareUpgrade</name>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 is too large for a firmware file (more than %2 MB).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>Absolute file (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Application started</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Bootloader started</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Checking current revision</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Closing bootloader</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Configuration saved in %1</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Downloading configuration</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Erasing memory</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Error erasing flash RAM (sector %1): please retry.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Error flashing memory: please retry.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>Firmware file (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmware for HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Flashing line</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Flashing new firmware</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Flashing without a backup of the configuration.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initializing</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Invalid file format</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Monitor opened</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>No backup of this ECU was found in %1.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>No firmware file was chosen.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Reading the configuration the ECU holds</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Resetting ECU</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Sensing ECU</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Starting bootloader</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>The ECU keeps the configuration it still held.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>The ECU&apos;s bootloader did not announce itself.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>The bootloader&apos;s monitor did not open after %1 resets.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>The configuration could not be read before the flash: the ECU now has the default configuration.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>The configuration could not be read, so there is no backup of it: nothing has been changed.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>The configuration could not be read.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>The configuration could not be saved in %1: nothing has been changed.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>The configuration read before the flash is saved in %1.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>The configuration was written back from %1.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>The counters could not be read before the flash, so they could not be written back.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>The counters could not be saved in %1: nothing has been changed.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>The counters were written back from %1.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>The flash was not confirmed.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>The new firmware does not answer.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>The new firmware runs, but %1 could not be written back.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>The new firmware runs, but not everything the ECU held before the flash is back.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>The newest backup of this ECU is %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>The port %1 failed: %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>The port is closed: the bootloader cannot be reached.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Turn the ECU off then on</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Upgrade successful</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Uploading current config</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>is not a valid file.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>none - Blank ECU</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>the configuration</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>the counters</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>the strategy</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> already exists.
Do you want to overwrite it ?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> no longer exists.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>&amp;Log COM</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Auto-scan</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Check map</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Clear TX queue</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Clearing ECU</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Close bootloader (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Compare configurations...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Configuration file (*.cfg);;All files (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>Current configuration is unsaved.
Do you want to save it ?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>DiagnosticsEVoff</source>
        <translation>DiagnosticsEVoff</translation>
    </message>
    <message>
        <source>DiagnosticsEVon</source>
        <translation>DiagnosticsEVon</translation>
    </message>
    <message>
        <source>Disable gas solenoid</source>
        <translation>Disable gas solenoid</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Disable status update</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Display meters</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Download in progress</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Drivability</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>ECU pin-out</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Enable buzzer</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Enable status update</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Error codes (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Exit now?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Firmware flasher</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Fuel trim</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gas map</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Injectors</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Keep the workbench&apos;s</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>La&amp;nguage</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Memory watch</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Open configuration file</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Opening file</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Petrol map</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Range Check</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>Re&amp;set ECU</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Read injection sequence</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Resample map</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Reset gas map</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Reset to default cfg</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Resetting ECU: are you sure ?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Restore backup...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Road tune</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Save configuration as</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Solenoid disabled</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Solenoid enabled</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Special settings</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>Supported DTCs</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Switch to Compensated</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Switch to Slave</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Take the ECU&apos;s</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Tune gas map</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>USB interface cable</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB serial adapter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Verify written configuration</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Version info</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Write date</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>You are about to disable the gas solenoid.
Do you want to proceed ?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</translation>
    </message>
    <message>
        <source>eOBD</source>
        <translation>eOBD</translation>
    </message>
</context>
<context>
    <name>TFormMemory</name>
    <message>
        <source>At most 255 bytes can be written at once.</source>
        <translation>At most 255 bytes can be written at once.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Row %1: the address must be %2, the byte after the row before.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>Row 1 needs an address (at most 0xFFFFFF).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>The bytes would run past address 0xFFFFFF.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>The request could not be queued.</translation>
    </message>
</context>
<context>
    <name>TFormSpecialSettings</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation>Acquire</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Acquire petrol injection times</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Activate gas map adaptive feature</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Activate petrol map adaptive feature</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Adaptivity</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Adaptivity parameters</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Bounding box</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Choose pressure reducer type</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Choose water or gas temperature</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylinders .....................................</translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation>Enter number of cylinders</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Gas map adaptive</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Gas map settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Lambda clip time</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Lambda thresholds</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Lean</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Lean voltage level [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Max petrol time [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Max petrol time [ms] ........................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Maximum revs [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Maximum revs [RPM] .........................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min petrol time [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min petrol time [ms] ........................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Minimum revs [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Minimum revs [RPM] .........................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Petrol map adaptive</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Petrol map settings</translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation>Pressure reducer</translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation>Pressure reducer .........................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Rich</translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation>Rich voltage level [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Set lambda threshold voltage to detect a lean injection</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Set lambda threshold voltage to detect a rich injection</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Set max revs of adaptivity bounding box</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Set max row of adaptivity bounding box</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Set min revs of adaptivity bounding box</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Set min row of adaptivity bounding box</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Special settings</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Start automatic acquisition of petrol injection times</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Temperature to switch to gas</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>The map is changed by this percentage</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Voltage levels [V] ................</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>When the lambda stays rich or lean for more than this time, the map is changed</translation>
    </message>
    <message>
        <source>XAR CNG STD (1.8)</source>
        <translation>XAR CNG STD (1.8)</translation>
    </message>
    <message>
        <source>XAR LPG HP (1.7)</source>
        <translation>XAR LPG HP (1.7)</translation>
    </message>
    <message>
        <source>XAR LPG MP (1.2)</source>
        <translation>XAR LPG MP (1.2)</translation>
    </message>
    <message>
        <source>XAR LPG STD (0.9)</source>
        <translation>XAR LPG STD (0.9)</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TFormTestMode</name>
    <message>
        <source>1/4 tank</source>
        <translation>1/4 tank</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 tank</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Differential pressure</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Full tank</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>GND</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Gas inj. A current</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Gas inj. B current</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Gas inj. C current</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Gas inj. D current</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Gas inj. E current</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Gas inj. F current</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Gas inj. G current</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Gas inj. H current</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Gas level</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Half tank</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>MAP sensor</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>O2 sensor bank 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>O2 sensor bank 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Rail pressure</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Rail temperature</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Sensors power</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Switch power</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Water temperature</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Adjust these settings</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylinders .....................................</translation>
    </message>
    <message>
        <source>Cylinders: </source>
        <translation>Cylinders: </translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Extra-injection filter ....................</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Full-group filter .........................</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Injection sequence: </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Injection strategy: full-group</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Injection strategy: semi-sequential</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Injection strategy: sequential</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Injection times: </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambda probe ..........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Let the engine idle</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>MAP sensor doesn&apos;t seem to work properly.
Please check.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>NOZZLES TOO BIG !</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>NOZZLES TOO SMALL !</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>No lambda probe found !</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Nominal gas pressure ..........................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Nozzles ok</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Number of banks ......................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Pulses per rev ...........................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Report:</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Rev up few times</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Set-up wizard</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Source of RPM signal ..........................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Source of RPM: </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Start the engine</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Wizard finishing</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>pulses per rev: </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulate1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulate2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Emulated lambda 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Emulated lambda 2</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Fuel trim 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Fuel trim 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Gas trim 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Gas trim 2%</translation>
    </message>
    <message>
        <source>Lambda 1</source>
        <translation>Lambda 1</translation>
    </message>
    <message>
        <source>Lambda 2</source>
        <translation>Lambda 2</translation>
    </message>
    <message>
        <source>Lambda1 [V]</source>
        <translation>Lambda1 [V]</translation>
    </message>
    <message>
        <source>Lambda2 [V]</source>
        <translation>Lambda2 [V]</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Reference[V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> connected on </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> refused</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 is in use by another program: close that program and try again.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Auto-scan on </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>COMPENSATED</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Checksum error in incoming frame, command 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Checksum error in outgoing frame, command 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Communication breakdown !</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>ECU not connected on </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>ECU resetted</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>ERROR: modem on </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Frame time-out error in command 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Incoming frame incomplete, command 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>NACK received to command 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>No COM port found</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>No permission to open %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>PC COM line break error</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>PC COM port flush error: </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>PC COM port framing error</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>PC COM port full TX queue error</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>PC COM port overrun error</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>PC COM port parity error</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>PC COM port write error, command 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Reset failed: check connections.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>Transmit queue full, command 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Trying on </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Unespected answer to command 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>already in use</translation>
    </message>
</context>
<context>
    <name>TLivePanel</name>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Fuel trim</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas [ms]</source>
        <translation>Gas [ms]</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Injection sequence</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Petrol [ms]</source>
        <translation>Petrol [ms]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Pressure [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Reducer [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Sampling period [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Toggle fuel</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Trim speed lean [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Trim speed rich [%]</translation>
    </message>
</context>
<context>
    <name>TMapCheck</name>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
</context>
<context>
    <name>TMapEditors</name>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Advance 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Engine revs [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gas map</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Petrol injection times [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Petrol map</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>You are about to reset the maps to CNG defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>You are about to reset the maps to LPG defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>has not been changed.</translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation>Correction %</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Gas pressure [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Gas temperature [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Pressure samples</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Reset gas pressure correction</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Reset gas temperature correction</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Reset water temperature correction</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Samples ............</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Water&apos;s temperature [°C]</translation>
    </message>
</context>
<context>
    <name>TPageDrivability</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Acceleration MAP threshold [mbar]</source>
        <translation>Acceleration MAP threshold [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Acceleration control</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Acceleration control enabled</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Acceleration correction [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Acceleration duration [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Acceleration gradient [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Acceleration recovery [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Acceleration sensitivity</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>At 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>At idle</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Delays [ms] ........................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Duration [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Extra-injection filter</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Extra-injection filter ....................</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Fall time [s] ............................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Full-group filter</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Full-group filter .........................</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradient [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Injection control</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Injection sequence</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Recovery [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Revs [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Slave delay at 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Slave delay at idle [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Slave delays</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Smoothness</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Smoothness ........................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>TPS cut-off</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>TPS cut-off enabled</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>TPS cut-off fall time [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>TPS cut-off revs [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>TPS cut-off threshold [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>TPS cut-off tolerance [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Tolerance [V]</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>TPageEmulation</name>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Emulation delay</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Engine revs [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Injection times [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Lambda emulation enabled</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Lambda reference voltage [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Lambda references</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Lean level [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Lean level [V] ............</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Rich level [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Rich level [V] ............</translation>
    </message>
</context>
<context>
    <name>TPageFuelTrim</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>1000RPM</source>
        <translation>1000RPM</translation>
    </message>
    <message>
        <source>6000 RPM</source>
        <translation>6000 RPM</translation>
    </message>
    <message>
        <source>6000RPM</source>
        <translation>6000RPM</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Delay [s] ................................</source>
        <translation>Delay [s] ................................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Gas trim</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Gas trim enabled</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Integral lean</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Integral rich</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Integral.......</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Lambda integrator</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Lambda strobing period [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Lambda strobing period at 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Lambda strobing period at idle [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Lean</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Open loop</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>Open loop MAP [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Open loop delay [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Open loop enabled</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Open loop revs [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Prop&apos;nal.......</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proportional lean</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proportional rich</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Revs [RPM] ........................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Rich</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Sampling [ms]..........</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Sampling at 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Sampling at 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>At full throttle ............................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>At idle ...............................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Back-up at full throttle</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Back-up at full throttle: revs [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Back-up at full throttle: time [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Back-up at idle</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Back-up at idle: duration [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Back-up at idle: revs [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Back-up for low gas level</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Back-up for low pressure</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Back-up for low temperature</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Back-up to petrol</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Cut-off</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleration</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Default back-up to petrol</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Delay [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Delay [s] .........</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Duration [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Fill-up delay [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>For low gas level</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>For low pressure</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>For low temperature .....................</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Gas power</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Injection time [ms] vs water&apos;s temperature [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Low gas level: delay [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Low temperature: delay [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Low temperature: duration [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Mono-fuel</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Overlap time [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Revs [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Start on gas</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Start on gas prime time</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Switch condition</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Switch condition ......................</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Switch delay [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Switch revs [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Switch temperature [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Time [ms]</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TPageGeneral</name>
    <message>
        <source>0 - 1 Volt</source>
        <translation>0 - 1 Volt</translation>
    </message>
    <message>
        <source>0 - 5 Volt</source>
        <translation>0 - 5 Volt</translation>
    </message>
    <message>
        <source>0.8 - 1.6 Volt</source>
        <translation>0.8 - 1.6 Volt</translation>
    </message>
    <message>
        <source>5 - 0 Volt</source>
        <translation>5 - 0 Volt</translation>
    </message>
    <message>
        <source>Aspiration</source>
        <translation>Aspiration</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Aspiration ....................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Crank / Cam shaft</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Direct coil</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Gas fuel</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Gas fuel ....................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Gas gauge sender</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Gas gauge sender ........................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Gas gauge thresholds [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gas injectors</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Gas injectors ............................</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>Lambda probe</source>
        <translation>Lambda probe</translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambda probe ..........................</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XJ</source>
        <translation>Matrix XJ</translation>
    </message>
    <message>
        <source>Model &amp; Notes</source>
        <translation>Model &amp; Notes</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Naturally aspirated</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Number of banks</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Number of banks ......................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Pulses per rev</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Pulses per rev ...........................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Reverse custom</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Source of RPM signal</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Source of RPM signal ..........................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>TPS sensor range</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>TPS sensor range ..............................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Time on gas: </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Time on petrol: </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Wasted spark coil</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>XAR Fast</source>
        <translation>XAR Fast</translation>
    </message>
    <message>
        <source>XAR Sender A LPG</source>
        <translation>XAR Sender A LPG</translation>
    </message>
    <message>
        <source>XAR Sender B LPG</source>
        <translation>XAR Sender B LPG</translation>
    </message>
    <message>
        <source>XAR Sender C LPG</source>
        <translation>XAR Sender C LPG</translation>
    </message>
    <message>
        <source>XAR Sender D CNG</source>
        <translation>XAR Sender D CNG</translation>
    </message>
    <message>
        <source>XAR Standard</source>
        <translation>XAR Standard</translation>
    </message>
    <message>
        <source>XAR linear CNG</source>
        <translation>XAR linear CNG</translation>
    </message>
</context>
<context>
    <name>TPageInjectors</name>
    <message>
        <source>Battery voltage [V]</source>
        <translation>Battery voltage [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Gas rail pressure [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Hold [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Hold current [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Injectors driver</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Min time [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Minimum opening time [ms]</translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation>Offset [ms]</translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation>Peak [ms]</translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation>Peak time [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Peak times [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Resist. [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Resistance [Ohm]</translation>
    </message>
</context>
<context>
    <name>TPageSensors</name>
    <message>
        <source>Bosch TMAP</source>
        <translation>Bosch TMAP</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Gas pressure [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Gas pressure sensor</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Gas temperature [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Gas temperature sensor</translation>
    </message>
    <message>
        <source>IKCO NTC</source>
        <translation>IKCO NTC</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>MAP sensor</translation>
    </message>
    <message>
        <source>MPX 4250D</source>
        <translation>MPX 4250D</translation>
    </message>
    <message>
        <source>MPX H6250A</source>
        <translation>MPX H6250A</translation>
    </message>
    <message>
        <source>MPX H6400A</source>
        <translation>MPX H6400A</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Sensor&apos;s output [V]</translation>
    </message>
    <message>
        <source>TP 0-10</source>
        <translation>TP 0-10</translation>
    </message>
    <message>
        <source>TP NTC 10K</source>
        <translation>TP NTC 10K</translation>
    </message>
    <message>
        <source>Water temperature [°C]</source>
        <translation>Water temperature [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Water temperature sensor</translation>
    </message>
    <message>
        <source>XAR NTC 4K7</source>
        <translation>XAR NTC 4K7</translation>
    </message>
</context>
<context>
    <name>TRoadTune</name>
    <message>
        <source>it has no column &quot;%1&quot;</source>
        <translation>it has no column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>no cell has %1 hits (the most: %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>no line on gas passed the filters</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>the traces have no line on gas</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>the traces have no line on petrol to compare with</translation>
    </message>
</context>
<context>
    <name>TStatusPanel</name>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>cut-off</source>
        <translation>cut-off</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
</context>
<context>
    <name>ambrel::TAcquisitions</name>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>is not a valid file.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>saving to </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Acquiring gas time - don&apos;t move the throttle</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Acquiring petrol time - let idle</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Acquiring petrol time - rev up to %1RPM</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Auto-tune: gas map</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Autotuning successful</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Finished - click EXIT</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Finished - click the NEXT button above</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Let idle and press START</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Please start the engine now...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Pressure is too low. Please check gas lock-off solenoid.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Rev up to %1RPM and press START</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Switching to gas - don&apos;t move the throttle</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Swtiching to petrol</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>The engine stopped: the gas map was put back as it was.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Unable to finish - set the map manually</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Waiting to settle</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Waiting to warm up the engine</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 is not a complete configuration file: %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2: workbench %3, ECU %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n block(s) of the ECU may now be wrong: %1.</numerusform>
            <numerusform>%n block(s) of the ECU may now be wrong: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</numerusform>
            <numerusform>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>Another ECU is connected: the changes it did not receive were dropped.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Download failed: check connections.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Kept the workbench&apos;s changes</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Loaded %1</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Parameter out of range.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Read from the ECU</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>The ECU holds a partly written configuration. Use Download to finish writing it.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>The ECU&apos;s configuration could not be read for a backup.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>The ECU&apos;s configuration could not be saved as a backup.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>The port %1 failed: %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>The workbench holds changes the ECU has not received:</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>Untitled.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Upload complete</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Upload in progress</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Use Download to write the whole configuration again.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Verification failed.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Verifying the written configuration</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>block %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>block %1, bank %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>the file was cut short</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Simulated ECU</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Check engine</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Corrections:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Inj. time</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Map auto-tune</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Target RPM</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Tuning high speed</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Tuning idle</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Water °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>queued:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n differences.</numerusform>
            <numerusform>%n differences.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Choose a configuration file</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Choose the two configurations and press Compare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Compare configurations</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Compare:</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Configuration file (*.cfg);;All files (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>Configuration file...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>ECU</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Emulation delays</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Emulation delays: RPM axis</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Emulation delays: load axis</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Factory defaults</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>First configuration</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>For the other side&apos;s fuel, aspiration and strategy</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Gas level thresholds</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Gas map (Compensated), bank 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Gas map (Compensated), bank 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Gas map (Compensated): MAP axis</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Gas map (Compensated): RPM axis</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Gas map (Slave), bank 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Gas map (Slave), bank 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Gas map (Slave): RPM axis</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Gas map (Slave): petrol time axis</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Gas pressure correction</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Gas pressure correction: pressures</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Gas pressure sensor: pressures</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Gas pressure sensor: volts</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Gas temperature correction</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Gas temperature correction: temperatures</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Gas temperature sensor: temperatures</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Gas temperature sensor: volts</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Gas times (Slave), bank 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Gas times (Slave), bank 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Injector assignment</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Injector opening time</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Injector opening time: pressure axis</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Injector opening time: voltage axis</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Lambda probe reference</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>MAP sensor: pressures</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>MAP sensor: volts</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>One difference.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Petrol map, bank 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Petrol map, bank 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Petrol map: MAP axis</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Petrol map: RPM axis</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Read whole from the connected ECU</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Reading the ECU&apos;s configuration</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Reading the ECU&apos;s configuration...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Reading the ECU: %v of %m blocks</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Reducer temperature correction</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Reducer temperature correction: temperatures</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Second configuration</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Start enrichment</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Start enrichment: temperatures</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Take every value of the group from &quot;%1&quot; into the workbench</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Take the selected values from &quot;%1&quot; into the workbench</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Take the value anyway?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Take the whole group</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Take this value</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>The ECU&apos;s configuration cannot be read: no ECU is connected.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>The ECU&apos;s configuration could not be read (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>The configuration the pages show</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>The two configurations are the same.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>The two sides are configurations for different strategies.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</numerusform>
            <numerusform>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>Values are only taken into the workbench: choose it as one of the two sides to take values.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Water temperature sensor: temperatures</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Water temperature sensor: volts</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>With:</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Workbench</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Clearing all counters.
Do you want to proceed ?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Clearing trouble codes.
Do you want to proceed ?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Diagnostic Trouble Codes</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Freeze frame</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Text file (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDialog</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDisplay</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> already exists.
Do you want to overwrite it ?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 saved</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>%1 saved to %2</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 line</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Closing this window will stop saving the acquired data.
Do you want to proceed ?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Do you want to stop saving the acquired data ?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Load acquisition data</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Minimums</source>
        <translation>Minimums</translation>
    </message>
    <message>
        <source>Right-click: Standard or Minimums acquisition</source>
        <translation>Right-click: Standard or Minimums acquisition</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Save acquisition data</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Save acquisition data to disk</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Text file (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Current revision:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Firmware flasher</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Flash new firmware ?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>New revision:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Reset ECU to default Slave LPG configuration ?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Write back the newest backup of this ECU ?
%1</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHelpDTC</name>
    <message>
        <source>DTC</source>
        <translation>DTC</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Supported error codes</source>
        <translation>Supported error codes</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(not written to the ECU)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Double-click an edit to undo or redo up to it.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Edits of this session</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>New history: %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Start of the session</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Undone</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Engine revs [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Full open</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Gas map check</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Petrol injection times [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Pressure [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Timings</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Water [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Read </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Write </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Cnt</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>Load .ini</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>Load .sym</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Memory watch</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Note: use 0x prefix for hex notation</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Nothing to write: enter an address and a value in row 1.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>Save .ini</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>The ECU is not connected: nothing was written.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>The memory cannot be read while another tool holds the line.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>A&amp;dd %</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank 1+2</source>
        <translation>Bank 1+2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Value:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation>Scan tool</translation>
    </message>
    <message>
        <source>eOBD</source>
        <translation>eOBD</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormPinOut</name>
    <message>
        <source>Connector, wire side</source>
        <translation>Connector, wire side</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>ECU board:</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>ECU pin-out</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Emulation delay</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Engine revs [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Error in new values. Please check.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gas map</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Petrol injection times [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Petrol map</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Resample map</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Resampling</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Set new</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>The new breakpoints must rise from the first to the last.
Nothing has been changed.</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormRoadTune</name>
    <message>
        <source>%1 mbar</source>
        <translation>%1 mbar</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed. Drive on gas again and add that drive to check them.</source>
        <translation>
            <numerusform>%n cells changed. Drive on gas again and add that drive to check them.</numerusform>
            <numerusform>%n cells changed. Drive on gas again and add that drive to check them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n cells to correct.</numerusform>
            <numerusform>%n cells to correct.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>Acquisition files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Add a drive on gas</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Add a drive on petrol</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Add gas drive...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Add petrol drive...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Lines: %1 on petrol, %2 on gas, %3 used.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Minimum hits</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Nothing to correct: %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>On petrol: %1
On gas: %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Record while driving</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Recorded while driving: %n drives</numerusform>
            <numerusform>Recorded while driving: %n drives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Recording while driving: %n lines.</numerusform>
            <numerusform>Recording while driving: %n lines.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Road tune</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Save report...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>Smooth into neighbours</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>The trace cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSpecialSettings</name>
    <message>
        <source>Max MAP [mbar]</source>
        <translation>Max MAP [mbar]</translation>
    </message>
    <message>
        <source>Max MAP [mbar] ..............................</source>
        <translation>Max MAP [mbar] ..............................</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Max petrol time [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Max petrol time [ms] ........................</translation>
    </message>
    <message>
        <source>Min MAP [mbar]</source>
        <translation>Min MAP [mbar]</translation>
    </message>
    <message>
        <source>Min MAP [mbar] ..............................</source>
        <translation>Min MAP [mbar] ..............................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min petrol time [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min petrol time [ms] ........................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormTestMode</name>
    <message>
        <source> Inputs </source>
        <translation> Inputs </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Outputs </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Analog input [V] .....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Do you really want to exit ?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>ECU test mode</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Emulated lambda 1 voltage</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Emulated lambda 2 voltage</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Emulation relay</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gas injectors</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Gas solenoid</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Period [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Petrol injectors</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Petrol injectors cut</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>RPM signal active</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Switch pressed</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>Test mode cannot start while another tool holds the line.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Test mode off</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Test mode on</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Test switch:</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>This feature is intended for lab tests only, use it at your own risk.</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormWizard</name>
    <message>
        <source>0 - 1 Volt</source>
        <translation>0 - 1 Volt</translation>
    </message>
    <message>
        <source>0 - 5 Volt</source>
        <translation>0 - 5 Volt</translation>
    </message>
    <message>
        <source>0.8 - 1.6 Volt</source>
        <translation>0.8 - 1.6 Volt</translation>
    </message>
    <message>
        <source>5 - 0 Volt</source>
        <translation>5 - 0 Volt</translation>
    </message>
    <message>
        <source>A new ECU has been detected: this Wizard sets it up.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

Use the Abort button to stop the Wizard at anytime.</source>
        <translation>A new ECU has been detected: this Wizard sets it up.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

Use the Abort button to stop the Wizard at anytime.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Are you sure that you want to abort the Wizard ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Are you sure that you want to skip this step ?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Auto-detection in progress ...</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>Clearing configuration ...</source>
        <translation>Clearing configuration ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Crank/cam shaft</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Direct coil</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Lambda 1</source>
        <translation>Lambda 1</translation>
    </message>
    <message>
        <source>Lambda 2</source>
        <translation>Lambda 2</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Rev up past 2500RPM and release ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Set-up wizard</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Wasted spark coil</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Water °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>Wizard has finished.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TLedLamp</name>
    <message>
        <source>flashing</source>
        <translation>flashing</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Back-up at full throttle: MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Back-up at full throttle: time [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Time [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Set configuration for CNG ?
The maps will be cleared.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Set configuration for LPG ?
The maps will be cleared.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Set configuration for naturally aspirated ?
The maps will be cleared.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Set configuration for turbo ?
The maps will be cleared.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Setting ECU</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TParameterPages</name>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TRecentFiles</name>
    <message>
        <source>Recent files</source>
        <translation>Recent files</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Time on gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Time on petrol</translation>
    </message>
</context>
</TS>
