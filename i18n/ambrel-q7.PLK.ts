<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1: liczba bajtów %2 zamiast %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 to folder, a nie plik konfiguracji.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 nie jest zwykłym plikiem (to urządzenie, potok lub gniazdo), a nie plik konfiguracji.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Wysyłanie w toku</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blok %1, bank %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>deklaruje liczbę rekordów %1 zamiast %2</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>nie zaczyna się od tekstu wersji „2.20”</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>kończy się przed liczbą rekordów</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>kończy się w połowie rekordu (%1)</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>kończy się w trakcie znacznika strategii</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>kończy się w trakcie tekstu wersji</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>po ostatnim rekordzie zawiera jeszcze %1 bajtów</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>po ostatnim rekordzie zawiera jeszcze 1 bajt</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>znacznik strategii nie jest ani „SLAV”, ani „COMP”</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>rekord (%1) wskazuje inny blok lub bank</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Silnik wyłączony</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Silnik pracuje</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Jednoczesny</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Zapłon włączony</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Półsekw.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Silnik zgasł</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>co 2 obroty</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>co obrót</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1: komórki: %2</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1: wartości: %2</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Brak zmian</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Przywracanie sterownika</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>Czujnik MAP (bezwzględny) - Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>Czujnik MAP (bezwzględny) - Zwarcie do plusa lub przerwany przewód</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Czujnik ciśnienia bezwzględnego gazu - Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Czujnik ciśnienia bezwzględnego gazu - Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Cykle jazdy</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Silnik wyłączony</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Silnik pracuje</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Obroty silnika [RPM]:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Kod błędu:</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Wymuszona benzyna</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Paliwo:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Czujnik temperatury gazu - Sporadyczny błąd obwodu</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Korekta gazu % - bank 1:</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Korekta gazu % - bank 2:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Czas wtrysku gazu [ms] - bank 1:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Czas wtrysku gazu [ms] - bank 2:</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Wtryskiwacz gazowy A – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Wtryskiwacz gazowy B – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Wtryskiwacz gazowy C – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Wtryskiwacz gazowy D – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Wtryskiwacz gazowy E – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Wtryskiwacz gazowy F – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Wtryskiwacz gazowy G – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Wtryskiwacz gazowy H – przerwany przewód</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Poziom gazu %:</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Czujnik poziomu gazu - Zwarcie do plusa lub przerwany przewód</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Ciśnienie gazu [mbar]:</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Czujnik ciśnienia gazu – Sporadyczny błąd obwodu</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Czujnik ciśnienia gazu – Przerwany przewód</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Czujnik ciśnienia gazu – Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Czujnik ciśnienia gazu – Zbyt wysokie ciśnienie</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Czujnik ciśnienia gazu – Zbyt niskie ciśnienie</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Elektrozawór gazu załączony</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Temperatura gazu [°C]:</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Czujnik temperatury gazu - Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Czujnik temperatury gazu - Zbyt niska temperatura</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Czujnik temperatury gazu - Zbyt wysoka temperatura</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Czujnik temperatury gazu - Zwarcie do masy</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Nakładanie wtrysków</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Zapłon włączony</translation>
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
        <translation>Przewód między wtryskiwaczem 1 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 2 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 3 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 4 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 5 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 6 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 7 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Przewód między wtryskiwaczem 8 a sterownikiem gazowym – Zwarcie do masy lub przerwany przewód</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar]:</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Brak błędów.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>Brak zapisanych danych zamrożonej ramki.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 1 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 2 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 3 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 4 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 5 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 6 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 7 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>Brak sygnału sterującego wtryskiwacza 8 ze sterownika benzynowego</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>Brak kodów błędów.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Niegotowy</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Sonda lambda 1 – Zwarcie do masy</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Sonda lambda 1 – Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Sonda lambda 2 – Zwarcie do masy</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Sonda lambda 2 – Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzyna</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Powrót na benzynę przy pełnym obciążeniu</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Powrót na benzynę z powodu niskiej temperatury gazu</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Powrót na benzynę na biegu jałowym</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Czas wtrysku benzyny [ms] - bank 1:</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Czas wtrysku benzyny [ms] - bank 2:</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Oczekiwanie na drugi próg obrotów</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Obwód zasilania czujników - zakres/działanie</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Zasilanie czujników - błąd sporadyczny</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Silnik zgasł</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Zapamiętany</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Przełącznik - Zwarcie do masy</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>Czas systemowy [s]:</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Czas pracy na gazie</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Czas pracy na benzynie</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Nieznany błąd COM</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Oczekiwanie na próg obrotów</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Oczekiwanie na opóźnienie przełączenia</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Oczekiwanie na uruchomienie silnika</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Oczekiwanie na temperaturę</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Czujnik temperatury wody - Sporadyczny błąd obwodu</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Czujnik temperatury wody - Zwarcie do masy</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Czujnik temperatury wody - Zwarcie do plusa</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Czujnik temperatury wody - Zbyt niska temperatura</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Czujnik temperatury wody - Zbyt wysoka temperatura</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Temperatura wody [°C]:</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>kod niestandardowy</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> i jeszcze %1 razy</translation>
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
        <translation>Prąd1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Prąd2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Prąd3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Prąd4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Prąd5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Prąd6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Prąd7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Prąd8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Opóźnienie [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulacja1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulacja2 [V]</translation>
    </message>
    <message>
        <source>Gas A [ms]</source>
        <translation>Gaz A [ms]</translation>
    </message>
    <message>
        <source>Gas B [ms]</source>
        <translation>Gaz B [ms]</translation>
    </message>
    <message>
        <source>Gas C [ms]</source>
        <translation>Gaz C [ms]</translation>
    </message>
    <message>
        <source>Gas D [ms]</source>
        <translation>Gaz D [ms]</translation>
    </message>
    <message>
        <source>Gas E [ms]</source>
        <translation>Gaz E [ms]</translation>
    </message>
    <message>
        <source>Gas F [ms]</source>
        <translation>Gaz F [ms]</translation>
    </message>
    <message>
        <source>Gas G [ms]</source>
        <translation>Gaz G [ms]</translation>
    </message>
    <message>
        <source>Gas H [ms]</source>
        <translation>Gaz H [ms]</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gaz [°C]</translation>
    </message>
    <message>
        <source>Gas injection times</source>
        <translation>Czasy wtrysku gazu</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Poziom gazu [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Ciśnienie gazu</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Korekta gazu 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Korekta gazu 2%</translation>
    </message>
    <message>
        <source>Gas °C</source>
        <translation>Gaz °C</translation>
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
        <translation>Benzyna 1 [ms]</translation>
    </message>
    <message>
        <source>Petrol 2 [ms]</source>
        <translation>Benzyna 2 [ms]</translation>
    </message>
    <message>
        <source>Petrol 3 [ms]</source>
        <translation>Benzyna 3 [ms]</translation>
    </message>
    <message>
        <source>Petrol 4 [ms]</source>
        <translation>Benzyna 4 [ms]</translation>
    </message>
    <message>
        <source>Petrol 5 [ms]</source>
        <translation>Benzyna 5 [ms]</translation>
    </message>
    <message>
        <source>Petrol 6 [ms]</source>
        <translation>Benzyna 6 [ms]</translation>
    </message>
    <message>
        <source>Petrol 7 [ms]</source>
        <translation>Benzyna 7 [ms]</translation>
    </message>
    <message>
        <source>Petrol 8 [ms]</source>
        <translation>Benzyna 8 [ms]</translation>
    </message>
    <message>
        <source>Petrol injection times</source>
        <translation>Czasy wtrysku benzyny</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Ciśn. [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Odniesienie[V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obroty [RPM]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Zbiornik</translation>
    </message>
    <message>
        <source>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</source>
        <translation>Czas cofa się w wierszu %1 (z %2 s do %3 s)%4; części są pokazane jedna po drugiej.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Woda [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Woda °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>jest większy niż jakikolwiek plik zapisu (%1 MB)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>wiersz %1: „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>żadna kolumna pierwszego wiersza nie ma tytułu przebiegu</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>plik nie ma żadnego wiersza danych</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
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
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 to firmware dla %2, a podłączony sterownik to %3: nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 jest za duży jak na plik firmware (ponad %2 MB).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>Plik absolutny (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Aplikacja uruchomiona</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Bootloader uruchomiony</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Sprawdzanie bieżącej wersji</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Zamykanie bootloadera</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Konfiguracja zapisana w %1</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Wysyłanie konfiguracji</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Kasowanie pamięci</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Błąd kasowania pamięci flash (sektor %1): spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Błąd programowania pamięci: spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>Plik firmware (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmware dla HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Programowanie linii</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Programowanie nowego firmware</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Programowanie bez kopii zapasowej konfiguracji.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Monitor otwarty</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>W %1 nie znaleziono kopii zapasowej tego sterownika.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Nie wybrano pliku firmware.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Odczyt konfiguracji zapisanej w sterowniku</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Resetowanie sterownika</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Wykrywanie sterownika</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Uruchamianie bootloadera</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>Sterownik zachowuje konfigurację, którą jeszcze zawierał.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>Bootloader sterownika nie zgłosił się.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>Monitor bootloadera nie otworzył się po %1 resetach.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>Nie udało się odczytać konfiguracji przed programowaniem i żadna nie została zapisana: sterownik zachowuje to, co zawiera.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>Nie udało się odczytać konfiguracji przed programowaniem: sterownik ma teraz konfigurację domyślną.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>Nie udało się odczytać konfiguracji, więc nie ma jej kopii zapasowej: nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>Nie udało się odczytać konfiguracji.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>Nie udało się zapisać konfiguracji w %1: nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>Konfiguracja odczytana przed programowaniem jest zapisana w %1.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>Konfiguracja została ponownie zapisana z %1.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>Nie udało się odczytać liczników przed programowaniem, więc nie można było ich ponownie zapisać.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>Nie udało się zapisać liczników w %1: nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>Liczniki zostały ponownie zapisane z %1.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>Programowanie nie zostało potwierdzone.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>Nowy firmware nie odpowiada.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>Nowy firmware działa, ale nie udało się ponownie zapisać %1.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>Nowy firmware działa, ale nie wszystko, co sterownik zawierał przed programowaniem, zostało przywrócone.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>Najnowsza kopia zapasowa tego sterownika to %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Błąd portu %1: %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>Port jest zamknięty: brak połączenia z bootloaderem.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Wyłącz i ponownie włącz sterownik</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Aktualizacja zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Odczyt bieżącej konfiguracji</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>nie jest prawidłowym plikiem.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>brak - pusty sterownik</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>konfiguracji</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>liczników</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>strategii</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> już istnieje.
Czy go zastąpić?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> już nie istnieje.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>&amp;Dziennik COM</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Automatyczne wyszukiwanie portu</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Sprawdź mapę</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Wyczyść kolejkę TX</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Czyszczenie sterownika</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Zamknij bootloader (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Porównaj konfiguracje...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Plik konfiguracji (*.cfg);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>Bieżąca konfiguracja nie została zapisana.
Czy ją zapisać?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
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
        <translation>Wyłącz elektrozawór gazu</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Wyłącz odświeżanie stanu</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Pokaż wskaźniki</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Wysyłanie w toku</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Jazda</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Rozkład pinów sterownika</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulacja</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Włącz brzęczyk</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Włącz odświeżanie stanu</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Kody błędów (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Zakończyć teraz?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Programowanie firmware</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Korekta paliwa</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gazu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Wtryskiwacze</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Zachowaj kopię roboczą</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Podgląd pamięci</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Otwórz plik konfiguracji</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Otwieranie pliku</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzyny</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Kontrola zakresu</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>&amp;Resetuj sterownik</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Odczytaj kolejność wtrysku</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Przeskaluj mapę</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Resetuj mapę gazu</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Przywróć konfigurację domyślną</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Resetowanie sterownika: czy na pewno?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Przywróć kopię zapasową...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Strojenie w trasie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Zapisz konfigurację jako</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Elektrozawór wyłączony</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Elektrozawór włączony</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Ustawienia specjalne</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>Obsługiwane kody DTC</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Przełącz na Kompensowaną</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Przełącz na Slave</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Przejmij ze sterownika</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Tryb testowy</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Dostrój mapę gazu</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>Kabel interfejsu USB</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>Adapter szeregowy USB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Weryfikuj zapisaną konfigurację</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Kreator</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Zapisz datę</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>Elektrozawór gazu zostanie wyłączony.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Konfiguracja zostanie przywrócona do domyślnych wartości LPG strategii Kompensowanej.
Bieżące mapy zostaną utracone: czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Konfiguracja zostanie przywrócona do domyślnych wartości LPG strategii Slave.
Bieżące mapy zostaną utracone: czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>Nastąpi przełączenie na strategię Kompensowaną.
Zostaną wczytane domyślne ustawienia strategii Kompensowanej.
Czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>Nastąpi przełączenie na strategię Slave.
Zostaną wczytane domyślne ustawienia strategii Slave.
Czy na pewno?</translation>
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
        <translation>Jednorazowo można zapisać najwyżej 255 bajtów.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Wiersz %1: „%2” nie jest wartością bajtu (od 0 do 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Wiersz %1: adres musi wynosić %2, czyli bajt po poprzednim wierszu.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>Wiersz 1 wymaga adresu (najwyżej 0xFFFFFF).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>Bajty wykroczyłyby poza adres 0xFFFFFF.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>Nie udało się dodać żądania do kolejki.</translation>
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
        <translation>Rejestruj</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Rejestruj czasy wtrysku benzyny</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Włącz adaptację mapy gazu</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Włącz adaptację mapy benzyny</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptacyjna</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Adaptacja</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Parametry adaptacji</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Zakres adaptacji</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Wybierz typ reduktora</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Wybierz temperaturę wody lub gazu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korekty</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cylindry</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylindry ......................................</translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation>Podaj liczbę cylindrów</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Adaptacja mapy gazu</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Ustawienia mapy gazu</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Czas nasycenia sondy lambda</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Progi sondy lambda</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Ubogo</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Napięcie mieszanki ubogiej [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Maks. czas benzyny [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Maks. czas benzyny [ms] .....................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Maksymalne obroty [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Maksymalne obroty [RPM] ....................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Min. czas benzyny [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. czas benzyny [ms] ......................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Minimalne obroty [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Minimalne obroty [RPM] .....................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Adaptacja mapy benzyny</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Ustawienia mapy benzyny</translation>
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
        <translation>Napięcie mieszanki bogatej [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Ustaw próg napięcia sondy lambda, od którego mieszanka jest uboga</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Ustaw próg napięcia sondy lambda, od którego mieszanka jest bogata</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Ustaw maksymalne obroty zakresu adaptacji</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Ustaw górny wiersz zakresu adaptacji</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Ustaw minimalne obroty zakresu adaptacji</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Ustaw dolny wiersz zakresu adaptacji</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Ustawienia specjalne</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Uruchom automatyczną rejestrację czasów wtrysku benzyny</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Temperatura przełączenia na gaz</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>Mapa jest zmieniana o tyle procent</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Poziomy napięcia [V] ..............</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>Gdy sonda lambda wskazuje mieszankę bogatą lub ubogą dłużej niż ten czas, mapa jest zmieniana</translation>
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
        <translation>1/4 zbiornika</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 zbiornika</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Napięcie akumulatora</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Ciśnienie różnicowe</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Pełny zbiornik</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Prąd wtryskiwacza gazu A</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Prąd wtryskiwacza gazu B</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Prąd wtryskiwacza gazu C</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Prąd wtryskiwacza gazu D</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Prąd wtryskiwacza gazu E</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Prąd wtryskiwacza gazu F</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Prąd wtryskiwacza gazu G</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Prąd wtryskiwacza gazu H</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Poziom gazu</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Pół zbiornika</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>Czujnik MAP</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>Sonda lambda bank 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>Sonda lambda bank 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzyna</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Ciśnienie na listwie</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Temperatura listwy</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Zarezerwowany</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Zasilanie czujników</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Zasilanie przełącznika</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Temperatura wody</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Dostosuj te ustawienia</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylindry ......................................</translation>
    </message>
    <message>
        <source>Cylinders: </source>
        <translation>Cylindry: </translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filtr dodatkowych wtrysków ................</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtr wtrysku jednoczesnego ...............</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Kolejność wtrysku: </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Strategia wtrysku: jednoczesna</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Strategia wtrysku: półsekwencyjna</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Strategia wtrysku: sekwencyjna</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Czasy wtrysku: </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Sonda lambda ..........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Pozostaw silnik na biegu jałowym</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>Czujnik MAP prawdopodobnie nie działa prawidłowo.
Sprawdź go.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>DYSZE ZA DUŻE!</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>DYSZE ZA MAŁE!</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>Nie wykryto sondy lambda!</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Nominalne ciśnienie gazu ......................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Dysze OK</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Liczba banków ........................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsy na obrót .........................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Raport:</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Kilka razy dodaj gazu</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Kreator konfiguracji</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Źródło sygnału obrotów ........................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Źródło sygnału obrotów: </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Uruchom silnik</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Kończenie pracy kreatora</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>Impulsy na obrót: </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emulacja1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emulacja2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Emulowana lambda 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Emulowana lambda 2</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Korekta paliwa 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Korekta paliwa 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Korekta gazu 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Korekta gazu 2%</translation>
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
        <translation>Odniesienie</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Odniesienie[V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> podłączony do </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> odrzucone</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 jest używany przez inny program: zamknij ten program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Automatyczne wyszukiwanie na </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>KOMPENSOWANA</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Błąd sumy kontrolnej w ramce przychodzącej, polecenie 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Błąd sumy kontrolnej w ramce wychodzącej, polecenie 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Przerwana komunikacja!</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>Sterownik niepodłączony do </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>Sterownik zresetowany</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>BŁĄD: modem na </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Przekroczony czas oczekiwania na ramkę, polecenie 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Niekompletna ramka przychodząca, polecenie 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>Otrzymano NACK na polecenie 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>Nie znaleziono portu COM</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>Brak uprawnień do otwarcia %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>Jeszcze brak uprawnień do otwarcia %1: użytkownik został dodany do grupy „%2”, co obowiązuje od następnego logowania. Wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Brak uprawnień do otwarcia %1: dodaj swojego użytkownika do grupy „%2” (sudo usermod -aG %2 $USER), a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>Błąd przerwania linii (break) portu COM komputera</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>Błąd opróżniania buforów portu COM komputera: </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>Błąd ramki portu COM komputera</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>Pełna kolejka TX portu COM komputera</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>Błąd przepełnienia portu COM komputera</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>Błąd parzystości portu COM komputera</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>Błąd zapisu do portu COM komputera, polecenie 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Resetowanie nie powiodło się: sprawdź połączenia.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>Kolejka nadawcza pełna, polecenie 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Próba połączenia przez </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Nieoczekiwana odpowiedź na polecenie 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>jest już zajęty</translation>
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
        <translation>Korekta paliwa</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas [ms]</source>
        <translation>Gaz [ms]</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gaz [°C]</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Kolejność wtrysku</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzyna</translation>
    </message>
    <message>
        <source>Petrol [ms]</source>
        <translation>Benzyna [ms]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Ciśnienie [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Reduktor [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Rezerwa</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Okres próbkowania [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Przełącz paliwo</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Szybkość korekty – ubogo [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Szybkość korekty – bogato [%]</translation>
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
        <translation>Wyprzedzenie</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Wyprzedzenie 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obroty silnika [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gazu</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Czasy wtrysku benzyny [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzyny</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Tabela korekty ciśnienia gazu zostanie przywrócona do wartości domyślnych CNG STD.
Czy na pewno?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Tabela korekty ciśnienia gazu zostanie przywrócona do wartości domyślnych LPG HP.
Czy na pewno?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Tabela korekty ciśnienia gazu zostanie przywrócona do wartości domyślnych LPG MP.
Czy na pewno?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Tabela korekty ciśnienia gazu zostanie przywrócona do wartości domyślnych LPG STD.
Czy na pewno?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>Schowek zawiera „%1” (wiersz %2, komórka %3), co nie jest liczbą.
Nic nie zostało wklejone.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>Kolejność wtrysku nie zawiera wtryskiwacza na pozycji %1.
Odczytaj kolejność wtrysku przy pracującym silniku.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>Korekty temperatury gazu zostaną przywrócone do wartości domyślnych.
Czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>Mapy zostaną przywrócone do wartości domyślnych dla CNG.
Czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>Mapy zostaną przywrócone do wartości domyślnych dla LPG.
Czy na pewno?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>Korekty temperatury wody zostaną przywrócone do wartości domyślnych.
Czy na pewno?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>nie został zmieniony.</translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation>Korekta %</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Ciśnienie gazu [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gazu [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Próbki ciśnienia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Resetuj korekcję ciśnienia gazu</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Resetuj korekcję temperatury gazu</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Resetuj korekcję temperatury wody</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Próbki .............</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Temperatura wody [°C]</translation>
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
        <translation>Próg MAP przyspieszenia [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Kontrola przyspieszenia</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Kontrola przyspieszenia włączona</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Korekta przyspieszenia [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Czas trwania przyspieszenia [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Gradient przyspieszenia [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Czas powrotu po przyspieszeniu [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Czułość przyspieszenia</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Przyspieszenie:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Wyprzedzenie</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>Przy 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>Na biegu jałowym</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Opóźnienia [ms] ....................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Czas trwania [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Filtr dodatkowych wtrysków</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filtr dodatkowych wtrysków ................</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Czas opadania [s] ........................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Filtr wtrysku jednoczesnego</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtr wtrysku jednoczesnego ...............</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradient [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Mocno</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Sterowanie wtryskiem</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Kolejność wtrysku</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Powrót [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obroty [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Opóźnienie Slave przy 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Opóźnienie Slave na biegu jałowym [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Opóźnienia Slave</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Wygładzanie .......................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>Odcięcie wtrysku (TPS)</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>Odcięcie wtrysku (TPS) włączone</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>Odcięcie wtrysku (TPS): czas opadania [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>Odcięcie wtrysku (TPS): obroty [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>Odcięcie wtrysku (TPS): próg [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>Odcięcie wtrysku (TPS): tolerancja [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Tolerancja [V]</translation>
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
        <translation>Emulacja</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Opóźnienie emulacji</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obroty silnika [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Czasy wtrysku [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Emulacja sondy lambda włączona</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Napięcie odniesienia lambdy [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Wartości odniesienia lambdy</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Poziom mieszanki ubogiej [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Poziom mieszanki ubogiej [V] ....</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Poziom mieszanki bogatej [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Poziom mieszanki bogatej [V] ....</translation>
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
        <translation>Opóźnienie [s] ...........................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Korekta gazu</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Korekta gazu włączona</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bieg jałowy</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Całkujący – ubogo</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Całkujący – bogato</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Całkujący......</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Integrator lambdy</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Okres próbkowania lambdy [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Okres próbkowania lambdy przy 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Okres próbkowania lambdy na biegu jałowym [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Ubogo</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Pętla otwarta</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>Pętla otwarta: MAP [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Pętla otwarta: opóźnienie [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Pętla otwarta włączona</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Pętla otwarta: obroty [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Proporcjonalny....</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proporcjonalny – ubogo</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proporcjonalny – bogato</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Obroty [RPM] ......................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Bogato</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Próbkowanie [ms].......</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Próbkowanie przy 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Próbkowanie przy 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszanie</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>Przy pełnym obciążeniu ......................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>Na biegu jałowym ......................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Powrót przy pełnym obciążeniu</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Powrót przy pełnym obciążeniu: obroty [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Powrót przy pełnym obciążeniu: czas [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Powrót na biegu jałowym</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Powrót na biegu jałowym: czas trwania [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Powrót na biegu jałowym: obroty [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Powrót przy niskim poziomie gazu</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Powrót przy niskim ciśnieniu</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Powrót przy niskiej temperaturze</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Powrót na benzynę</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Odcięcie wtrysku</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Zwalnianie</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Domyślny powrót na benzynę</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Opóźnienie [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Opóźnienie [s] ....</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Czas trwania [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Opóźnienie napełniania [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>Przy niskim poziomie gazu</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>Przy niskim ciśnieniu</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>Przy niskiej temperaturze ...............</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Zasilanie gazem</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Czas wtrysku [ms] w funkcji temperatury wody [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Niski poziom gazu: opóźnienie [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Niska temperatura: opóźnienie [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Niska temperatura: czas trwania [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Jednopaliwowy</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Czas nakładania [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Obroty [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Start na gazie</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Start na gazie: czas wtrysku wstępnego</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Warunek przełączenia</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Warunek przełączenia ..................</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Opóźnienie przełączenia [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Obroty przełączenia [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Temperatura przełączenia [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatura [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Czas [ms]</translation>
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
        <translation>Doładowanie</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Doładowanie ...................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>CNG</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Wał korbowy / rozrządu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Cewka indywidualna</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Rodzaj gazu</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Rodzaj gazu .................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Czujnik poziomu gazu</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Czujnik poziomu gazu ....................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Progi czujnika poziomu gazu [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Wtryskiwacze gazowe</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Wtryskiwacze gazowe ......................</translation>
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
        <translation>Sonda lambda</translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Sonda lambda ..........................</translation>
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
        <translation>Model &amp; uwagi</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Wolnossący</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Liczba banków</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Liczba banków ........................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Impulsy na obrót</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsy na obrót .........................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Własny odwrócony</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Czujniki</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Źródło sygnału obrotów</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Źródło sygnału obrotów ........................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>Zakres czujnika TPS</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>Zakres czujnika TPS ...........................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Czas pracy na gazie: </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Czas pracy na benzynie: </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Cewka dwuiskrowa</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Kreator</translation>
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
        <translation>Napięcie akumulatora [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Ciśnienie gazu na listwie [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Podtrzym. [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Prąd podtrzymania [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Sterowanie wtryskiwaczami</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Min. czas [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Minimalny czas otwarcia [ms]</translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation>Offset [ms]</translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation>Szczyt [ms]</translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation>Czas szczytowy [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Czasy szczytowe [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Rezyst. [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Rezystancja [Ohm]</translation>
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
        <translation>Ciśnienie gazu [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Czujnik ciśnienia gazu</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gazu [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Czujnik temperatury gazu</translation>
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
        <translation>Czujnik MAP</translation>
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
        <translation>Brak</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Wyjście czujnika [V]</translation>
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
        <translation>Temperatura wody [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Czujnik temperatury wody</translation>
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
        <translation>nie ma kolumny „%1”</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>żadna komórka nie ma %1 trafień (najwięcej: %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>żaden wiersz na gazie nie przeszedł filtrów</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>korekcja mieszanki sterownika gazu jest w tej konfiguracji wyłączona, więc jej wartości nic nie mówią: włącz ją i jedź ponownie na gazie</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>zapisy nie mają żadnego wiersza na gazie</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>zapisy nie mają żadnego wiersza na benzynie do porównania</translation>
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
        <translation>odcięcie</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otwarty</translation>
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
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>nie jest prawidłowym plikiem.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>zapis do </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Rejestracja czasu gazu - nie ruszaj pedałem gazu</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Rejestracja czasu benzyny - bieg jałowy</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Rejestracja czasu benzyny - zwiększ obroty do %1 obr/min</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Automatyczne strojenie: mapa gazu</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Automatyczne dostrajanie zakończone pomyślnie</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Zakończono - kliknij ZAKOŃCZ</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Zakończono - kliknij przycisk DALEJ powyżej</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Pozostaw na biegu jałowym i naciśnij START</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Uruchom teraz silnik...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Zbyt niskie ciśnienie. Sprawdź elektrozawór gazu.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Zwiększ obroty do %1 obr/min i naciśnij START</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Przełączanie na gaz - nie ruszaj pedałem gazu</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Przełączanie na benzynę</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>Silnik zgasł: przywrócono poprzednią mapę gazu.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Nie można zakończyć - ustaw mapę ręcznie</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Oczekiwanie na stabilizację</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Oczekiwanie na rozgrzanie silnika</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 nie jest kompletnym plikiem konfiguracji: %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2: kopia robocza %3, sterownik %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n blok sterownika może być teraz błędny: %1.</numerusform>
            <numerusform>%n bloki sterownika mogą być teraz błędne: %1.</numerusform>
            <numerusform>%n bloków sterownika może być teraz błędnych: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n blok odczytany ze sterownika różni się od zapisanego lub nie dał się odczytać: %1.</numerusform>
            <numerusform>%n bloki odczytane ze sterownika różnią się od zapisanych lub nie dały się odczytać: %1.</numerusform>
            <numerusform>%n bloków odczytanych ze sterownika różni się od zapisanych lub nie dało się ich odczytać: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>Podłączono inny sterownik: zmiany, których nie otrzymał, zostały odrzucone.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Wysyłanie nie powiodło się: sprawdź połączenia.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Plik zapisany</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Zachować konfigurację kopii roboczej i zapisać ją w sterowniku czy przejąć konfigurację sterownika?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Zachowano zmiany kopii roboczej</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Wczytano %1</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Parametr poza zakresem.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Odczytano ze sterownika</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>Sterownik zawiera częściowo zapisaną konfigurację. Użyj polecenia „Wyślij”, aby dokończyć zapis.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>Nie udało się odczytać całej konfiguracji sterownika. Kopia robocza zachowuje swoje zmiany: użyj „Wyślij”, aby zapisać je w sterowniku.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>Nie udało się odczytać konfiguracji sterownika do kopii zapasowej.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>Nie udało się zapisać kopii zapasowej konfiguracji sterownika.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Błąd portu %1: %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>Kopia robocza zawiera zmiany, których sterownik nie otrzymał:</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Przejęto konfigurację sterownika: zmiany kopii roboczej zostały odrzucone</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>Bez nazwy.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Odczyt zakończony</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Odczyt w toku</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Użyj polecenia „Wyślij”, aby ponownie zapisać całą konfigurację.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Weryfikacja nie powiodła się.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Weryfikacja zapisanej konfiguracji</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n więcej</numerusform>
            <numerusform>i %n więcej</numerusform>
            <numerusform>i %n więcej</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blok %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blok %1, bank %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>jest to folder</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>plik został zapisany niekompletnie</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Symulowany sterownik</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Kontrolka silnika</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 obr/min</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Korekty:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Czas wtr.</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Automatyczne dostrajanie mapy</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Docelowe obroty</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Dostrajanie - wysokie obroty</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Dostrajanie - bieg jałowy</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Woda °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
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
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>w kolejce:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n różnica.</numerusform>
            <numerusform>%n różnice.</numerusform>
            <numerusform>%n różnic.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Wybierz plik konfiguracji</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Wybierz dwie konfiguracje i naciśnij „Porównaj”.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Porównanie konfiguracji</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Porównaj:</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Plik konfiguracji (*.cfg);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>Plik konfiguracji...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Sterownik</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Opóźnienia emulacji</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Opóźnienia emulacji: oś obrotów</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Opóźnienia emulacji: oś obciążenia</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>Pierwsza konfiguracja</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>Dla paliwa, doładowania i strategii drugiej strony</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Progi czujnika poziomu gazu</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Mapa gazu (Kompensowana), bank 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Mapa gazu (Kompensowana), bank 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Mapa gazu (Kompensowana): oś MAP</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Mapa gazu (Kompensowana): oś obrotów</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Mapa gazu (Slave), bank 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Mapa gazu (Slave), bank 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Mapa gazu (Slave): oś obrotów</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Mapa gazu (Slave): oś czasu benzyny</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Korekta ciśnienia gazu</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Korekta ciśnienia gazu: ciśnienia</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Czujnik ciśnienia gazu: ciśnienia</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Czujnik ciśnienia gazu: napięcia</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Korekta temperatury gazu</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Korekta temperatury gazu: temperatury</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Czujnik temperatury gazu: temperatury</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Czujnik temperatury gazu: napięcia</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Czasy gazu (Slave), bank 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Czasy gazu (Slave), bank 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Przypisanie wtryskiwaczy</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Czas otwarcia wtryskiwacza</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Czas otwarcia wtryskiwacza: oś ciśnienia</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Czas otwarcia wtryskiwacza: oś napięcia</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Odniesienie sondy lambda</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>Czujnik MAP: ciśnienia</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>Czujnik MAP: napięcia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>Jedna różnica.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Mapa benzyny, bank 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Mapa benzyny, bank 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Mapa benzyny: oś MAP</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Mapa benzyny: oś obrotów</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Odczytana w całości z podłączonego sterownika</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Odczyt konfiguracji sterownika</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Odczyt konfiguracji sterownika...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Odczyt sterownika: blok %v z %m</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Korekta temperatury reduktora</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Korekta temperatury reduktora: temperatury</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Druga konfiguracja</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Wzbogacenie rozruchowe</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Wzbogacenie rozruchowe: temperatury</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Przejmij wszystkie wartości grupy z „%1” do kopii roboczej</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Przejmij wybrane wartości z „%1” do kopii roboczej</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Czy mimo to przejąć wartość?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Przejmij całą grupę</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Przejmij tę wartość</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Przejęcie wartości kopiuje ją z „%1” do kopii roboczej i zapisuje w sterowniku bloki, które ją zawierają (polecenie „Cofnij” to odwraca).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>Nie można teraz odczytać konfiguracji sterownika: zbyt wiele żądań czeka w kolejce. Porównaj ponownie po zakończeniu trwającej transmisji.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>Nie można odczytać konfiguracji sterownika: sterownik nie jest podłączony.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>Nie udało się odczytać konfiguracji sterownika (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>Konfiguracja widoczna na stronach</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>Obie konfiguracje są identyczne.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>Obie strony to konfiguracje dla różnych strategii.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>Wartość zostanie zapisana w sterowniku razem z pozostałą zawartością (%1), w której jest jeszcze %n inna wartość różniąca się w sterowniku od kopii roboczej (%2). Ta wartość w sterowniku zostanie wtedy zastąpiona wartością z kopii roboczej.</numerusform>
            <numerusform>Wartość zostanie zapisana w sterowniku razem z pozostałą zawartością (%1), w której są jeszcze %n inne wartości różniące się w sterowniku od kopii roboczej (%2). Te wartości w sterowniku zostaną wtedy zastąpione wartościami z kopii roboczej.</numerusform>
            <numerusform>Wartość zostanie zapisana w sterowniku razem z pozostałą zawartością (%1), w której jest jeszcze %n innych wartości różniących się w sterowniku od kopii roboczej (%2). Te wartości w sterowniku zostaną wtedy zastąpione wartościami z kopii roboczej.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>Wartości można przejmować tylko do kopii roboczej: aby przejąć wartości, wybierz ją jako jedną z dwóch stron.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Czujnik temperatury wody: temperatury</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Czujnik temperatury wody: napięcia</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Kopia robocza</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Kasowanie wszystkich liczników.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Kasowanie kodów błędów.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Kody błędów diagnostycznych</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Zamrożona ramka</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Plik tekstowy (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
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
        <translation> już istnieje.
Czy go zastąpić?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>liczba wierszy: %1</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>Zapisano (%1)</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Zapisano do %2 (%1)</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 wiersz</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Zamknięcie tego okna zatrzyma zapis zarejestrowanych danych.
Czy kontynuować?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wskaźniki</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Czy zatrzymać zapis zarejestrowanych danych?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Wczytaj dane pomiarowe</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Minimums</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Right-click: Standard or Minimums acquisition</source>
        <translation>Prawy przycisk: rejestracja standardowa lub minimów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Zapisz dane pomiarowe</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Zapisz dane pomiarowe na dysku</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Plik tekstowy (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Przebieg</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 to firmware dla %2, a podłączony sterownik to %3.
Firmware dla innego sprzętu może pozostawić sterownik bez działającego programu.
Zaprogramować mimo to?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Bieżąca wersja:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Programowanie firmware</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Zaprogramować nowy firmware?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Trwa programowanie: jeśli zostanie teraz przerwane, sterownik nie będzie działał.
Czy na pewno zamknąć programowanie firmware?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>Nowa wersja:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Przywrócić w sterowniku domyślną konfigurację Slave LPG?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>Po programowaniu sterownik nadal zawiera pełną konfigurację.
Zachować konfigurację zapisaną w sterowniku?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>Nie udało się odczytać konfiguracji ze sterownika, więc nie ma jej kopii zapasowej.
Programowanie teraz może trwale usunąć konfigurację i liczniki sterownika: trzeba by go skonfigurować od nowa.
Programować bez kopii zapasowej?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Zapisać ponownie najnowszą kopię zapasową tego sterownika?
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
        <translation>Obsługiwane kody błędów</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(nie zapisano w sterowniku)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Kliknij dwukrotnie zmianę, aby cofnąć lub ponowić do niej.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Zmiany w tej sesji</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>Nowa historia: %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Początek sesji</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Cofnięto</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Opóźnienia</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obroty silnika [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Pełne otwarcie</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gaz [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Sprawdzanie mapy gazu</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Czasy wtrysku benzyny [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Ciśnienie [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Czasy</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Woda [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Odczytaj </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Zapisz </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Il.</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>Wczytaj .ini</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>Wczytaj .sym</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Podgląd pamięci</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Uwaga: wartości szesnastkowe wpisuj z prefiksem 0x</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Brak danych do zapisu: wpisz adres i wartość w wierszu 1.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>Zapisz .ini</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Sterownik nie jest podłączony: nic nie zapisano.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>Nie można odczytać pamięci, gdy łącze jest zajęte przez inne narzędzie.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Wart.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Ustaw</translation>
    </message>
    <message>
        <source>A</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>Dodaj &amp;procent</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation>Skaner</translation>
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
        <translation>Złącze, strona przewodów</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>Płyta sterownika:</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Rozkład pinów sterownika</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Komp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Opóźnienie emulacji</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Obroty silnika [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Błąd w nowych wartościach. Sprawdź je.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mapa gazu</translation>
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
        <translation>Czasy wtrysku benzyny [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mapa benzyny</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Przeskaluj mapę</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Przeskalowanie:</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Nowe wartości –</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>Nowe punkty osi muszą rosnąć od pierwszego do ostatniego.
Nic nie zostało zmienione.</translation>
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
            <numerusform>Zmieniono %n komórkę. Jedź ponownie na gazie i dodaj ten przejazd, aby je sprawdzić.</numerusform>
            <numerusform>Zmieniono %n komórki. Jedź ponownie na gazie i dodaj ten przejazd, aby je sprawdzić.</numerusform>
            <numerusform>Zmieniono %n komórek. Jedź ponownie na gazie i dodaj ten przejazd, aby je sprawdzić.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n komórka do korekty.</numerusform>
            <numerusform>%n komórki do korekty.</numerusform>
            <numerusform>%n komórek do korekty.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>Pliki akwizycji (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Dodaj przejazd na gazie</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Dodaj przejazd na benzynie</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Dodaj przejazd na gazie...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Dodaj przejazd na benzynie...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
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
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Każda komórka: jej trafienia i proponowana zmiana. Czerwony: mapa jest tam uboga i komórka dostaje więcej gazu; niebieski: bogata, dostaje mniej; szary: mniej trafień niż minimum, bez zmian.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Trafienia: %1
Współczynnik: %2
Stara: %3
Nowa: %4
Pewność: %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Wiersze: %1 na benzynie, %2 na gazie, %3 użytych.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Wczytaj przejazd na benzynie i przejazd na gazie (strategia Compensated potrzebuje tylko przejazdu na gazie).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Minimum trafień</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Nic do korekty: %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>Na benzynie: %1
Na gazie: %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Nagrywaj podczas jazdy</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Nagrane podczas jazdy: %n przejazd</numerusform>
            <numerusform>Nagrane podczas jazdy: %n przejazdy</numerusform>
            <numerusform>Nagrane podczas jazdy: %n przejazdów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Nagrywanie podczas jazdy: %n wiersz.</numerusform>
            <numerusform>Nagrywanie podczas jazdy: %n wiersze.</numerusform>
            <numerusform>Nagrywanie podczas jazdy: %n wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Strojenie w trasie</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Zapisz raport...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>Wygładź na sąsiednie</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>Nie można odczytać zapisu: %1</translation>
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
        <translation>Maks. czas benzyny [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Maks. czas benzyny [ms] .....................</translation>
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
        <translation>Min. czas benzyny [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Min. czas benzyny [ms] ......................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormTestMode</name>
    <message>
        <source> Inputs </source>
        <translation> Wejścia </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Wyjścia </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Wejście analogowe [V] ....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>Tryb testowy sterownika</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Napięcie emulowanej sondy lambda 1</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Napięcie emulowanej sondy lambda 2</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Przekaźnik emulacji</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Wtryskiwacze gazowe</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Elektrozawór gazu</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Okres [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Wtryskiwacze benzyny</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Odcięcie wtryskiwaczy benzyny</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>Sygnał obrotów aktywny</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Przełącznik wciśnięty</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>Nie można uruchomić trybu testowego, gdy łącze jest zajęte przez inne narzędzie.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Tryb testowy wyłączony</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Tryb testowy włączony</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Test przełącznika:</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>Ta funkcja jest przeznaczona wyłącznie do testów laboratoryjnych. Używasz jej na własne ryzyko.</translation>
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
        <translation>Wykryto nowy sterownik: ten Kreator go skonfiguruje.

Rozgrzej silnik do 50°C i pozostaw go na biegu jałowym.
Gdy wszystko będzie gotowe, naciśnij przycisk Dalej.

Przycisk Przerwij pozwala w każdej chwili zatrzymać Kreatora.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Czy na pewno przerwać pracę Kreatora?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Czy na pewno pominąć ten krok?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Trwa automatyczne wykrywanie ...</translation>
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
        <translation>Kasowanie konfiguracji ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Wał korbowy/rozrządu</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Cewka indywidualna</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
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
        <translation>Dalej</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Zwiększ obroty powyżej 2500RPM i puść pedał ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Kreator konfiguracji</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Cewka dwuiskrowa</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Woda °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Witamy w Kreatorze konfiguracji.

Rozgrzej silnik do 50°C i pozostaw go na biegu jałowym.
Gdy wszystko będzie gotowe, naciśnij przycisk Dalej.

UWAGA: bieżąca konfiguracja zostanie utracona.
Przycisk Przerwij zatrzymuje Kreatora i przywraca poprzednią konfigurację.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Kreator</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>Kreator zakończył pracę.</translation>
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
        <translation>miga</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączona</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączona</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Powrót przy pełnym obciążeniu: MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Powrót przy pełnym obciążeniu: czas [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Czas [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Ustawić konfigurację dla CNG?
Mapy zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Ustawić konfigurację dla LPG?
Mapy zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Ustawić konfigurację dla silnika wolnossącego?
Mapy zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Ustawić konfigurację dla silnika turbo?
Mapy zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Ustawianie sterownika</translation>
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
        <translation>Ostatnie pliki</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Czas pracy na gazie</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Czas pracy na benzynie</translation>
    </message>
</context>
</TS>
