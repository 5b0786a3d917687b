<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn_RS">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1: broj bajtova %2 umesto %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 je fascikla, a ne konfiguraciona datoteka.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 nije obična datoteka (uređaj, cev ili soket), a ne konfiguraciona datoteka.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nije moguće otvoriti %1: %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Upis u toku</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blok %1, banka %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>najavljuje broj zapisa %1 umesto %2</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>ne počinje tekstom verzije „2.20“</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>završava se pre broja zapisa</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>završava se usred zapisa (%1)</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>završava se usred oznake strategije</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>završava se usred teksta verzije</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>posle poslednjeg zapisa sadrži još %1 bajtova</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>posle poslednjeg zapisa sadrži još 1 bajt</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>oznaka strategije nije ni „SLAV“ ni „COMP“</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>zapis (%1) navodi drugi blok ili banku</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Motor ugašen</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motor radi</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Simultano</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Kontakt uključen</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Polusekv.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Motor se ugasio</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Čekanje</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>svaka 2 obrtaja</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>svaki obrtaj</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1: ćelija: %2</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1: vrednosti: %2</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Bez promene</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Vraćanje upravljačke jedinice</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>Apsolutni MAP senzor - Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>Apsolutni MAP senzor - Kratak spoj na plus ili prekid voda</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Senzor apsolutnog pritiska gasa - Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Senzor apsolutnog pritiska gasa - Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Ciklusi vožnje</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Motor ugašen</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motor radi</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Obrtaji motora [RPM]:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Kod greške:</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Prinudno benzin</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Gorivo:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Senzor temperature gasa - Povremeni prekid kola</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Korekcija gasa % - banka 1:</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Korekcija gasa % - banka 2:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Vreme ubrizgavanja gasa [ms] - banka 1:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Vreme ubrizgavanja gasa [ms] - banka 2:</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Gasni injektor A – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Gasni injektor B – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Gasni injektor C – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Gasni injektor D – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Gasni injektor E – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Gasni injektor F – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Gasni injektor G – prekid voda</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Gasni injektor H – prekid voda</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Nivo gasa %:</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Senzor nivoa gasa - Kratak spoj na plus ili prekid voda</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Pritisak gasa [mbar]:</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Senzor pritiska gasa – Povremeni prekid kola</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Senzor pritiska gasa – Prekid voda</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Senzor pritiska gasa – Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Senzor pritiska gasa – Previsok pritisak</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Senzor pritiska gasa – Prenizak pritisak</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Elektroventil gasa uključen</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Temperatura gasa [°C]:</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Senzor temperature gasa - Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Senzor temperature gasa - Preniska temperatura</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Senzor temperature gasa - Previsoka temperatura</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Senzor temperature gasa - Kratak spoj na masu</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Preklapanje ubrizgavanja</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevažeći</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Kontakt uključen</translation>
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
        <translation>Vod između injektora 1 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 2 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 3 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 4 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 5 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 6 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 7 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Vod između injektora 8 i gasne upravljačke jedinice – Kratak spoj na masu ili prekid voda</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar]:</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nema grešaka.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>Nema sačuvanih zamrznutih podataka.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 1 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 2 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 3 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 4 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 5 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 6 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 7 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>Nema signala za injektor 8 iz benzinske upravljačke jedinice</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>Nema kodova grešaka.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Nije spreman</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Lambda sonda 1 – Kratak spoj na masu</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Lambda sonda 1 – Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Lambda sonda 2 – Kratak spoj na masu</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Lambda sonda 2 – Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Povratak na benzin pri punom opterećenju</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Povratak na benzin zbog niske temperature gasa</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Povratak na benzin u leru</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Vreme ubrizgavanja benzina [ms] - banka 1:</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Vreme ubrizgavanja benzina [ms] - banka 2:</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>Režim rada:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aktivan</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Čekanje drugog praga obrtaja</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Kolo napajanja senzora - opseg/rad</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Napajanje senzora - povremeni prekid</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Motor se ugasio</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stanje:</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Memorisan</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Prekidač - Kratak spoj na masu</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>Sistemsko vreme [s]:</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Vreme rada na gasu</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Vreme rada na benzinu</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Nepoznata COM greška</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Čekanje</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Čekanje praga obrtaja</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Čekanje kašnjenja prelaska</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Čekanje pokretanja motora</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Čekanje temperature</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Senzor temperature vode - Povremeni prekid kola</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Senzor temperature vode - Kratak spoj na masu</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Senzor temperature vode - Kratak spoj na plus</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Senzor temperature vode - Preniska temperatura</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Senzor temperature vode - Previsoka temperatura</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Temperatura vode [°C]:</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>nije standardni kod</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> i još %1 puta</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akumulator</translation>
    </message>
    <message>
        <source>Battery V</source>
        <translation>Akumulator V</translation>
    </message>
    <message>
        <source>Current1 [A]</source>
        <translation>Struja1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Struja2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Struja3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Struja4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Struja5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Struja6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Struja7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Struja8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Kašnjenje [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulacija1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulacija2 [V]</translation>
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
        <translation>Vremena ubrizgavanja gasa</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Nivo gasa [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Pritisak gasa</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Korekcija gasa 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Korekcija gasa 2%</translation>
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
        <translation>Vremena ubrizgavanja benzina</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Prit. [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obrtaji</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Referenca[V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obrtaji [RPM]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Rezervoar</translation>
    </message>
    <message>
        <source>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</source>
        <translation>Vreme ide unazad u redu %1 (sa %2 s na %3 s)%4; delovi su prikazani jedan za drugim.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Voda [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Voda °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>veća je od bilo koje datoteke zapisa (%1 MB)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nije obična datoteka</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>red %1: „%2“ nije broj</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>nijedna kolona prvog reda nema naslov krive</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>datoteka nema nijedan red podataka</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
</context>
<context>
    <name>TFormFirmwareUpgrade</name>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne može da se pročita.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 je firmver za %2, ali povezana upravljačka jedinica je %3: ništa nije promenjeno.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nije obična datoteka.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 je prevelika za datoteku firmvera (više od %2 MB).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>Apsolutna datoteka (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Aplikacija pokrenuta</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Bootloader pokrenut</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Provera trenutne verzije</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Izaberite datoteku</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Zatvaranje bootloadera</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Konfiguracija sačuvana u %1</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Upis konfiguracije</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Brisanje memorije</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Greška pri brisanju flash memorije (sektor %1): pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Greška pri programiranju memorije: pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>Datoteka firmvera (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmver za HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Programiranje linije</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Programiranje novog firmvera</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Programiranje bez rezervne kopije konfiguracije.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicijalizacija</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Neispravan format datoteke</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Monitor otvoren</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>U %1 nije pronađena rezervna kopija ove upravljačke jedinice.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Nije izabrana datoteka firmvera.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Očitavanje konfiguracije iz upravljačke jedinice</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Resetovanje upravljačke jedinice</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Prepoznavanje upravljačke jedinice</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Pokretanje bootloadera</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>Upravljačka jedinica zadržava konfiguraciju koju je još sadržala.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>Bootloader upravljačke jedinice se nije javio.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>Monitor bootloadera se nije otvorio ni posle %1 resetovanja.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>Konfiguracija nije mogla da se očita pre programiranja, a nijedna nije upisana: upravljačka jedinica zadržava ono što sadrži.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>Konfiguracija nije mogla da se očita pre programiranja: upravljačka jedinica sada ima podrazumevanu konfiguraciju.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>Konfiguracija nije mogla da se očita, pa ne postoji njena rezervna kopija: ništa nije promenjeno.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>Konfiguracija nije mogla da se očita.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>Konfiguracija nije mogla da se sačuva u %1: ništa nije promenjeno.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>Konfiguracija očitana pre programiranja sačuvana je u %1.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>Konfiguracija je ponovo upisana iz %1.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>Brojači nisu mogli da se očitaju pre programiranja, pa nisu mogli ni da se ponovo upišu.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>Brojači nisu mogli da se sačuvaju u %1: ništa nije promenjeno.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>Brojači su ponovo upisani iz %1.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>Programiranje nije potvrđeno.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>Novi firmver ne odgovara.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>Novi firmver radi, ali nije bilo moguće ponovo upisati %1.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>Novi firmver radi, ali nije vraćeno sve što je upravljačka jedinica sadržala pre programiranja.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>Najnovija rezervna kopija ove upravljačke jedinice je %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Greška porta %1: %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>Port je zatvoren: bootloader nije dostupan.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Isključite pa uključite upravljačku jedinicu</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Ažuriranje uspešno</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Očitavanje trenutne konfiguracije</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>nije ispravna datoteka.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>nema - prazna upravljačka jedinica</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>konfiguraciju</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>brojače</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>strategiju</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> već postoji.
Da li želite da je zamenite?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> više ne postoji.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>COM &amp;dnevnik</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Automatsko traženje porta</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Provera mape</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Isprazni TX red</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Brisanje upravljačke jedinice</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Zatvori bootloader (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Uporedi konfiguracije...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Konfiguraciona datoteka (*.cfg);;Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekcije</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>Trenutna konfiguracija nije sačuvana.
Da li želite da je sačuvate?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Dijagnostika</translation>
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
        <translation>Isključi elektroventil gasa</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Isključi osvežavanje stanja</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Prikaži instrumente</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Upiši</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Upis u toku</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Vožnja</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Upravljačka jedinica</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Raspored pinova upravljačke jedinice</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulacija</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Uključi zujalicu</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Uključi osvežavanje stanja</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Kodovi grešaka (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Izaći sada?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Programiranje firmvera</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Korekcija goriva</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gasa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Opšte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Injektori</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Zadrži radnu kopiju</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Praćenje memorije</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Otvori konfiguracionu datoteku</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otvori...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Otvaranje datoteke</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Nalepi</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Nalepi iz ostave</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzina</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Provera opsega</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>&amp;Resetuj upravljačku jedinicu</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Očitaj redosled ubrizgavanja</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Preraspodela mape</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Resetuj mapu gasa</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Vrati podrazumevanu konfiguraciju</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Resetovanje upravljačke jedinice: da li ste sigurni?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Vrati rezervnu kopiju</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Vrati rezervnu kopiju...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Podešavanje u vožnji</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Sačuvaj konfiguraciju kao</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Elektroventil isključen</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Elektroventil uključen</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Posebna podešavanja</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>Podržani DTC kodovi</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Prebaci na Kompenzovanu</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Prebaci na Slave</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Preuzmi iz upravljačke jedinice</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Test režim</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Podešavanje mape gasa</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>USB kabl interfejsa</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>USB serijski adapter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Očitaj</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Proveri upisanu konfiguraciju</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Informacije o verziji</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Upiši datum</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>Elektroventil gasa biće isključen.
Da li želite da nastavite?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Konfiguracija će biti vraćena na podrazumevane LPG vrednosti Kompenzovane strategije.
Trenutne mape biće izgubljene: da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Konfiguracija će biti vraćena na podrazumevane LPG vrednosti Slave strategije.
Trenutne mape biće izgubljene: da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>Prelazi se na Kompenzovanu strategiju.
Biće učitana podrazumevana podešavanja Kompenzovane strategije.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>Prelazi se na Slave strategiju.
Biće učitana podrazumevana podešavanja Slave strategije.
Da li ste sigurni?</translation>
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
        <translation>Odjednom se može upisati najviše 255 bajtova.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Red %1: „%2“ nije vrednost bajta (od 0 do 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Red %1: adresa mora biti %2, bajt posle prethodnog reda.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>Red 1 mora imati adresu (najviše 0xFFFFFF).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>Bajtovi bi prešli adresu 0xFFFFFF.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>Zahtev nije mogao da se stavi u red.</translation>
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
        <translation>Prikupljanje</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Prikupljanje vremena ubrizgavanja benzina</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Uključi adaptaciju mape gasa</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Uključi adaptaciju mape benzina</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptivna</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Adaptacija</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Parametri adaptacije</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Opseg adaptacije</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Izaberite tip reduktora</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Izaberite temperaturu vode ili gasa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekcije</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cilindri</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cilindri ......................................</translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation>Unesite broj cilindara</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Adaptivna mapa gasa</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Podešavanja mape gasa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Opšte</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Vreme zadržavanja lambde</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Pragovi lambda sonde</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Siromašno</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Napon siromašne smeše [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Maks. vreme benzina [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Maks. vreme benzina [ms] ....................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Maksimalni obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Maksimalni obrtaji [RPM] ...................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min. vreme benzina [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. vreme benzina [ms] .....................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Minimalni obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Minimalni obrtaji [RPM] ....................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Adaptivna mapa benzina</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Podešavanja mape benzina</translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation>Reduktor</translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation>Reduktor .................................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Bogato</translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation>Napon bogate smeše [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Podesite prag napona lambda sonde za prepoznavanje siromašne smeše</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Podesite prag napona lambda sonde za prepoznavanje bogate smeše</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Podesite maksimalne obrtaje opsega adaptacije</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Podesite gornji red opsega adaptacije</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Podesite minimalne obrtaje opsega adaptacije</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Podesite donji red opsega adaptacije</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Posebna podešavanja</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Pokreni automatsko prikupljanje vremena ubrizgavanja benzina</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Temperatura za prelazak na gas</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>Mapa se menja za ovaj procenat</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Nivoi napona [V] ..................</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>Kada lambda ostane bogata ili siromašna duže od ovog vremena, mapa se menja</translation>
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
        <translation>1/4 rezervoara</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 rezervoara</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Napon akumulatora</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Diferencijalni pritisak</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Pun rezervoar</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Struja gasnog injektora A</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Struja gasnog injektora B</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Struja gasnog injektora C</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Struja gasnog injektora D</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Struja gasnog injektora E</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Struja gasnog injektora F</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Struja gasnog injektora G</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Struja gasnog injektora H</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Nivo gasa</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Pola rezervoara</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>MAP senzor</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>Lambda sonda banka 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>Lambda sonda banka 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ugašeno</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Pritisak na letvi</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Temperatura letve</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervisano</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Napajanje senzora</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Napajanje prekidača</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Čekanje</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Temperatura vode</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Prilagodite ova podešavanja</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cilindri ......................................</translation>
    </message>
    <message>
        <source>Cylinders: </source>
        <translation>Cilindri: </translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filter dodatnih ubrizgavanja ..............</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filter simultanog ubrizgavanja ............</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Redosled ubrizgavanja: </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Strategija ubrizgavanja: simultana</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Strategija ubrizgavanja: polusekvencijalna</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Strategija ubrizgavanja: sekvencijalna</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Vremena ubrizgavanja: </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambda sonda ..........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Ostavite motor da radi u leru</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>Izgleda da MAP senzor ne radi ispravno.
Proverite ga.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>PREVELIKE DIZNE!</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>PREMALE DIZNE!</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>Lambda sonda nije pronađena!</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Nominalni pritisak gasa .......................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Dizne u redu</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Broj banaka ..........................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsi po obrtaju .......................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Izveštaj:</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Nekoliko puta dodajte gas</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Čarobnjak za podešavanje</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Izvor signala obrtaja .........................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Izvor signala obrtaja: </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Pokrenite motor</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Završavanje vodiča</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>Impulsi po obrtaju: </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulacija1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulacija2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Emulirana lambda 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Emulirana lambda 2</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Korekcija goriva 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Korekcija goriva 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Korekcija gasa 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Korekcija gasa 2%</translation>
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
        <translation>Referenca</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Referenca[V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> povezan na </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> odbijena</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 koristi drugi program: zatvorite taj program i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Automatsko traženje na </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>KOMPENZOVANA</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Greška kontrolne sume u dolaznom okviru, komanda 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Greška kontrolne sume u odlaznom okviru, komanda 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Prekid komunikacije!</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>Upravljačka jedinica nije povezana na </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>Upravljačka jedinica resetovana</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>GREŠKA: modem na </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Isteklo vreme čekanja okvira, komanda 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Nepotpun dolazni okvir, komanda 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>Primljen NACK na komandu 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>Nije pronađen COM port</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>Nemate dozvolu da otvorite %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>Još nemate dozvolu da otvorite %1: vaš korisnik je dodat u grupu „%2“, što važi od sledeće prijave. Odjavite se i ponovo prijavite.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Nemate dozvolu da otvorite %1: dodajte svog korisnika u grupu „%2“ (sudo usermod -aG %2 $USER), zatim se odjavite i ponovo prijavite.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>Greška prekida linije (break) na COM portu računara</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>Greška pri pražnjenju bafera COM porta računara: </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>Greška okvira na COM portu računara</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>Pun TX red na COM portu računara</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>Greška prekoračenja na COM portu računara</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>Greška parnosti na COM portu računara</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>Greška pri upisu na COM port računara, komanda 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Resetovanje nije uspelo: proverite veze.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>Red za slanje pun, komanda 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Pokušaj povezivanja na </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Neočekivan odgovor na komandu 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>je već zauzet</translation>
    </message>
</context>
<context>
    <name>TLivePanel</name>
    <message>
        <source>Bank 1</source>
        <translation>Banka 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banka 2</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Korekcija goriva</translation>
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
        <translation>Redosled ubrizgavanja</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivo</translation>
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
        <translation>Pritisak [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obrtaji</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Reduktor [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerva</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Period uzorkovanja [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Prebaci gorivo</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Brzina korekcije – siromašno [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Brzina korekcije – bogato [%]</translation>
    </message>
</context>
<context>
    <name>TMapCheck</name>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
</context>
<context>
    <name>TMapEditors</name>
    <message>
        <source>Advance</source>
        <translation>Pomeraj</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Pomeraj 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obrtaji motora [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gasa</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Vremena ubrizgavanja benzina [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Tabela korekcije pritiska gasa biće vraćena na podrazumevane vrednosti CNG STD.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Tabela korekcije pritiska gasa biće vraćena na podrazumevane vrednosti LPG HP.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Tabela korekcije pritiska gasa biće vraćena na podrazumevane vrednosti LPG MP.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Tabela korekcije pritiska gasa biće vraćena na podrazumevane vrednosti LPG STD.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>Ostava sadrži „%1“ (red %2, ćelija %3), što nije broj.
Ništa nije nalepljeno.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>Redosled ubrizgavanja nema injektor na poziciji %1.
Očitajte redosled ubrizgavanja dok motor radi.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>Korekcije temperature gasa biće vraćene na podrazumevane vrednosti.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>Mape će biti vraćene na podrazumevane vrednosti za CNG.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>Mape će biti vraćene na podrazumevane vrednosti za LPG.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>Korekcije temperature vode biće vraćene na podrazumevane vrednosti.
Da li ste sigurni?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>nije promenjena.</translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation>Korekcija %</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Pritisak gasa [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gasa [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Uzorci pritiska</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Resetuj korekciju pritiska gasa</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Resetuj korekciju temperature gasa</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Resetuj korekciju temperature vode</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Uzorci .............</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Temperatura vode [°C]</translation>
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
        <translation>Prag MAP za ubrzanje [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Kontrola ubrzanja</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Kontrola ubrzanja uključena</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Korekcija pri ubrzanju [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Trajanje korekcije ubrzanja [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Gradijent ubrzanja [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Vreme povratka posle ubrzanja [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Osetljivost na ubrzanje</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Ubrzanje:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Pomeraj</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>Pri 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>U leru</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Kašnjenja [ms] .....................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Trajanje [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Filter dodatnih ubrizgavanja</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filter dodatnih ubrizgavanja ..............</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Vreme opadanja [s] .......................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Filter simultanog ubrizgavanja</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filter simultanog ubrizgavanja ............</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradijent [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Naglo</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Upravljanje ubrizgavanjem</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Redosled ubrizgavanja</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Povratak [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Slave kašnjenje pri 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Slave kašnjenje u leru [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Slave kašnjenja</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Sporo</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Izglađivanje</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Izglađivanje ......................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>Prekid ubrizgavanja (TPS)</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>Prekid ubrizgavanja (TPS) uključen</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>Prekid ubrizgavanja (TPS): vreme opadanja [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>Prekid ubrizgavanja (TPS): obrtaji [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>Prekid ubrizgavanja (TPS): prag [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>Prekid ubrizgavanja (TPS): tolerancija [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Tolerancija [V]</translation>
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
        <translation>Emulacija</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Kašnjenje emulacije</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obrtaji motora [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Vremena ubrizgavanja [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Emulacija lambda sonde uključena</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Referentni napon lambde [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Referentne vrednosti lambde</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Nivo siromašne smeše [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Nivo siromašne smeše [V] ....</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Nivo bogate smeše [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Nivo bogate smeše [V] .....</translation>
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
        <translation>Balans</translation>
    </message>
    <message>
        <source>Delay [s] ................................</source>
        <translation>Kašnjenje [s] ............................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Brzo</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Korekcija gasa</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Korekcija gasa uključena</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Integralni – siromašno</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Integralni – bogato</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Integralni.....</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Lambda integrator</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Period uzorkovanja lambde [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Period uzorkovanja lambde pri 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Period uzorkovanja lambde u leru [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Siromašno</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Otvorena petlja</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>Otvorena petlja: MAP [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Otvorena petlja: kašnjenje [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Otvorena petlja uključena</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Otvorena petlja: obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Proporcionalni....</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proporcionalni – siromašno</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proporcionalni – bogato</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Obrtaji [RPM] .....................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Bogato</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Uzorkovanje [ms].......</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Uzorkovanje pri 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Uzorkovanje pri 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Sporo</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Ubrzavanje</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>Pri punom opterećenju .......................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>U leru ................................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Povratak pri punom opterećenju</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Povratak pri punom opterećenju: obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Povratak pri punom opterećenju: vreme [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Povratak u leru</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Povratak u leru: trajanje [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Povratak u leru: obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Povratak pri niskom nivou gasa</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Povratak pri niskom pritisku</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Povratak pri niskoj temperaturi</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Povratak na benzin</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Prekid ubrizgavanja</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Usporavanje</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Podrazumevani povratak na benzin</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Kašnjenje [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Kašnjenje [s] .....</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Trajanje [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Kašnjenje punjenja [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>Pri niskom nivou gasa</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>Pri niskom pritisku</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>Pri niskoj temperaturi ..................</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Rad na gas</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Vreme ubrizgavanja [ms] u zavisnosti od temperature vode [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Nizak nivo gasa: kašnjenje [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Niska temperatura: kašnjenje [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Niska temperatura: trajanje [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Samo gas</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Vreme preklapanja [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obrtaji [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Start na gas</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Start na gas: vreme početnog ubrizgavanja</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Uslov prelaska</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Uslov prelaska ........................</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Kašnjenje prelaska [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Obrtaji prelaska [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Temperatura prelaska [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatura [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Vreme [ms]</translation>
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
        <translation>Usisavanje</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Usisavanje ....................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Radilica / bregasta osovina</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Pojedinačna bobina</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Vrsta gasa</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Vrsta gasa ..................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Senzor nivoa gasa</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Senzor nivoa gasa .......................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Pragovi senzora nivoa gasa [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gasni injektori</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Gasni injektori ..........................</translation>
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
        <translation>Lambda sonda</translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Lambda sonda ..........................</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marka</translation>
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
        <translation>Model &amp; napomene</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Atmosferski</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Broj banaka</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Broj banaka ..........................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Impulsi po obrtaju</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsi po obrtaju .......................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Prilagođeno obrnuto</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Senzori</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Izvor signala obrtaja</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Izvor signala obrtaja .........................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>Opseg TPS senzora</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>Opseg TPS senzora .............................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Vreme rada na gasu: </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Vreme rada na benzinu: </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Dvovarnična bobina</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Vodič</translation>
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
        <translation>Napon akumulatora [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Pritisak gasa na letvi injektora [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Držanje [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Struja držanja [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Upravljanje injektorima</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Min. vreme [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Minimalno vreme otvaranja [ms]</translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation>Ofset [ms]</translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation>Pik [ms]</translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation>Vreme pika [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Vremena pika [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Otpor [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Otpornost [Ohm]</translation>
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
        <translation>Pritisak gasa [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Senzor pritiska gasa</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gasa [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Senzor temperature gasa</translation>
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
        <translation>MAP senzor</translation>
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
        <translation>Nema</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Izlaz senzora [V]</translation>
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
        <translation>Temperatura vode [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Senzor temperature vode</translation>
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
        <translation>nema kolonu „%1“</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>nijedna ćelija nema %1 pogodaka (najviše: %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>nijedan red na gasu nije prošao filtere</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>korekcija smeše gasnog računara je u ovoj konfiguraciji isključena, pa njene vrednosti ništa ne govore: uključite je i ponovo vozite na gas</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>zapisi nemaju nijedan red na gasu</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>zapisi nemaju nijedan red na benzin za poređenje</translation>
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
        <translation>prekid</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otvoren</translation>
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
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>nije ispravna datoteka.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nije obična datoteka</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>snimanje u </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Prikupljanje vremena gasa - ne pomerajte papučicu gasa</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Prikupljanje vremena benzina - ostavite u leru</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Prikupljanje vremena benzina - podignite obrtaje na %1 o/min</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Automatsko podešavanje: mapa gasa</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Automatsko podešavanje uspešno</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Završeno - kliknite IZLAZ</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Završeno - kliknite dugme DALJE iznad</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Ostavite u leru i pritisnite START</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Pokrenite sada motor...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Pritisak je prenizak. Proverite elektroventil gasa.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Podignite obrtaje na %1 o/min i pritisnite START</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Prebacivanje na gas - ne pomerajte papučicu gasa</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Prebacivanje na benzin</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>Motor se ugasio: mapa gasa je vraćena u prethodno stanje.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Nije moguće završiti - podesite mapu ručno</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Čekanje na stabilizaciju</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Čekanje na zagrevanje motora</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 nije potpuna konfiguraciona datoteka: %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2: radna kopija %3, upravljačka jedinica %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n blok upravljačke jedinice sada može biti neispravan: %1.</numerusform>
            <numerusform>%n bloka upravljačke jedinice sada mogu biti neispravna: %1.</numerusform>
            <numerusform>%n blokova upravljačke jedinice sada može biti neispravno: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n blok ponovo očitan iz upravljačke jedinice razlikuje se od upisanog ili nije mogao da se očita: %1.</numerusform>
            <numerusform>%n bloka ponovo očitana iz upravljačke jedinice razlikuju se od upisanih ili nisu mogla da se očitaju: %1.</numerusform>
            <numerusform>%n blokova ponovo očitanih iz upravljačke jedinice razlikuje se od upisanih ili nije moglo da se očita: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>Povezana je druga upravljačka jedinica: izmene koje nije primila su odbačene.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nije moguće pročitati %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nije moguće sačuvati %1: %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Upis završen</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Upis nije uspeo: proverite veze.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Datoteka sačuvana</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Zadržati konfiguraciju radne kopije i upisati je u upravljačku jedinicu ili preuzeti konfiguraciju upravljačke jedinice?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Zadržane izmene radne kopije</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Učitano %1</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Parametar je van opsega.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Pročitano iz upravljačke jedinice</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>Upravljačka jedinica sadrži delimično upisanu konfiguraciju. Upotrebite „Upiši“ da završite upis.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>Konfiguracija upravljačke jedinice nije mogla biti pročitana u celosti. Radna kopija zadržava svoje izmene: upotrebite „Upiši“ da ih upišete u upravljačku jedinicu.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>Konfiguracija upravljačke jedinice nije mogla da se očita za rezervnu kopiju.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>Konfiguracija upravljačke jedinice nije mogla da se sačuva kao rezervna kopija.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Greška porta %1: %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>Radna kopija sadrži izmene koje upravljačka jedinica nije primila:</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Preuzeta konfiguracija upravljačke jedinice: izmene radne kopije su odbačene</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>Bez naziva.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Očitavanje završeno</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Očitavanje u toku</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Upotrebite „Upiši“ da ponovo upišete celu konfiguraciju.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Provera nije uspela.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Provera upisane konfiguracije</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
            <numerusform>i još %n</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blok %1, banka %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to je fascikla</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>datoteka je nepotpuno upisana</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Simulirana upravljačka jedinica</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Kontrolna lampica motora</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 o/min</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banka 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banka 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Korekcije:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Vreme ubr.</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Automatsko podešavanje mape</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obrtaji</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Ciljni obrtaji</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Podešavanje - visoki obrtaji</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Podešavanje - ler</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Voda °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Brzina:</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>u redu:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n razlika.</numerusform>
            <numerusform>%n razlike.</numerusform>
            <numerusform>%n razlika.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Izaberite konfiguracionu datoteku</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Izaberite dve konfiguracije i pritisnite „Uporedi“.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Poređenje konfiguracija</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Uporedi:</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Konfiguraciona datoteka (*.cfg);;Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>Konfiguraciona datoteka...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Razlike</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Upravljačka jedinica</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Kašnjenja emulacije</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Kašnjenja emulacije: osa obrtaja</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Kašnjenja emulacije: osa opterećenja</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Fabrička podešavanja</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>Prva konfiguracija</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>Za gorivo, usisavanje i strategiju druge strane</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Pragovi senzora nivoa gasa</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Mapa gasa (Kompenzovana), banka 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Mapa gasa (Kompenzovana), banka 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Mapa gasa (Kompenzovana): osa MAP</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Mapa gasa (Kompenzovana): osa obrtaja</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Mapa gasa (Slave), banka 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Mapa gasa (Slave), banka 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Mapa gasa (Slave): osa obrtaja</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Mapa gasa (Slave): osa vremena benzina</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Korekcija pritiska gasa</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Korekcija pritiska gasa: pritisci</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Senzor pritiska gasa: pritisci</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Senzor pritiska gasa: naponi</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Korekcija temperature gasa</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Korekcija temperature gasa: temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Senzor temperature gasa: temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Senzor temperature gasa: naponi</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Vremena gasa (Slave), banka 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Vremena gasa (Slave), banka 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikacija</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Dodela injektora</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Vreme otvaranja injektora</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Vreme otvaranja injektora: osa pritiska</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Vreme otvaranja injektora: osa napona</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Referenca lambda sonde</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>MAP senzor: pritisci</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>MAP senzor: naponi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>Jedna razlika.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Mapa benzina, banka 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Mapa benzina, banka 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Mapa benzina: osa MAP</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Mapa benzina: osa obrtaja</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Očitana u celosti iz povezane upravljačke jedinice</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Očitavanje konfiguracije upravljačke jedinice</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Očitavanje konfiguracije upravljačke jedinice...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Očitavanje upravljačke jedinice: blok %v od %m</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Korekcija temperature reduktora</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Korekcija temperature reduktora: temperature</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Druga konfiguracija</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Obogaćivanje pri startu</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Obogaćivanje pri startu: temperature</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Preuzmi sve vrednosti grupe iz „%1“ u radnu kopiju</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Preuzmi izabrane vrednosti iz „%1“ u radnu kopiju</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Ipak preuzeti vrednost?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Preuzmi celu grupu</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Preuzmi ovu vrednost</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Preuzimanje kopira vrednost iz „%1“ u radnu kopiju i upisuje u upravljačku jedinicu blokove koji je sadrže („Poništi“ to vraća).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>Konfiguracija upravljačke jedinice trenutno ne može da se očita: previše zahteva čeka. Ponovo uporedite kada se završi prenos koji je u toku.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>Konfiguracija upravljačke jedinice ne može da se očita: nijedna upravljačka jedinica nije povezana.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>Konfiguracija upravljačke jedinice nije mogla da se očita (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>Konfiguracija prikazana na stranicama</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>Dve konfiguracije su iste.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>Dve strane su konfiguracije za različite strategije.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>Vrednost se upisuje u upravljačku jedinicu zajedno sa ostatkom sadržaja (%1), u kome je još %n druga vrednost po kojoj se upravljačka jedinica razlikuje od radne kopije (%2). Vrednosti upravljačke jedinice se tada zamenjuju vrednostima iz radne kopije.</numerusform>
            <numerusform>Vrednost se upisuje u upravljačku jedinicu zajedno sa ostatkom sadržaja (%1), u kome su još %n druge vrednosti po kojima se upravljačka jedinica razlikuje od radne kopije (%2). Vrednosti upravljačke jedinice se tada zamenjuju vrednostima iz radne kopije.</numerusform>
            <numerusform>Vrednost se upisuje u upravljačku jedinicu zajedno sa ostatkom sadržaja (%1), u kome je još %n drugih vrednosti po kojima se upravljačka jedinica razlikuje od radne kopije (%2). Vrednosti upravljačke jedinice se tada zamenjuju vrednostima iz radne kopije.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>Vrednosti se preuzimaju samo u radnu kopiju: izaberite je kao jednu od dve strane da biste preuzeli vrednosti.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Senzor temperature vode: temperature</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Senzor temperature vode: naponi</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Sa:</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Radna kopija</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nije moguće sačuvati %1: %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Brisanje svih brojača.
Da li želite da nastavite?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Brisanje kodova grešaka.
Da li želite da nastavite?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Brojači</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Dijagnostički kodovi grešaka</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Greške</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Zamrznuti podaci</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Očitaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Tekstualna datoteka (*.txt);;Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Upiši</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDialog</name>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDisplay</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> već postoji.
Da li želite da je zamenite?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>broj redova: %1</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>Sačuvano (%1)</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Sačuvano u %2 (%1)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 red</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Zatvaranje ovog prozora zaustaviće snimanje prikupljenih podataka.
Da li želite da nastavite?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Da li želite da zaustavite snimanje prikupljenih podataka?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Učitaj snimljene podatke</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Minimums</source>
        <translation>Minimumi</translation>
    </message>
    <message>
        <source>Right-click: Standard or Minimums acquisition</source>
        <translation>Desni klik: standardno prikupljanje ili prikupljanje minimuma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Sačuvaj snimljene podatke</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Sačuvaj snimljene podatke na disk</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Tekstualna datoteka (*.txt);;Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Kriva</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 je firmver za %2, ali povezana upravljačka jedinica je %3.
Firmver za drugi hardver može ostaviti upravljačku jedinicu bez ispravnog programa.
Ipak programirati?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Izaberite datoteku</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Trenutna verzija:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalji</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Programiranje firmvera</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Programirati novi firmver?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Programiranje je u toku: ako ga sada prekinete, upravljačka jedinica neće raditi.
Da li ste sigurni da želite da zatvorite programiranje firmvera?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>Nova verzija:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Napredak</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Vratiti upravljačku jedinicu na podrazumevanu Slave LPG konfiguraciju?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>Upravljačka jedinica posle programiranja i dalje sadrži celu konfiguraciju.
Zadržati konfiguraciju iz upravljačke jedinice?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>Konfiguracija nije mogla da se očita iz upravljačke jedinice, pa ne postoji njena rezervna kopija.
Programiranje sada može trajno izbrisati konfiguraciju i brojače upravljačke jedinice: morala bi ponovo da se podesi.
Programirati bez rezervne kopije?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Ponovo upisati najnoviju rezervnu kopiju ove upravljačke jedinice?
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
        <translation>Opis</translation>
    </message>
    <message>
        <source>Supported error codes</source>
        <translation>Podržani kodovi grešaka</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(nije upisano u upravljačku jedinicu)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Dvaput kliknite na izmenu da biste poništili ili ponovili do nje.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Izmene u ovoj sesiji</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>Nova istorija: %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Početak sesije</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Poništeno</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Kašnjenja</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obrtaji motora [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Puno otvaranje</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Provera mape gasa</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Vremena ubrizgavanja benzina [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Pritisak [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sinhronizuj</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Vremena</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Voda [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Očitaj </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Upiši </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>Učitaj .ini</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>Učitaj .sym</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Praćenje memorije</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Napomena: heksadecimalne vrednosti unosite sa prefiksom 0x</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Nema šta da se upiše: unesite adresu i vrednost u red 1.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>Sačuvaj .ini</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Upravljačka jedinica nije povezana: ništa nije upisano.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>Memorija ne može da se očita dok drugi alat zauzima vezu.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Vred.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Upiši</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ nije broj.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Postavi</translation>
    </message>
    <message>
        <source>A</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>Dodaj p&amp;rocenat</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Bank 1+2</source>
        <translation>Banka 1+2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Izmena</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>S</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Vrednost:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation>Skener</translation>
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
        <translation>Konektor, strana kablova</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>Ploča upravljačke jedinice:</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Raspored pinova upravljačke jedinice</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Kašnjenje emulacije</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obrtaji motora [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Greška u novim vrednostima. Proverite ih.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gasa</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Vremena ubrizgavanja benzina [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzina</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Preraspodela mape</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Preraspodela:</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Nove vrednosti –</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>Nove tačke ose moraju da rastu od prve do poslednje.
Ništa nije promenjeno.</translation>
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
            <numerusform>Promenjena je %n ćelija. Vozite ponovo na gas i dodajte tu vožnju da ih proverite.</numerusform>
            <numerusform>Promenjene su %n ćelije. Vozite ponovo na gas i dodajte tu vožnju da ih proverite.</numerusform>
            <numerusform>Promenjeno je %n ćelija. Vozite ponovo na gas i dodajte tu vožnju da ih proverite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n ćelija za korekciju.</numerusform>
            <numerusform>%n ćelije za korekciju.</numerusform>
            <numerusform>%n ćelija za korekciju.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>Datoteke snimanja (*.txt);;Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Dodaj vožnju na gas</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Dodaj vožnju na benzin</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Dodaj vožnju na gas...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Dodaj vožnju na benzin...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banka</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banka 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banka 2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nije moguće sačuvati %1: %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Svaka ćelija: njeni pogoci i predložena promena. Crveno: mapa je tu siromašna i ćelija dobija više gasa; plavo: bogata, dobija manje; sivo: manje pogodaka od minimuma, bez promene.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Pogoci: %1
Faktor: %2
Staro: %3
Novo: %4
Pouzdanost: %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Redovi: %1 na benzin, %2 na gas, %3 korišćeno.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Učitajte vožnju na benzin i vožnju na gas (strategiji Compensated treba samo vožnja na gas).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Najmanje pogodaka</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Nema šta da se koriguje: %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>Na benzin: %1
Na gas: %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Snimaj tokom vožnje</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Snimljeno tokom vožnje: %n vožnja</numerusform>
            <numerusform>Snimljeno tokom vožnje: %n vožnje</numerusform>
            <numerusform>Snimljeno tokom vožnje: %n vožnji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Snimanje tokom vožnje: %n red.</numerusform>
            <numerusform>Snimanje tokom vožnje: %n reda.</numerusform>
            <numerusform>Snimanje tokom vožnje: %n redova.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Podešavanje u vožnji</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Sačuvaj izveštaj</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Sačuvaj izveštaj...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>Izgladi u susedne</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>Zapis ne može da se pročita: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSpecialSettings</name>
    <message>
        <source>Max MAP [mbar]</source>
        <translation>Maks. MAP [mbar]</translation>
    </message>
    <message>
        <source>Max MAP [mbar] ..............................</source>
        <translation>Maks. MAP [mbar] ............................</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Maks. vreme benzina [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Maks. vreme benzina [ms] ....................</translation>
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
        <translation>Min. vreme benzina [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. vreme benzina [ms] .....................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormTestMode</name>
    <message>
        <source> Inputs </source>
        <translation> Ulazi </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Izlazi </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Analogni ulaz [V] ....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Da li zaista želite da izađete?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>Test režim upravljačke jedinice</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Napon emulirane lambde 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Napon emulirane lambde 2</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Relej emulacije</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Gasni injektori</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Elektroventil gasa</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Period [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Benzinski injektori</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Benzinski injektori isključeni</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>Signal obrtaja aktivan</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Prekidač pritisnut</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>Test režim ne može da se pokrene dok drugi alat zauzima vezu.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Test režim isključen</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Test režim uključen</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Test prekidača:</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>Ova funkcija je namenjena samo za laboratorijska ispitivanja. Koristite je na sopstvenu odgovornost.</translation>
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
        <translation>Otkrivena je nova upravljačka jedinica: ovaj Vodič će je podesiti.

Zagrejte motor do 50°C i ostavite ga u leru.
Kada budete spremni, pritisnite dugme Dalje.

Dugmetom Prekini možete u svakom trenutku zaustaviti Vodič.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Da li ste sigurni da želite da prekinete Vodič?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Da li ste sigurni da želite da preskočite ovaj korak?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Automatsko prepoznavanje u toku ...</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banka 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banka 2</translation>
    </message>
    <message>
        <source>Clearing configuration ...</source>
        <translation>Brisanje konfiguracije ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Radilica/bregasta osovina</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Pojedinačna bobina</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Uputstva</translation>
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
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obrtaji</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Podignite obrtaje iznad 2500RPM i pustite papučicu ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Čarobnjak za podešavanje</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Dvovarnična bobina</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Voda °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Dobro došli u Vodič za konfiguraciju.

Zagrejte motor do 50°C i ostavite ga u leru.
Kada budete spremni, pritisnite dugme Dalje.

UPOZORENJE: trenutna konfiguracija biće izgubljena.
Dugme Prekini zaustavlja Vodič i vraća prethodnu konfiguraciju.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Vodič</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>Vodič je završen.</translation>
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
        <translation>trepće</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ugašeno</translation>
    </message>
    <message>
        <source>on</source>
        <translation>upaljeno</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Povratak pri punom opterećenju: MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Povratak pri punom opterećenju: vreme [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Vreme [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Podesiti konfiguraciju za CNG?
Mape će biti obrisane.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Podesiti konfiguraciju za LPG?
Mape će biti obrisane.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Podesiti konfiguraciju za atmosferski motor?
Mape će biti obrisane.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Podesiti konfiguraciju za turbo motor?
Mape će biti obrisane.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Podešavanje upravljačke jedinice</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TParameterPages</name>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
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
        <translation>Nedavne datoteke</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Vreme rada na gasu</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Vreme rada na benzinu</translation>
    </message>
</context>
</TS>
