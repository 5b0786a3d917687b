<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1 enthält %2 Bytes statt %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 ist ein Ordner, keine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 ist keine reguläre Datei (ein Gerät, eine Pipe oder ein Socket), keine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Übertragung läuft</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>Block %1, Bank %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>sie kündigt %1 Datensätze statt %2 an</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>sie beginnt nicht mit dem Versionstext „2.20“</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>sie endet vor der Anzahl der Datensätze</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>sie endet mitten im Datensatz (%1)</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>sie endet mitten in der Strategiekennung</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>sie endet mitten im Versionstext</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>nach ihrem letzten Datensatz folgen %1 Bytes</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>nach ihrem letzten Datensatz folgt 1 Byte</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>ihre Strategiekennung ist weder „SLAV“ noch „COMP“</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>der Datensatz für %1 nennt einen anderen Block oder eine andere Bank</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Motor aus</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motor läuft</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Simultan</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Zündung an</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Halbseq.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Abgewürgt</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>alle 2 Umdrehungen</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>jede Umdrehung</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1: %2 Zellen</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1: %2 Werte</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Steuergerät wird wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>MAP-Sensor (absolut) - Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>MAP-Sensor (absolut) - Kurzschluss nach Plus oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Gas-Absolutdrucksensor - Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Gas-Absolutdrucksensor - Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Fahrzyklen</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Motor aus</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motor läuft</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Motordrehzahl [RPM]:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Fehlercode:</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Benzin erzwungen</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Kraftstoff:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Gastemperatursensor - sporadischer Fehler im Stromkreis</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Gas-Gemischkorrektur % - Bank 1:</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Gas-Gemischkorrektur % - Bank 2:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Gas-Einspritzzeit [ms] - Bank 1:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Gas-Einspritzzeit [ms] - Bank 2:</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Gasinjektor A – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Gasinjektor B – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Gasinjektor C – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Gasinjektor D – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Gasinjektor E – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Gasinjektor F – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Gasinjektor G – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Gasinjektor H – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Gasfüllstand %:</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Tankgeber - Kurzschluss nach Plus oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Gasdruck [mbar]:</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Gasdrucksensor – sporadischer Fehler im Stromkreis</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Gasdrucksensor – Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Gasdrucksensor – Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Gasdrucksensor – Druck zu hoch</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Gasdrucksensor – Druck zu niedrig</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Gas-Magnetventil angesteuert</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Gastemperatur [°C]:</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Gastemperatursensor - Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Gastemperatursensor - Temperatur zu niedrig</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Gastemperatursensor - Temperatur zu hoch</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Gastemperatursensor - Kurzschluss nach Masse</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Einspritzüberlappung</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Zündung an</translation>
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
        <translation>Leitung zwischen Einspritzventil 1 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 2 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 3 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 4 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 5 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 6 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 7 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Leitung zwischen Einspritzventil 8 und Gas-Steuergerät – Kurzschluss nach Masse oder Leitungsunterbrechung</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar]:</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>Keine Freeze-Frame-Daten gespeichert.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 1 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 2 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 3 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 4 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 5 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 6 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 7 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>Kein Ansteuersignal für Einspritzventil 8 vom Benzin-Steuergerät erkannt</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>Kein Fehlercode.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Nicht bereit</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Lambdasonde 1 – Kurzschluss nach Masse</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Lambdasonde 1 – Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Lambdasonde 2 – Kurzschluss nach Masse</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Lambdasonde 2 – Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Rückschaltung auf Benzin bei Vollgas</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Rückschaltung auf Benzin wegen niedriger Gastemperatur</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Rückschaltung auf Benzin im Leerlauf</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Benzin-Einspritzzeit [ms] - Bank 1:</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Benzin-Einspritzzeit [ms] - Bank 2:</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Warten auf zweite Drehzahlschwelle</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Sensorversorgung - Bereich/Funktion</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Sensorversorgung - sporadischer Fehler</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Abgewürgt</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Umschalter - Kurzschluss nach Masse</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>Systemzeit [s]:</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Betriebszeit Gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Betriebszeit Benzin</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Unbekannter COM-Fehler</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Warten auf Drehzahlschwelle</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Warten auf Umschaltverzögerung</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Warten auf Motorstart</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Warten auf Temperatur</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Wassertemperatursensor - sporadischer Fehler im Stromkreis</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Wassertemperatursensor - Kurzschluss nach Masse</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Wassertemperatursensor - Kurzschluss nach Plus</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Wassertemperatursensor - Temperatur zu niedrig</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Wassertemperatursensor - Temperatur zu hoch</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Wassertemperatur [°C]:</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>kein Standardcode</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> und noch %1 weitere Male</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Battery V</source>
        <translation>Batterie V</translation>
    </message>
    <message>
        <source>Current1 [A]</source>
        <translation>Strom1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Strom2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Strom3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Strom4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Strom5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Strom6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Strom7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Strom8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Verzögerung [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulation1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulation2 [V]</translation>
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
        <translation>Gas-Einspritzzeiten</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Gasfüllstand [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Gasdruck</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Gaskorr. 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Gaskorr. 2%</translation>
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
        <translation>Benzin 1 [ms]</translation>
    </message>
    <message>
        <source>Petrol 2 [ms]</source>
        <translation>Benzin 2 [ms]</translation>
    </message>
    <message>
        <source>Petrol 3 [ms]</source>
        <translation>Benzin 3 [ms]</translation>
    </message>
    <message>
        <source>Petrol 4 [ms]</source>
        <translation>Benzin 4 [ms]</translation>
    </message>
    <message>
        <source>Petrol 5 [ms]</source>
        <translation>Benzin 5 [ms]</translation>
    </message>
    <message>
        <source>Petrol 6 [ms]</source>
        <translation>Benzin 6 [ms]</translation>
    </message>
    <message>
        <source>Petrol 7 [ms]</source>
        <translation>Benzin 7 [ms]</translation>
    </message>
    <message>
        <source>Petrol 8 [ms]</source>
        <translation>Benzin 8 [ms]</translation>
    </message>
    <message>
        <source>Petrol injection times</source>
        <translation>Benzin-Einspritzzeiten</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Druck [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Referenz[V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Drehzahl [RPM]</translation>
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
        <translation>Die Zeit läuft in Zeile %1 rückwärts (von %2 s auf %3 s)%4; die Abschnitte werden nacheinander gezeigt.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Wasser [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Wasser °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>sie ist größer als jede Aufzeichnungsdatei (%1 MB)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>Zeile %1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>keine Spalte der ersten Zeile trägt den Titel einer Kurve</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>die Datei hat keine Datenzeile</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
</context>
<context>
    <name>TFormFirmwareUpgrade</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 ist Firmware für %2, das angeschlossene Steuergerät ist aber %3: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 ist zu groß für eine Firmware-Datei (mehr als %2 MB).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>Absolutdatei (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Anwendung gestartet</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Bootloader gestartet</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Aktuelle Version wird geprüft</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Bootloader wird beendet</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Konfiguration in %1 gespeichert</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Konfiguration wird übertragen</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Fehler beim Löschen des Flash-Speichers (Sektor %1): Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Fehler beim Flashen des Speichers: Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>Firmware-Datei (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmware für HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Flashe Zeile</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Neue Firmware wird geflasht</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Es wird ohne Sicherung der Konfiguration geflasht.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Monitor geöffnet</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>In %1 wurde keine Sicherung dieses Steuergeräts gefunden.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Es wurde keine Firmware-Datei gewählt.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Die Konfiguration im Steuergerät wird gelesen</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Steuergerät wird zurückgesetzt</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Steuergerät wird erkannt</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Bootloader wird gestartet</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>Das Steuergerät behält die Konfiguration, die es noch enthielt.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>Der Bootloader des Steuergeräts hat sich nicht gemeldet.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>Der Monitor des Bootloaders hat sich nach %1 Resets nicht geöffnet.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>Die Konfiguration konnte vor dem Flashen nicht gelesen werden, und es wurde keine geschrieben: Das Steuergerät behält, was es enthält.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>Die Konfiguration konnte vor dem Flashen nicht gelesen werden: Das Steuergerät hat jetzt die Standardkonfiguration.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>Die Konfiguration konnte nicht gelesen werden, daher gibt es keine Sicherung davon: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>Die Konfiguration konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>Die Konfiguration konnte nicht in %1 gespeichert werden: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>Die vor dem Flashen gelesene Konfiguration ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>Die Konfiguration wurde aus %1 zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>Die Zähler konnten vor dem Flashen nicht gelesen und daher nicht zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>Die Zähler konnten nicht in %1 gespeichert werden: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>Die Zähler wurden aus %1 zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>Das Flashen wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>Die neue Firmware antwortet nicht.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>Die neue Firmware läuft, aber Folgendes konnte nicht zurückgeschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>Die neue Firmware läuft, aber nicht alles, was das Steuergerät vor dem Flashen enthielt, ist wieder da.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>Die neueste Sicherung dieses Steuergeräts ist %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Fehler am Port %1: %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>Der Port ist geschlossen: Der Bootloader ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Steuergerät aus- und wieder einschalten</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Aktuelle Konfiguration wird ausgelesen</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>ist keine gültige Datei.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>keine - leeres Steuergerät</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>die Konfiguration</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>die Zähler</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>die Strategie</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> existiert bereits.
Überschreiben?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> existiert nicht mehr.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>COM-&amp;Protokoll</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Automatische Portsuche</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Kennfeld prüfen</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Sendewarteschlange leeren</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Steuergerät wird gelöscht</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Bootloader beenden (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Konfigurationen vergleichen...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Konfigurationsdatei (*.cfg);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>Die aktuelle Konfiguration ist nicht gespeichert.
Jetzt speichern?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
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
        <translation>Gas-Magnetventil sperren</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Statusaktualisierung deaktivieren</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Messinstrumente anzeigen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Übertragung läuft</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Fahrverhalten</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Steckerbelegung Steuergerät</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulation</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Summer aktivieren</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Statusaktualisierung aktivieren</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Fehlercodes (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Jetzt beenden?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Firmware-Flasher</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Gemischkorrektur</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gaskennfeld</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Injektoren</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Arbeitskopie behalten</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Speicherüberwachung</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Datei wird geöffnet</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Benzinkennfeld</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Bereichsprüfung</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>Steuergerät zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Einspritzfolge lesen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Kennfeld neu rastern</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Gaskennfeld zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Standardkonfiguration laden</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Steuergerät zurücksetzen: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Straßenabstimmung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Konfiguration speichern unter</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Magnetventil gesperrt</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Magnetventil freigegeben</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Sondereinstellungen</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>Unterstützte Fehlercodes</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Auf Kompensiert umschalten</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Auf Slave umschalten</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Steuergerät übernehmen</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Gaskennfeld abstimmen</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>USB-Schnittstellenkabel</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB-Seriell-Adapter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Geschriebene Konfiguration prüfen</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Versionsinfo</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Datum schreiben</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>Das Gas-Magnetventil wird gesperrt.
Fortfahren?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Die Konfiguration wird auf die LPG-Standardwerte für Kompensiert zurückgesetzt.
Die aktuellen Kennfelder gehen verloren: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Die Konfiguration wird auf die LPG-Standardwerte für Slave zurückgesetzt.
Die aktuellen Kennfelder gehen verloren: Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>Es wird auf Kompensiert umgeschaltet.
Die Standardeinstellungen für Kompensiert werden geladen.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>Es wird auf Slave umgeschaltet.
Die Standardeinstellungen für Slave werden geladen.
Sind Sie sicher?</translation>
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
        <translation>Es können höchstens 255 Bytes auf einmal geschrieben werden.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Zeile %1: „%2“ ist kein Bytewert (0 bis 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Zeile %1: Die Adresse muss %2 sein, das Byte nach der vorherigen Zeile.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>Zeile 1 benötigt eine Adresse (höchstens 0xFFFFFF).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>Die Bytes würden über die Adresse 0xFFFFFF hinausreichen.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>Die Anforderung konnte nicht in die Warteschlange gestellt werden.</translation>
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
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Benzin-Einspritzzeiten erfassen</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Adaption des Gaskennfelds aktivieren</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Adaption des Benzinkennfelds aktivieren</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Adaption</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Adaptionsparameter</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Adaptionsbereich</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Verdampfertyp wählen</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Wasser- oder Gastemperatur wählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Zylinder ......................................</translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation>Zylinderanzahl eingeben</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Gaskennfeld adaptiv</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Einstellungen Gaskennfeld</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Lambda-Verweilzeit</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Lambda-Schwellen</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Mager</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Spannungspegel mager [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Max. Benzinzeit [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Max. Benzinzeit [ms] ........................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Höchstdrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Höchstdrehzahl [RPM] .......................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min. Benzinzeit [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. Benzinzeit [ms] ........................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Mindestdrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Mindestdrehzahl [RPM] ......................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Benzinkennfeld adaptiv</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Einstellungen Benzinkennfeld</translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation>Verdampfer</translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation>Verdampfer ...............................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation>Spannungspegel fett [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Lambda-Schwellspannung zum Erkennen eines mageren Gemischs einstellen</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Lambda-Schwellspannung zum Erkennen eines fetten Gemischs einstellen</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Obere Drehzahl des Adaptionsbereichs einstellen</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Obere Zeile des Adaptionsbereichs einstellen</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Untere Drehzahl des Adaptionsbereichs einstellen</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Untere Zeile des Adaptionsbereichs einstellen</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Sondereinstellungen</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Automatische Erfassung der Benzin-Einspritzzeiten starten</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Temperatur für Umschaltung auf Gas</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>Das Kennfeld wird um diesen Prozentsatz geändert</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Spannungspegel [V] ................</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>Bleibt die Lambdasonde länger als diese Zeit fett oder mager, wird das Kennfeld geändert</translation>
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
        <translation>1/4 Tank</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 Tank</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Batteriespannung</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Differenzdruck</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Tank voll</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Strom Gasinjektor A</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Strom Gasinjektor B</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Strom Gasinjektor C</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Strom Gasinjektor D</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Strom Gasinjektor E</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Strom Gasinjektor F</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Strom Gasinjektor G</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Strom Gasinjektor H</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Gasfüllstand</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Halber Tank</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>MAP-Sensor</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>Lambdasonde Bank 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>Lambdasonde Bank 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Druck im Rail</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Temperatur im Rail</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Sensorversorgung</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Versorgung Umschalter</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Wassertemperatur</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Diese Einstellungen anpassen</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Zylinder ......................................</translation>
    </message>
    <message>
        <source>Cylinders: </source>
        <translation>Zylinder: </translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filter Zusatzeinspritzung .................</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Simultanfilter ............................</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Einspritzfolge: </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Einspritzstrategie: simultan</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Einspritzstrategie: halbsequenziell</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Einspritzstrategie: sequenziell</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Einspritzzeiten: </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambdasonde ...........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Motor im Leerlauf laufen lassen</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>Der MAP-Sensor scheint nicht richtig zu funktionieren.
Bitte prüfen.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>DÜSEN ZU GROSS!</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>DÜSEN ZU KLEIN!</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>Keine Lambdasonde gefunden!</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Nenn-Gasdruck .................................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Düsen OK</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Anzahl Zylinderbänke .................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulse pro Umdrehung ....................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Bericht:</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Mehrmals Gas geben</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Quelle Drehzahlsignal .........................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Quelle Drehzahlsignal: </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Motor starten</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Assistent wird abgeschlossen</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>Impulse pro Umdrehung: </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulation1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulation2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Emulierte Lambda 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Emulierte Lambda 2</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Gemischkorrektur 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Gemischkorrektur 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Gaskorr. 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Gaskorr. 2%</translation>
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
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Referenz[V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> verbunden an </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> abgelehnt</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet: Dieses Programm schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Automatische Portsuche an </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>KOMPENSIERT</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Prüfsummenfehler im empfangenen Frame, Befehl 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Prüfsummenfehler im gesendeten Frame, Befehl 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Kommunikation unterbrochen!</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>Steuergerät nicht verbunden an </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>Steuergerät zurückgesetzt</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>FEHLER: Modem an </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Frame-Zeitüberschreitung bei Befehl 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Empfangener Frame unvollständig, Befehl 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>NACK empfangen auf Befehl 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>Kein COM-Port gefunden</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>Keine Berechtigung zum Öffnen von %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>Noch keine Berechtigung zum Öffnen von %1: Der Benutzer wurde zur Gruppe „%2“ hinzugefügt, was erst ab der nächsten Anmeldung gilt. Ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Keine Berechtigung zum Öffnen von %1: Den eigenen Benutzer zur Gruppe „%2“ hinzufügen (sudo usermod -aG %2 $USER), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>Break-Fehler am COM-Port des PCs</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>Fehler beim Leeren der Puffer des COM-Ports des PCs: </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>Rahmenfehler am COM-Port des PCs</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>Sendewarteschlange des COM-Ports am PC voll</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>Überlauffehler am COM-Port des PCs</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>Paritätsfehler am COM-Port des PCs</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>Schreibfehler am COM-Port des PCs, Befehl 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Zurücksetzen fehlgeschlagen: Verbindungen prüfen.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>Sendewarteschlange voll, Befehl 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Verbindungsversuch an </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Unerwartete Antwort auf Befehl 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>bereits belegt</translation>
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
        <translation>Gemischkorrektur</translation>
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
        <translation>Einspritzfolge</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Füllstand</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Petrol [ms]</source>
        <translation>Benzin [ms]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Druck [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Verdampfer [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Abtastperiode [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Kraftstoff umschalten</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Regelgeschw. mager [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Regelgeschw. fett [%]</translation>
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
        <translation>Vorverlegung</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Vorverlegung 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Motordrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gaskennfeld</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Benzin-Einspritzzeiten [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Benzinkennfeld</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Die Gasdruck-Korrekturtabelle wird auf die Standardwerte CNG STD zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Die Gasdruck-Korrekturtabelle wird auf die Standardwerte LPG HP zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Die Gasdruck-Korrekturtabelle wird auf die Standardwerte LPG MP zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Die Gasdruck-Korrekturtabelle wird auf die Standardwerte LPG STD zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>Die Zwischenablage enthält „%1“ (Zeile %2, Zelle %3), das ist keine Zahl.
Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>Die Einspritzfolge enthält an Position %1 kein Einspritzventil.
Die Einspritzfolge bei laufendem Motor lesen.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>Die Gastemperatur-Korrekturen werden auf die Standardwerte zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>Die Kennfelder werden auf die CNG-Standardwerte zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>Die Kennfelder werden auf die LPG-Standardwerte zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>Die Wassertemperatur-Korrekturen werden auf die Standardwerte zurückgesetzt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation>Korrektur %</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Gasdruck [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Gastemperatur [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Druck-Abtastwerte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Gasdruckkorrektur zurücksetzen</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Gastemperaturkorrektur zurücksetzen</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Wassertemperaturkorrektur zurücksetzen</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Abtastwerte ........</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Wassertemperatur [°C]</translation>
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
        <translation>MAP-Schwelle Beschleunigung [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Beschleunigungssteuerung</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Beschleunigungssteuerung aktiviert</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Beschleunigungskorrektur [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Dauer Beschleunigung [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Gradient Beschleunigung [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Rücklauf Beschleunigung [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Beschleunigungsempfindlichkeit</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Beschleunigung:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Vorverlegung</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>Bei 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>Im Leerlauf</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Verzögerungen [ms] .................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Dauer [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Filter Zusatzeinspritzung</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filter Zusatzeinspritzung .................</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Abfallzeit [s] ...........................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Simultanfilter</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Simultanfilter ............................</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradient [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Einspritzsteuerung</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Einspritzfolge</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Rücklauf [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Slave-Verzögerung bei 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Slave-Verzögerung im Leerlauf [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Slave-Verzögerungen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Glättung ..........................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>TPS-Schubabschaltung</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>TPS-Schubabschaltung aktiviert</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>TPS-Schubabschaltung: Abfallzeit [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>TPS-Schubabschaltung: Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>TPS-Schubabschaltung: Schwelle [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>TPS-Schubabschaltung: Toleranz [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Toleranz [V]</translation>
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
        <translation>Emulationsverzögerung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Motordrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Einspritzzeiten [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Lambda-Emulation aktiviert</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Lambda-Referenzspannung [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Lambda-Referenzen</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Pegel mager [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Pegel mager [V] ...........</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Pegel fett [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Pegel fett [V] ............</translation>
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
        <translation>Verzögerung [s] ..........................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Gas-Gemischkorrektur</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Gas-Gemischkorrektur aktiviert</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Integral mager</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Integral fett</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Integral.......</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Lambda-Integrator</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Lambda-Abtastperiode [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Lambda-Abtastperiode bei 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Lambda-Abtastperiode im Leerlauf [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Mager</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Offener Regelkreis</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>Offener Regelkreis: MAP [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Offener Regelkreis: Verzögerung [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Offener Regelkreis aktiviert</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Offener Regelkreis: Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Proportional....</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proportional mager</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proportional fett</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Drehzahl [RPM] ....................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Abtastung [ms].........</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Abtastung bei 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Abtastung bei 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>Bei Vollgas .................................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>Im Leerlauf ...........................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Rückschaltung bei Vollgas</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Rückschaltung bei Vollgas: Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Rückschaltung bei Vollgas: Zeit [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Rückschaltung im Leerlauf</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Rückschaltung im Leerlauf: Dauer [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Rückschaltung im Leerlauf: Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Rückschaltung bei niedrigem Gasstand</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Rückschaltung bei niedrigem Druck</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Rückschaltung bei niedriger Temperatur</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Rückschaltung auf Benzin</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Schubabschaltung</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Standard-Rückschaltung auf Benzin</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Verzögerung [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Verzögerung [s] ....</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Dauer [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Füllverzögerung [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>Bei niedrigem Gasstand</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>Bei niedrigem Druck</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>Bei niedriger Temperatur ................</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Gasbetrieb</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Einspritzzeit [ms] über Wassertemperatur [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Niedriger Gasstand: Verzögerung [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Niedrige Temperatur: Verzögerung [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Niedrige Temperatur: Dauer [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Monovalent</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Überlappungszeit [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Drehzahl [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Start mit Gas</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Start mit Gas: Vorspritzzeit</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Umschaltbedingung</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Umschaltbedingung .....................</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Umschaltverzögerung [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Umschaltdrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Umschalttemperatur [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Zeit [ms]</translation>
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
        <translation>0,8 - 1,6 Volt</translation>
    </message>
    <message>
        <source>5 - 0 Volt</source>
        <translation>5 - 0 Volt</translation>
    </message>
    <message>
        <source>Aspiration</source>
        <translation>Ansaugart</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Ansaugart .....................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Kurbel- / Nockenwelle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Einzelfunkenspule</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Gasart</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Gasart ......................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Tankgeber</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Tankgeber ...............................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Tankgeber-Schwellen [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gasinjektoren</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Gasinjektoren ............................</translation>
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
        <translation>Lambdasonde</translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambdasonde ...........................</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marke</translation>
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
        <translation>Modell &amp; Notizen</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Saugmotor</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Anzahl Zylinderbänke</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Anzahl Zylinderbänke .................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Impulse pro Umdrehung</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulse pro Umdrehung ....................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Benutzerdefiniert invers</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Quelle Drehzahlsignal</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Quelle Drehzahlsignal .........................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>TPS-Sensorbereich</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>TPS-Sensorbereich .............................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Betriebszeit Gas: </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Betriebszeit Benzin: </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Doppelfunkenspule</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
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
        <translation>Batteriespannung [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Gasdruck im Rail [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Halten [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Haltestrom [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Injektoransteuerung</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Min. Zeit [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Minimale Öffnungszeit [ms]</translation>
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
        <translation>Peak-Zeit [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Peak-Zeiten [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Widerst. [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Widerstand [Ohm]</translation>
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
        <translation>Gasdruck [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Gasdrucksensor</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Gastemperatur [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Gastemperatursensor</translation>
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
        <translation>MAP-Sensor</translation>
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
        <translation>Keine</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Sensorausgang [V]</translation>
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
        <translation>Wassertemperatur [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Wassertemperatursensor</translation>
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
        <translation>sie hat keine Spalte „%1“</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>keine Zelle hat %1 Treffer (die meisten: %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>keine Zeile auf Gas hat die Filter passiert</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>die Gemischkorrektur des Gassteuergeräts ist in dieser Konfiguration aus, ihre Werte sagen also nichts: einschalten und erneut auf Gas fahren</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>die Aufzeichnungen haben keine Zeile auf Gas</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>die Aufzeichnungen haben keine Zeile auf Benzin zum Vergleich</translation>
    </message>
</context>
<context>
    <name>TStatusPanel</name>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>cut-off</source>
        <translation>abgeschaltet</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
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
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>ist keine gültige Datei.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>Aufzeichnung in </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Erfassung Gaszeit - Gaspedal nicht bewegen</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Erfassung Benzinzeit - im Leerlauf lassen</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Erfassung Benzinzeit - hochdrehen auf %1 U/min</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Automatische Abstimmung: Gaskennfeld</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Automatische Abstimmung erfolgreich</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Fertig - BEENDEN klicken</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Fertig - oben auf WEITER klicken</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Im Leerlauf lassen und START drücken</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Bitte jetzt den Motor starten...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Druck zu niedrig. Bitte Gas-Magnetventil prüfen.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Hochdrehen auf %1 U/min und START drücken</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Umschalten auf Gas - Gaspedal nicht bewegen</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Umschalten auf Benzin</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>Der Motor ist ausgegangen: Das Gaskennfeld wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Abschluss nicht möglich - Kennfeld manuell einstellen</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Warten auf Stabilisierung</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Warten auf Motorerwärmung</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 ist keine vollständige Konfigurationsdatei: %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2: Arbeitskopie %3, Steuergerät %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n Block des Steuergeräts ist jetzt möglicherweise fehlerhaft: %1.</numerusform>
            <numerusform>%n Blöcke des Steuergeräts sind jetzt möglicherweise fehlerhaft: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n aus dem Steuergerät zurückgelesener Block weicht vom Geschriebenen ab oder konnte nicht gelesen werden: %1.</numerusform>
            <numerusform>%n aus dem Steuergerät zurückgelesene Blöcke weichen vom Geschriebenen ab oder konnten nicht gelesen werden: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>Ein anderes Steuergerät ist verbunden: Die Änderungen, die es nicht erhalten hat, wurden verworfen.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Übertragung fehlgeschlagen: Verbindungen prüfen.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Die Konfiguration der Arbeitskopie behalten und in das Steuergerät schreiben oder die des Steuergeräts übernehmen?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Änderungen der Arbeitskopie behalten</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 geladen</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Parameter außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Aus dem Steuergerät gelesen</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>Das Steuergerät enthält eine teilweise geschriebene Konfiguration. Mit „Übertragen“ das Schreiben abschließen.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>Die Konfiguration des Steuergeräts konnte nicht vollständig gelesen werden. Die Arbeitskopie behält ihre Änderungen: Mit „Übertragen“ werden sie in das Steuergerät geschrieben.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>Die Konfiguration des Steuergeräts konnte für die Sicherung nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>Die Konfiguration des Steuergeräts konnte nicht als Sicherung gespeichert werden.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Fehler am Port %1: %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>Die Arbeitskopie enthält Änderungen, die das Steuergerät nicht erhalten hat:</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Konfiguration des Steuergeräts übernommen: Die Änderungen der Arbeitskopie wurden verworfen</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>Unbenannt.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Auslesen abgeschlossen</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Auslesen läuft</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Mit „Übertragen“ die gesamte Konfiguration erneut schreiben.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Prüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Geschriebene Konfiguration wird geprüft</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>Block %1, Bank %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>die Datei wurde unvollständig geschrieben</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Simuliertes Steuergerät</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Motorkontrollleuchte</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 U/min</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Korrekturen:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Einspr.-Zeit</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Automatische Kennfeldabstimmung</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Soll-Drehzahl</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Abstimmung hohe Drehzahl</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Abstimmung Leerlauf</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Wasser °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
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
        <translation>Baudrate:</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>in Warteschlange:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n Unterschied.</numerusform>
            <numerusform>%n Unterschiede.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Konfigurationsdatei wählen</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Die beiden Konfigurationen wählen und „Vergleichen“ drücken.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Konfigurationen vergleichen</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Vergleichen:</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Konfigurationsdatei (*.cfg);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>Konfigurationsdatei...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Steuergerät</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Emulationsverzögerungen</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Emulationsverzögerungen: Drehzahlachse</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Emulationsverzögerungen: Lastachse</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>Erste Konfiguration</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>Für Kraftstoff, Ansaugart und Strategie der anderen Seite</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Tankgeber-Schwellen</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Gaskennfeld (Kompensiert), Bank 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Gaskennfeld (Kompensiert), Bank 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Gaskennfeld (Kompensiert): MAP-Achse</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Gaskennfeld (Kompensiert): Drehzahlachse</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Gaskennfeld (Slave), Bank 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Gaskennfeld (Slave), Bank 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Gaskennfeld (Slave): Drehzahlachse</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Gaskennfeld (Slave): Benzinzeit-Achse</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Gasdruckkorrektur</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Gasdruckkorrektur: Drücke</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Gasdrucksensor: Drücke</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Gasdrucksensor: Spannungen</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Gastemperaturkorrektur</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Gastemperaturkorrektur: Temperaturen</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Gastemperatursensor: Temperaturen</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Gastemperatursensor: Spannungen</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Gaszeiten (Slave), Bank 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Gaszeiten (Slave), Bank 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Injektorzuordnung</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Injektor-Öffnungszeit</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Injektor-Öffnungszeit: Druckachse</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Injektor-Öffnungszeit: Spannungsachse</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Lambdasonden-Referenz</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>MAP-Sensor: Drücke</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>MAP-Sensor: Spannungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>Ein Unterschied.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Benzinkennfeld, Bank 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Benzinkennfeld, Bank 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Benzinkennfeld: MAP-Achse</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Benzinkennfeld: Drehzahlachse</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Vollständig aus dem angeschlossenen Steuergerät gelesen</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Konfiguration des Steuergeräts wird gelesen</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Konfiguration des Steuergeräts wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Steuergerät wird gelesen: Block %v von %m</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Verdampfertemperatur-Korrektur</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Verdampfertemperatur-Korrektur: Temperaturen</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Zweite Konfiguration</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Startanreicherung</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Startanreicherung: Temperaturen</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Alle Werte der Gruppe aus „%1“ in die Arbeitskopie übernehmen</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Ausgewählte Werte aus „%1“ in die Arbeitskopie übernehmen</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Den Wert trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Ganze Gruppe übernehmen</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Diesen Wert übernehmen</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Beim Übernehmen wird der Wert aus „%1“ in die Arbeitskopie kopiert, und die Blöcke, die ihn enthalten, werden in das Steuergerät geschrieben („Rückgängig“ nimmt dies zurück).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>Die Konfiguration des Steuergeräts kann jetzt nicht gelesen werden: Zu viele Anforderungen warten. Erneut vergleichen, wenn die laufende Übertragung beendet ist.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>Die Konfiguration des Steuergeräts kann nicht gelesen werden: Kein Steuergerät verbunden.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>Die Konfiguration des Steuergeräts konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>Die auf den Seiten angezeigte Konfiguration</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>Die beiden Konfigurationen sind gleich.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>Die beiden Seiten sind Konfigurationen für unterschiedliche Strategien.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>Der Wert wird zusammen mit dem übrigen Inhalt von %1 in das Steuergerät geschrieben; darin ist noch %n weiterer Wert enthalten, in dem das Steuergerät von der Arbeitskopie abweicht (%2). Dieser Wert des Steuergeräts wird dann durch den der Arbeitskopie ersetzt.</numerusform>
            <numerusform>Der Wert wird zusammen mit dem übrigen Inhalt von %1 in das Steuergerät geschrieben; darin sind noch %n weitere Werte enthalten, in denen das Steuergerät von der Arbeitskopie abweicht (%2). Diese Werte des Steuergeräts werden dann durch die der Arbeitskopie ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>Werte werden nur in die Arbeitskopie übernommen: Zum Übernehmen die Arbeitskopie als eine der beiden Seiten wählen.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Wassertemperatursensor: Temperaturen</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Wassertemperatursensor: Spannungen</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Mit:</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Arbeitskopie</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Alle Zähler werden gelöscht.
Fortfahren?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Die Fehlercodes werden gelöscht.
Fortfahren?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Diagnose-Fehlercodes</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Freeze Frame</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Textdatei (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDisplay</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> existiert bereits.
Überschreiben?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>%1 gespeichert in %2</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Beim Schließen dieses Fensters wird die Aufzeichnung der erfassten Daten beendet.
Fortfahren?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Aufzeichnung der erfassten Daten beenden?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Messdaten laden</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Minimums</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Right-click: Standard or Minimums acquisition</source>
        <translation>Rechtsklick: Erfassung Standard oder Minima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Messdaten speichern</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Messdaten auf Datenträger speichern</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Textdatei (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Kurve</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 ist Firmware für %2, das angeschlossene Steuergerät ist aber %3.
Firmware für andere Hardware kann das Steuergerät ohne funktionierendes Programm zurücklassen.
Trotzdem flashen?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Firmware-Flasher</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Neue Firmware flashen?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Der Flash-Vorgang läuft: Wird er jetzt abgebrochen, funktioniert das Steuergerät nicht mehr.
Firmware-Flasher wirklich schließen?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Steuergerät auf die Slave-LPG-Standardkonfiguration zurücksetzen?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>Das Steuergerät enthält nach dem Flashen noch eine vollständige Konfiguration.
Die Konfiguration im Steuergerät behalten?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>Die Konfiguration konnte nicht aus dem Steuergerät gelesen werden, daher gibt es keine Sicherung davon.
Wenn jetzt geflasht wird, können Konfiguration und Zähler des Steuergeräts endgültig verloren gehen: Das Steuergerät müsste neu eingerichtet werden.
Ohne Sicherung flashen?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Die neueste Sicherung dieses Steuergeräts zurückschreiben?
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Supported error codes</source>
        <translation>Unterstützte Fehlercodes</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(nicht ins Steuergerät geschrieben)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Doppelklick auf eine Änderung macht bis zu ihr rückgängig oder stellt bis zu ihr wieder her.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Änderungen dieser Sitzung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>Neuer Verlauf: %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Beginn der Sitzung</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Verzögerungen</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Motordrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Voll offen</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Gaskennfeld-Prüfung</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Benzin-Einspritzzeiten [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Druck [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Wasser [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Lesen </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Schreiben </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>.ini laden</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>.sym laden</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Speicherüberwachung</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Hinweis: Hexadezimalwerte mit dem Präfix 0x eingeben</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Nichts zu schreiben: in Zeile 1 eine Adresse und einen Wert eingeben.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>.ini speichern</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Das Steuergerät ist nicht verbunden: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>Der Speicher kann nicht gelesen werden, solange ein anderes Werkzeug die Verbindung belegt.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Addieren</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>A&amp;ddieren %</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation>Scanner</translation>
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
        <translation>Stecker, Kabelseite</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>Steuergeräteplatine:</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Steckerbelegung Steuergerät</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Emulationsverzögerung</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Motordrehzahl [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Fehler in den neuen Werten. Bitte prüfen.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Gaskennfeld</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Benzin-Einspritzzeiten [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Benzinkennfeld</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Kennfeld neu rastern</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Neurasterung:</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Neue Werte für</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>Die neuen Stützstellen müssen vom ersten bis zum letzten Wert ansteigen.
Es wurde nichts geändert.</translation>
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
            <numerusform>%n Zelle geändert. Erneut auf Gas fahren und diese Fahrt hinzufügen, um sie zu prüfen.</numerusform>
            <numerusform>%n Zellen geändert. Erneut auf Gas fahren und diese Fahrt hinzufügen, um sie zu prüfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n Zelle zu korrigieren.</numerusform>
            <numerusform>%n Zellen zu korrigieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>Aufzeichnungen (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Fahrt auf Gas hinzufügen</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Fahrt auf Benzin hinzufügen</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Gasfahrt hinzufügen...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Benzinfahrt hinzufügen...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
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
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Jede Zelle: ihre Treffer und die vorgeschlagene Änderung. Rot: das Kennfeld ist dort mager, die Zelle bekommt mehr Gas; blau: fett, sie bekommt weniger; grau: weniger Treffer als das Minimum, unverändert.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Treffer: %1
Faktor: %2
Alt: %3
Neu: %4
Vertrauen: %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Zeilen: %1 auf Benzin, %2 auf Gas, %3 verwendet.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Eine Fahrt auf Benzin und eine auf Gas laden (die Strategie Compensated braucht nur die Gasfahrt).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Mindesttreffer</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Nichts zu korrigieren: %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>Auf Benzin: %1
Auf Gas: %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Während der Fahrt aufzeichnen</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Während der Fahrt aufgezeichnet: %n Fahrt</numerusform>
            <numerusform>Während der Fahrt aufgezeichnet: %n Fahrten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Aufzeichnung während der Fahrt: %n Zeile.</numerusform>
            <numerusform>Aufzeichnung während der Fahrt: %n Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Straßenabstimmung</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Bericht speichern...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>In Nachbarzellen glätten</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>Die Aufzeichnung kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSpecialSettings</name>
    <message>
        <source>Max MAP [mbar]</source>
        <translation>Max. MAP [mbar]</translation>
    </message>
    <message>
        <source>Max MAP [mbar] ..............................</source>
        <translation>Max. MAP [mbar] .............................</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Max. Benzinzeit [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Max. Benzinzeit [ms] ........................</translation>
    </message>
    <message>
        <source>Min MAP [mbar]</source>
        <translation>Min. MAP [mbar]</translation>
    </message>
    <message>
        <source>Min MAP [mbar] ..............................</source>
        <translation>Min. MAP [mbar] .............................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min. Benzinzeit [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. Benzinzeit [ms] ........................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation> Eingänge </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Ausgänge </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Analogeingang [V] ....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>Testmodus Steuergerät</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Emulierte Lambdaspannung 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Emulierte Lambdaspannung 2</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Emulationsrelais</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gasinjektoren</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Gas-Magnetventil</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Periode [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Benzin-Einspritzventile</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Benzin-Einspritzventile abgeschaltet</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>Drehzahlsignal aktiv</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Umschalter gedrückt</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>Der Testmodus kann nicht starten, solange ein anderes Werkzeug die Verbindung belegt.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Testmodus aus</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Testmodus ein</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Umschaltertest:</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>Diese Funktion ist nur für Labortests gedacht. Verwendung auf eigene Gefahr.</translation>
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
        <translation>0,8 - 1,6 Volt</translation>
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
        <translation>Ein neues Steuergerät wurde erkannt: Dieser Assistent richtet es ein.

Bitte den Motor auf 50°C warmlaufen und im Leerlauf drehen lassen.
Wenn bereit, auf Weiter klicken.

Mit Abbrechen lässt sich der Assistent jederzeit beenden.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Assistent wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Diesen Schritt wirklich überspringen?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Automatische Erkennung läuft ...</translation>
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
        <translation>Konfiguration wird gelöscht ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Kurbel-/Nockenwelle</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Einzelfunkenspule</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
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
        <translation>Weiter</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Über 2500RPM hochdrehen und loslassen ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Doppelfunkenspule</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Wasser °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Willkommen beim Konfigurationsassistenten.

Bitte den Motor auf 50°C warmlaufen und im Leerlauf drehen lassen.
Wenn bereit, auf Weiter klicken.

ACHTUNG: Die aktuelle Konfiguration geht verloren.
Mit Abbrechen wird der Assistent beendet und die vorherige Konfiguration wiederhergestellt.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>Der Assistent ist abgeschlossen.</translation>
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
        <translation>blinkt</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Rückschaltung bei Vollgas: MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Rückschaltung bei Vollgas: Zeit [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Zeit [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Konfiguration für CNG einstellen?
Die Kennfelder werden gelöscht.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Konfiguration für LPG einstellen?
Die Kennfelder werden gelöscht.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Konfiguration für Saugmotor einstellen?
Die Kennfelder werden gelöscht.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Konfiguration für Turbomotor einstellen?
Die Kennfelder werden gelöscht.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Steuergerät wird eingestellt</translation>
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
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Betriebszeit Gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Betriebszeit Benzin</translation>
    </message>
</context>
</TS>
