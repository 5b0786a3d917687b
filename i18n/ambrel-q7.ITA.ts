<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1 contiene %2 byte invece di %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 è una cartella, non un file di configurazione.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 non è un file normale (un dispositivo, una pipe o un socket), non un file di configurazione.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Scrittura in corso</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blocco %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blocco %1, banco %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>dichiara %1 record invece di %2</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>non inizia con il testo di versione &quot;2.20&quot;</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>termina prima del numero di record</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>termina all&apos;interno di %1</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>termina all&apos;interno del tag di strategia</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>termina all&apos;interno del testo di versione</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>contiene %1 byte dopo l&apos;ultimo record</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>contiene 1 byte dopo l&apos;ultimo record</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>il tag di strategia non è né &quot;SLAV&quot; né &quot;COMP&quot;</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>il record di %1 indica un altro blocco o banco</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Motore spento</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motore acceso</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Full-group</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Quadro acceso</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Semiseq.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>ogni 2 giri</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>ogni giro</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1: %2 celle</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1: %2 valori</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Nessuna modifica</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Ripristino centralina</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>Sensore MAP assoluto - Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>Sensore MAP assoluto - Cortocircuito a positivo o filo interrotto</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Sensore pressione gas assoluta - Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Sensore pressione gas assoluta - Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Cicli di guida</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Motore spento</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Motore acceso</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Giri motore [RPM]:</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Codice errore:</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Benzina forzata</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Carburante:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Sensore temperatura gas - Circuito intermittente</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Correzione gas % - banco 1:</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Correzione gas % - banco 2:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Tempo iniezione gas [ms] - banco 1:</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Tempo iniezione gas [ms] - banco 2:</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Iniettore gas A - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Iniettore gas B - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Iniettore gas C - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Iniettore gas D - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Iniettore gas E - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Iniettore gas F - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Iniettore gas G - filo interrotto</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Iniettore gas H - filo interrotto</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Livello gas %:</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Sensore livello gas - Cortocircuito a positivo o filo interrotto</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Pressione gas [mbar]:</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Sensore pressione gas – Circuito intermittente</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Sensore pressione gas – Filo interrotto</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Sensore pressione gas – Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Sensore pressione gas – Pressione troppo alta</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Sensore pressione gas – Pressione troppo bassa</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Elettrovalvola gas attivata</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Temperatura gas [°C]:</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Sensore temperatura gas - Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Sensore temperatura gas - Temperatura troppo bassa</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Sensore temperatura gas - Temperatura troppo alta</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Sensore temperatura gas - Cortocircuito a massa</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Sovrapposizione iniezione</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Quadro acceso</translation>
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
        <translation>Filo di collegamento tra iniettore 1 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 2 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 3 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 4 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 5 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 6 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 7 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Filo di collegamento tra iniettore 8 e centralina gas – Cortocircuito a massa o filo interrotto</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar]:</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>Nessun dato freeze frame memorizzato.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 1 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 2 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 3 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 4 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 5 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 6 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 7 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>Nessun comando iniettore 8 rilevato dalla centralina benzina</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>Nessun codice di errore.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Non pronto</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Sonda lambda 1 – Cortocircuito a massa</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Sonda lambda 1 – Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Sonda lambda 2 – Cortocircuito a massa</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Sonda lambda 2 – Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Ritorno a benzina a pieno carico</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Ritorno a benzina per bassa temperatura gas</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Ritorno a benzina al minimo</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Tempo iniezione benzina [ms] - banco 1:</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Tempo iniezione benzina [ms] - banco 2:</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>Stato motore:</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Attesa seconda soglia giri</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Alimentazione sensori - fuori campo/prestazioni</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Alimentazione sensori intermittente</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Memorizzato</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Commutatore - Cortocircuito a massa</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>Tempo di sistema [s]:</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Tempo a gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Tempo a benzina</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Errore COM sconosciuto</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Attesa soglia giri</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Attesa ritardo</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Attesa avviamento motore</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Attesa temperatura</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Sensore temperatura acqua - Circuito intermittente</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Sensore temperatura acqua - Cortocircuito a massa</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Sensore temperatura acqua - Cortocircuito a positivo</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Sensore temperatura acqua - Temperatura troppo bassa</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Sensore temperatura acqua - Temperatura troppo alta</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Temperatura acqua [°C]:</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>codice non standard</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> e altre %1 volte</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Battery V</source>
        <translation>Batteria V</translation>
    </message>
    <message>
        <source>Current1 [A]</source>
        <translation>Corrente1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Corrente2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Corrente3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Corrente4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Corrente5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Corrente6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Corrente7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Corrente8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Ritardo [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emul.1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emul.2 [V]</translation>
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
        <translation>Tempi iniezione gas</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Livello gas [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Pressione gas</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Correzione gas 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Correzione gas 2%</translation>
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
        <translation>Benzina 1 [ms]</translation>
    </message>
    <message>
        <source>Petrol 2 [ms]</source>
        <translation>Benzina 2 [ms]</translation>
    </message>
    <message>
        <source>Petrol 3 [ms]</source>
        <translation>Benzina 3 [ms]</translation>
    </message>
    <message>
        <source>Petrol 4 [ms]</source>
        <translation>Benzina 4 [ms]</translation>
    </message>
    <message>
        <source>Petrol 5 [ms]</source>
        <translation>Benzina 5 [ms]</translation>
    </message>
    <message>
        <source>Petrol 6 [ms]</source>
        <translation>Benzina 6 [ms]</translation>
    </message>
    <message>
        <source>Petrol 7 [ms]</source>
        <translation>Benzina 7 [ms]</translation>
    </message>
    <message>
        <source>Petrol 8 [ms]</source>
        <translation>Benzina 8 [ms]</translation>
    </message>
    <message>
        <source>Petrol injection times</source>
        <translation>Tempi iniezione benzina</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Press. [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Riferimento [V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Giri [RPM]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Serbatoio</translation>
    </message>
    <message>
        <source>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</source>
        <translation>Il tempo torna indietro alla riga %1 (da %2 s a %3 s)%4; le parti sono mostrate una dopo l&apos;altra.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Acqua [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Acqua °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>è più grande di qualsiasi file di registrazione (%1 MB)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>riga %1: &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>nessuna colonna della prima riga porta il titolo di una traccia</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>il file non ha righe di dati</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
</context>
<context>
    <name>TFormFirmwareUpgrade</name>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 è un firmware per %2, ma la centralina collegata è %3: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 è troppo grande per un file firmware (più di %2 MB).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>File assoluto (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Applicazione avviata</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Bootloader avviato</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Verifica revisione attuale</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegliere un file</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Chiusura bootloader</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Configurazione salvata in %1</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Scrittura configurazione</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Cancellazione memoria</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Errore di cancellazione della memoria flash (settore %1): riprovare.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Errore di programmazione della memoria: riprovare.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>File firmware (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmware per HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Programmazione riga</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Programmazione nuovo firmware</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Programmazione senza backup della configurazione.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato file non valido</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Monitor aperto</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>Nessun backup di questa centralina trovato in %1.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Nessun file firmware selezionato.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Lettura della configurazione presente nella centralina</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Reset centralina</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Rilevamento centralina</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Avvio bootloader</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>La centralina mantiene la configurazione che conteneva ancora.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>Il bootloader della centralina non si è presentato.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>Il monitor del bootloader non si è aperto dopo %1 reset.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>Impossibile leggere la configurazione prima della programmazione e non ne è stata scritta nessuna: la centralina mantiene ciò che contiene.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>Impossibile leggere la configurazione prima della programmazione: la centralina ha ora la configurazione predefinita.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>Impossibile leggere la configurazione, quindi non ne esiste un backup: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>Impossibile leggere la configurazione.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>Impossibile salvare la configurazione in %1: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>La configurazione letta prima della programmazione è salvata in %1.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>La configurazione è stata riscritta da %1.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>Impossibile leggere i contatori prima della programmazione, quindi non è stato possibile riscriverli.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>Impossibile salvare i contatori in %1: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>I contatori sono stati riscritti da %1.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>La programmazione non è stata confermata.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>Il nuovo firmware non risponde.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>Il nuovo firmware funziona, ma non è stato possibile riscrivere %1.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>Il nuovo firmware funziona, ma non tutto ciò che la centralina conteneva prima della programmazione è stato ripristinato.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>Il backup più recente di questa centralina è %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Errore sulla porta %1: %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>La porta è chiusa: il bootloader non è raggiungibile.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Spegnere e riaccendere la centralina</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Lettura configurazione attuale</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>non è un file valido.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>nessuna - centralina vergine</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>la configurazione</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>i contatori</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>la strategia</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> non esiste più.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>&amp;Registro COM</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Ricerca automatica</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Verifica mappa</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Svuota coda TX</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Azzeramento centralina</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Chiudi bootloader (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Confronta configurazioni...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>File di configurazione (*.cfg);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>La configurazione attuale non è stata salvata.
Salvarla?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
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
        <translation>Disattiva elettrovalvola gas</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Disabilita aggiornamento stato</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Mostra strumenti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scrivi centralina</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Scrittura in corso</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Guidabilità</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Centralina</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Piedinatura centralina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Emulazione</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Abilita cicalino</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Abilita aggiornamento stato</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Codici errore (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Uscire ora?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Correzione lambda</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mappa gas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Iniettori</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Mantieni quella del programma</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>Li&amp;ngua</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Monitor memoria</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Apri file di configurazione</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Apertura file</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mappa benzina</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Controllo limiti</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>Re&amp;set centralina</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Leggi sequenza iniezione</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Ricampiona mappa</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Azzera mappa gas</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Ripristina cfg predefinita</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Reset della centralina: confermi?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Ripristina backup...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Taratura su strada</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Salva configurazione come</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Elettrovalvola disattivata</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Elettrovalvola riattivata</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Impostazioni speciali</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>DTC supportati</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Passa a Compensato</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Passa a Slave</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Prendi quella della centralina</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Modalità test</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Taratura mappa gas</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>Cavo di interfaccia USB</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>Adattatore seriale USB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Leggi centralina</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Verifica configurazione scritta</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Info versione</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Scrivi data</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>Si sta per disattivare l&apos;elettrovalvola gas.
Procedere?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Si sta per ripristinare la configurazione predefinita GPL Compensato.
Le mappe attuali andranno perse: confermi?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Si sta per ripristinare la configurazione predefinita GPL Slave.
Le mappe attuali andranno perse: confermi?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>Si sta per passare alla modalità Compensato.
Verranno caricate le impostazioni predefinite Compensato.
Confermi?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>Si sta per passare alla modalità Slave.
Verranno caricate le impostazioni predefinite Slave.
Confermi?</translation>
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
        <translation>Si possono scrivere al massimo 255 byte alla volta.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Riga %1: &quot;%2&quot; non è un valore di byte (da 0 a 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Riga %1: l&apos;indirizzo deve essere %2, il byte successivo alla riga precedente.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>La riga 1 richiede un indirizzo (al massimo 0xFFFFFF).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>I byte supererebbero l&apos;indirizzo 0xFFFFFF.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>Impossibile mettere in coda la richiesta.</translation>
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
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Acquisisci tempi iniezione benzina</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Attiva l&apos;autoadattività della mappa gas</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Attiva l&apos;autoadattività della mappa benzina</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Autoadattiva</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Autoadattività</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Parametri autoadattività</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Zona di adattamento</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Scegliere il tipo di riduttore</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Scegliere temperatura acqua o gas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correzione</translation>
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
        <translation>Inserire il numero di cilindri</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Mappa gas autoadattiva</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Impostazioni mappa gas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Tempo lambda bloccata</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Soglie lambda</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Magro</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Livello tensione magro [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Tempo benzina max [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Tempo benzina max [ms] ......................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Giri massimi [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Giri massimi [RPM] .........................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Tempo benzina min [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Tempo benzina min [ms] ......................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Giri minimi [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Giri minimi [RPM] ..........................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Mappa benzina autoadattiva</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Impostazioni mappa benzina</translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation>Riduttore</translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation>Riduttore ................................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Ricco</translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation>Livello tensione ricco [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Imposta la tensione di soglia lambda per rilevare una miscela magra</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Imposta la tensione di soglia lambda per rilevare una miscela ricca</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Imposta i giri massimi della zona di adattamento</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Imposta la riga massima della zona di adattamento</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Imposta i giri minimi della zona di adattamento</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Imposta la riga minima della zona di adattamento</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Impostazioni speciali</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Avvia l&apos;acquisizione automatica dei tempi di iniezione benzina</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Temperatura di commutazione a gas</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>La mappa viene corretta di questa percentuale</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Livelli di tensione [V] ...........</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>Se la lambda resta ricca o magra oltre questo tempo, la mappa viene corretta</translation>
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
        <translation>1/4 serbatoio</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 serbatoio</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tensione batteria</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Pressione differenziale</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Serbatoio pieno</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Corrente iniett. gas A</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Corrente iniett. gas B</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Corrente iniett. gas C</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Corrente iniett. gas D</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Corrente iniett. gas E</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Corrente iniett. gas F</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Corrente iniett. gas G</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Corrente iniett. gas H</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Livello gas</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Mezzo serbatoio</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>Sensore MAP</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>Sonda lambda banco 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>Sonda lambda banco 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Pressione rail</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Temperatura rail</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Alimentazione sensori</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Alimentazione commutatore</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Temperatura acqua</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Regolare queste impostazioni</translation>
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
        <translation>Filtro extra-iniezioni ....................</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtro full-group .........................</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Sequenza iniezione: </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Strategia di iniezione: full-group</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Strategia di iniezione: semisequenziale</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Strategia di iniezione: sequenziale</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Tempi di iniezione: </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Sonda lambda ..........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Lasciare il motore al minimo</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>Il sensore MAP sembra non funzionare correttamente.
Verificare.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>UGELLI TROPPO GRANDI!</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>UGELLI TROPPO PICCOLI!</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>Nessuna sonda lambda rilevata!</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Pressione gas nominale ........................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Ugelli OK</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Numero di banchi .....................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsi per giro .........................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Resoconto:</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Dare alcune accelerate</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Procedura guidata di configurazione</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Sorgente segnale giri .........................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Sorgente segnale giri: </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Avviare il motore</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Completamento procedura guidata</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>Impulsi per giro: </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Emul.1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Emul.2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Lambda 1 emulata</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Lambda 2 emulata</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Correzione lambda 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Correzione lambda 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Correzione gas 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Correzione gas 2%</translation>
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
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Riferimento [V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> collegata su </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> rifiutato</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 è usata da un altro programma: chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Ricerca automatica su </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>COMPENSATO</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Errore di checksum nella trama in ingresso, comando 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Errore di checksum nella trama in uscita, comando 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Comunicazione interrotta!</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>Centralina non collegata su </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>Centralina resettata</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>ERRORE: modem su </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Timeout della trama, comando 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Trama in ingresso incompleta, comando 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>NACK ricevuto per il comando 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>Nessuna porta COM trovata</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>Nessun permesso per aprire %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>Non ancora il permesso per aprire %1: il proprio utente è stato aggiunto al gruppo &quot;%2&quot;, che vale dal prossimo accesso. Chiudere la sessione e accedere di nuovo.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Nessun permesso per aprire %1: aggiungere il proprio utente al gruppo &quot;%2&quot; (sudo usermod -aG %2 $USER), poi chiudere la sessione e accedere di nuovo.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>Errore di interruzione linea (break) sulla porta COM del PC</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>Errore nello svuotamento dei buffer della porta COM del PC: </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>Errore di framing sulla porta COM del PC</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>Coda TX piena sulla porta COM del PC</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>Errore di overrun sulla porta COM del PC</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>Errore di parità sulla porta COM del PC</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>Errore di scrittura sulla porta COM del PC, comando 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Reset fallito: controllare i collegamenti.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>Coda di trasmissione piena, comando 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Tentativo su </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Risposta inattesa al comando 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>già in uso</translation>
    </message>
</context>
<context>
    <name>TLivePanel</name>
    <message>
        <source>Bank 1</source>
        <translation>Banco 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banco 2</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Correzione lambda</translation>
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
        <translation>Sequenza iniezione</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Benzina</translation>
    </message>
    <message>
        <source>Petrol [ms]</source>
        <translation>Benzina [ms]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Pressione [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Riduttore [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Periodo di campionamento [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Commuta carburante</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Velocità correzione magro [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Velocità correzione ricco [%]</translation>
    </message>
</context>
<context>
    <name>TMapCheck</name>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
</context>
<context>
    <name>TMapEditors</name>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Anticipo 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Giri motore [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mappa gas</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Tempi iniezione benzina [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mappa benzina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Ripristino della tabella di correzione pressione gas ai valori predefiniti CNG STD.
Confermi?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Ripristino della tabella di correzione pressione gas ai valori predefiniti LPG HP.
Confermi?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Ripristino della tabella di correzione pressione gas ai valori predefiniti LPG MP.
Confermi?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Ripristino della tabella di correzione pressione gas ai valori predefiniti LPG STD.
Confermi?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>Gli appunti contengono &quot;%1&quot; (riga %2, cella %3), che non è un numero.
Non è stato incollato nulla.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>La sequenza di iniezione non ha alcun iniettore in posizione %1.
Leggere la sequenza di iniezione a motore acceso.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>Si sta per ripristinare ai valori predefiniti le correzioni per temperatura gas.
Confermi?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>Si sta per ripristinare le mappe ai valori predefiniti per metano.
Confermi?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>Si sta per ripristinare le mappe ai valori predefiniti per GPL.
Confermi?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>Si sta per ripristinare ai valori predefiniti le correzioni per temperatura acqua.
Confermi?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>TPageCorrection</name>
    <message>
        <source>Correction %</source>
        <translation>Correzione %</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]</source>
        <translation>Pressione gas [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gas [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Campioni di pressione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Azzera la correzione della pressione gas</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Azzera la correzione della temperatura gas</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Azzera la correzione della temperatura acqua</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Campioni ...........</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Temperatura acqua [°C]</translation>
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
        <translation>Soglia MAP accelerazione [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Controllo accelerazione</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Controllo accelerazione abilitato</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Correzione in accelerazione [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Durata accelerazione [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Gradiente accelerazione [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Rientro accelerazione [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Sensibilità accelerazione</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Accelerazione:</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>A 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>Al minimo</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Ritardi [ms] .......................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Durata [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Filtro extra-iniezioni</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filtro extra-iniezioni ....................</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Tempo di discesa [s] .....................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Filtro full-group</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtro full-group .........................</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradiente [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Controllo iniezione</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Sequenza iniezione</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Rientro [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Giri [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Ritardo Slave a 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Ritardo Slave al minimo [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Ritardi Slave</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Dolce</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Fluidità</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Fluidità ..........................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>Cut-off TPS</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>Cut-off TPS abilitato</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>Tempo di discesa cut-off TPS [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>Giri cut-off TPS [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>Soglia cut-off TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>Tolleranza cut-off TPS [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Tolleranza [V]</translation>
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
        <translation>Emulazione</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Ritardo emulazione</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Giri motore [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Tempi iniezione [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Emulazione lambda abilitata</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Tensione di riferimento lambda [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Riferimenti lambda</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Livello magro [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Livello magro [V] .........</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Livello ricco [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Livello ricco [V] .........</translation>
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
        <translation>Bilanciamento</translation>
    </message>
    <message>
        <source>Delay [s] ................................</source>
        <translation>Ritardo [s] ..............................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Correzione gas</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Correzione gas abilitata</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Integrale magro</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Integrale ricco</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Integrale......</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Integratore lambda</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Periodo lettura lambda [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Periodo lettura lambda a 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Periodo lettura lambda al minimo [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Magro</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Anello aperto</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>MAP anello aperto [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Ritardo anello aperto [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Anello aperto abilitato</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Giri anello aperto [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Proporzionale....</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proporzionale magro</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proporzionale ricco</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Giri [RPM] ........................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Ricco</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Campionam. [ms]........</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Campionamento a 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Campionamento a 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Dolce</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>A pieno carico ..............................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>Al minimo .............................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Ritorno a benzina a pieno carico</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Ritorno a pieno carico: giri [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Ritorno a pieno carico: tempo [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Ritorno a benzina al minimo</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Ritorno al minimo: durata [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Ritorno al minimo: giri [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Ritorno a benzina per livello gas basso</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Ritorno a benzina per pressione bassa</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Ritorno a benzina per temperatura bassa</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Ritorno a benzina</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Cut-off</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Decelerazione</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Ritorno a benzina per anomalia</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Ritardo [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Ritardo [s] .......</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Durata [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Ritardo riempimento [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>Per livello gas basso</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>Per pressione bassa</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>Per temperatura bassa ...................</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Passaggio a gas</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Tempo iniezione [ms] vs temperatura acqua [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Livello gas basso: ritardo [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Temperatura bassa: ritardo [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Temperatura bassa: durata [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Monocarburante</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Tempo di sovrapposizione [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Giri [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Avviamento a gas</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Pre-iniezione avviamento a gas</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Condizione di commutazione</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Condizione di commutazione ............</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Ritardo di commutazione [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Giri di commutazione [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Temperatura di commutazione [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatura [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Tempo [ms]</translation>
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
        <translation>Aspirazione</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Aspirazione ...................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>Metano</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Albero motore / a camme</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Bobina diretta</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Tipo di gas</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Tipo di gas .................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Sensore livello gas</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Sensore livello gas .....................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Soglie indicatore livello [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Iniettori gas</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Iniettori gas ............................</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>LPG</source>
        <translation>GPL</translation>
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
        <translation>Marca</translation>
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
        <translation>Modello &amp; note</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Aspirato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Numero di banchi</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Numero di banchi .....................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Impulsi per giro</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsi per giro .........................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Personalizzato inverso</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Sorgente segnale giri</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Sorgente segnale giri .........................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>Campo sensore TPS</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>Campo sensore TPS .............................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Tempo a gas: </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Tempo a benzina: </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Bobina a scintilla persa</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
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
        <translation>Tensione batteria [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Pressione rail gas [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Manten. [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Corrente di mantenimento [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Pilotaggio iniettori</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Tempo min [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Tempo minimo di apertura [ms]</translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation>Offset [ms]</translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation>Picco [ms]</translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation>Tempo di picco [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Tempi di picco [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Resist. [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Resistenza [Ohm]</translation>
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
        <translation>Pressione gas [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Sensore pressione gas</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Temperatura gas [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Sensore temperatura gas</translation>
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
        <translation>Sensore MAP</translation>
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
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Uscita sensore [V]</translation>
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
        <translation>Temperatura acqua [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Sensore temperatura acqua</translation>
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
        <translation>non ha la colonna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>nessuna cella ha %1 passaggi (il massimo: %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>nessuna riga a gas ha superato i filtri</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>la correzione di miscela della centralina gas è disattivata in questa configurazione, quindi i suoi valori non dicono nulla: attivarla e guidare di nuovo a gas</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>le registrazioni non hanno righe a gas</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>le registrazioni non hanno righe a benzina con cui confrontare</translation>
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
        <translation>aperto</translation>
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
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>non è un file valido.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>salvataggio in </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Acquisizione tempo gas - non muovere l&apos;acceleratore</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Acquisizione tempo benzina - lasciare al minimo</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Acquisizione tempo benzina - portare a %1 giri/min</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Taratura automatica: mappa gas</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Taratura automatica riuscita</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Finito - premere ESCI</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Finito - premere il pulsante AVANTI in alto</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Lasciare al minimo e premere AVVIA</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Avviare ora il motore...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Pressione troppo bassa. Controllare l&apos;elettrovalvola gas.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Portare a %1 giri/min e premere AVVIA</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Passaggio a gas - non muovere l&apos;acceleratore</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Passaggio a benzina</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>Il motore si è spento: la mappa gas è stata ripristinata.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Impossibile terminare - regolare la mappa manualmente</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Attesa stabilizzazione</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Attesa riscaldamento motore</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 non è un file di configurazione completo: %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2: programma %3, centralina %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n blocco della centralina potrebbe ora essere errato: %1.</numerusform>
            <numerusform>%n blocchi della centralina potrebbero ora essere errati: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n blocco riletto dalla centralina è diverso da quanto scritto o non è leggibile: %1.</numerusform>
            <numerusform>%n blocchi riletti dalla centralina sono diversi da quanto scritto o non sono leggibili: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>È collegata un&apos;altra centralina: le modifiche che non ha ricevuto sono state scartate.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Scrittura completata</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Scrittura fallita: controllare i collegamenti.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Mantenere la configurazione del programma e scriverla nella centralina, o prendere quella della centralina?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Mantenute le modifiche del programma</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Caricato %1</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Parametro fuori limite.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Letto dalla centralina</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>La centralina contiene una configurazione scritta solo in parte. Usare «Scrivi centralina» per completarne la scrittura.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>Non è stato possibile leggere completamente la configurazione della centralina. Il programma mantiene le sue modifiche: usare «Scrivi centralina» per scriverle nella centralina.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>Non è stato possibile leggere la configurazione della centralina per il backup.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>Non è stato possibile salvare la configurazione della centralina come backup.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Errore sulla porta %1: %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>Il programma contiene modifiche che la centralina non ha ricevuto:</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Presa la configurazione della centralina: le modifiche del programma sono state scartate</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>SenzaNome.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Lettura completata</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Lettura in corso</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Usare «Scrivi centralina» per riscrivere l&apos;intera configurazione.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Verifica fallita.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Verifica della configurazione scritta</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>blocco %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>blocco %1, banco %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>il file è troncato</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Centralina simulata</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Spia avaria motore</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 giri/min</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banco 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banco 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Correzioni:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Tempo iniez.</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Taratura automatica mappa</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Giri obiettivo</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Taratura alti giri</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Taratura minimo</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Acqua °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>in coda:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n differenza.</numerusform>
            <numerusform>%n differenze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Scegliere un file di configurazione</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Scegliere le due configurazioni e premere Confronta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Confronta configurazioni</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Confronta:</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>File di configurazione (*.cfg);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>File di configurazione...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Centralina</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Ritardi emulazione</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Ritardi emulazione: asse giri</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Ritardi emulazione: asse carico</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Valori di fabbrica</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>Prima configurazione</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>Per carburante, aspirazione e strategia dell&apos;altro lato</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Soglie livello gas</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Mappa gas (Compensato), banco 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Mappa gas (Compensato), banco 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Mappa gas (Compensato): asse MAP</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Mappa gas (Compensato): asse giri</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Mappa gas (Slave), banco 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Mappa gas (Slave), banco 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Mappa gas (Slave): asse giri</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Mappa gas (Slave): asse tempi benzina</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Correzione pressione gas</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Correzione pressione gas: pressioni</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Sensore pressione gas: pressioni</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Sensore pressione gas: tensioni</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Correzione temperatura gas</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Correzione temperatura gas: temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Sensore temperatura gas: temperature</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Sensore temperatura gas: tensioni</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Tempi gas (Slave), banco 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Tempi gas (Slave), banco 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Assegnazione iniettori</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Tempo di apertura iniettori</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Tempo di apertura iniettori: asse pressione</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Tempo di apertura iniettori: asse tensione</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Riferimento sonda lambda</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>Sensore MAP: pressioni</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>Sensore MAP: tensioni</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>Una differenza.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Mappa benzina, banco 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Mappa benzina, banco 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Mappa benzina: asse MAP</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Mappa benzina: asse giri</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Letta per intero dalla centralina collegata</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Lettura della configurazione della centralina</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Lettura della configurazione della centralina...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Lettura centralina: %v blocchi su %m</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Correzione temperatura riduttore</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Correzione temperatura riduttore: temperature</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Seconda configurazione</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Arricchimento all&apos;avviamento</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Arricchimento all&apos;avviamento: temperature</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Copia nel programma tutti i valori del gruppo da «%1»</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Copia nel programma i valori selezionati da «%1»</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Copiare comunque il valore?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Copia tutto il gruppo</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Copia questo valore</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Il valore copiato passa da «%1» al programma e i blocchi che lo contengono vengono scritti nella centralina (Annulla ripristina il valore precedente).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>Impossibile leggere ora la configurazione della centralina: troppe richieste in attesa. Ripetere il confronto al termine del trasferimento in corso.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>Impossibile leggere la configurazione della centralina: nessuna centralina collegata.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>Non è stato possibile leggere la configurazione della centralina (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>La configurazione mostrata nelle pagine</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>Le due configurazioni sono identiche.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>I due lati sono configurazioni per strategie diverse.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>Il valore viene scritto nella centralina insieme al resto di %1, che contiene anche %n altro valore per cui la centralina differisce dal programma (%2). Il valore della centralina viene quindi sostituito da quello del programma.</numerusform>
            <numerusform>Il valore viene scritto nella centralina insieme al resto di %1, che contiene anche %n altri valori per cui la centralina differisce dal programma (%2). I valori della centralina vengono quindi sostituiti da quelli del programma.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>I valori si copiano solo nel programma: sceglierlo come uno dei due lati per copiare valori.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Sensore temperatura acqua: temperature</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Sensore temperatura acqua: tensioni</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Con:</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Programma</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Azzeramento di tutti i contatori.
Procedere?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Cancellazione dei codici di errore.
Procedere?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Codici di errore diagnostici</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Freeze frame</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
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
        <translation> esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 righe</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Salvato in %2: %1</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 riga</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Chiudendo questa finestra si interromperà il salvataggio dei dati acquisiti.
Procedere?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Interrompere il salvataggio dei dati acquisiti?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Carica dati acquisizione</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Minimums</source>
        <translation>Minimi</translation>
    </message>
    <message>
        <source>Right-click: Standard or Minimums acquisition</source>
        <translation>Clic destro: acquisizione Standard o Minimi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Salva dati acquisizione</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Salva i dati di acquisizione su disco</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traccia</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 è un firmware per %2, ma la centralina collegata è %3.
Un firmware per un altro hardware può lasciare la centralina senza un programma funzionante.
Programmare comunque?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegliere un file</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Revisione attuale:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Programmare il nuovo firmware?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Programmazione in corso: la centralina non funzionerà se la si interrompe ora.
Chiudere davvero l&apos;aggiornamento firmware?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>Nuova revisione:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Ripristinare nella centralina la configurazione predefinita GPL Slave?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>Dopo la programmazione la centralina contiene ancora una configurazione completa.
Mantenere la configurazione presente nella centralina?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>Impossibile leggere la configurazione dalla centralina, quindi non ne esiste un backup.
Programmando ora, la configurazione e i contatori della centralina possono andare persi definitivamente: la centralina andrebbe configurata di nuovo.
Programmare senza backup?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Riscrivere il backup più recente di questa centralina?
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Supported error codes</source>
        <translation>Codici di errore supportati</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(non scritto nella centralina)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Fare doppio clic su una modifica per annullare o ripetere fino a essa.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Modifiche di questa sessione</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>Nuova cronologia: %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Inizio della sessione</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annullato</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Ritardi</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Giri motore [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Apertura totale</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gas [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Verifica mappa gas</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Tempi iniezione benzina [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Pressione [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincro</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Acqua [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Leggi </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Scrivi </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>Carica .ini</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>Carica .sym</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Monitor memoria</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Nota: usare il prefisso 0x per i valori esadecimali</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Niente da scrivere: inserire un indirizzo e un valore nella riga 1.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>Salva .ini</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Centralina non collegata: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>Impossibile leggere la memoria mentre un altro strumento occupa la linea.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; non è un numero.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Imposta</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>A&amp;ggiungi %</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank 1+2</source>
        <translation>Banco 1+2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>D</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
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
        <translation>Connettore, lato cavi</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>Scheda centralina:</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Piedinatura centralina</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Ritardo emulazione</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Giri motore [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Errore nei nuovi valori. Controllare.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Mappa gas</translation>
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
        <translation>Tempi iniezione benzina [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Mappa benzina</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Ricampiona mappa</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Ricampionamento</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Nuovo asse</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>I nuovi punti devono essere crescenti dal primo all&apos;ultimo.
Non è stato modificato nulla.</translation>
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
            <numerusform>%n cella modificata. Guidare di nuovo a gas e aggiungere quel percorso per verificarla.</numerusform>
            <numerusform>%n celle modificate. Guidare di nuovo a gas e aggiungere quel percorso per verificarle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n cella da correggere.</numerusform>
            <numerusform>%n celle da correggere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>File di acquisizione (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Aggiungi un percorso a gas</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Aggiungi un percorso a benzina</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Aggiungi percorso gas...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Aggiungi percorso benzina...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banco 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banco 2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Ogni cella: i suoi passaggi e la modifica proposta. Rosso: la mappa lì è magra e la cella riceve più gas; blu: ricca, ne riceve meno; grigio: meno passaggi del minimo, invariata.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Passaggi: %1
Fattore: %2
Vecchio: %3
Nuovo: %4
Affidabilità: %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Righe: %1 a benzina, %2 a gas, %3 usate.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Caricare un percorso a benzina e uno a gas (la strategia Compensated richiede solo quello a gas).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Passaggi minimi</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Niente da correggere: %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>A benzina: %1
A gas: %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Registra durante la guida</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Registrato durante la guida: %n percorso</numerusform>
            <numerusform>Registrato durante la guida: %n percorsi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Registrazione durante la guida: %n riga.</numerusform>
            <numerusform>Registrazione durante la guida: %n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Taratura su strada</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Salva il rapporto</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Salva il rapporto...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>Smussa nelle celle vicine</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>La registrazione non può essere letta: %1</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSpecialSettings</name>
    <message>
        <source>Max MAP [mbar]</source>
        <translation>MAP max [mbar]</translation>
    </message>
    <message>
        <source>Max MAP [mbar] ..............................</source>
        <translation>MAP max [mbar] ..............................</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Tempo benzina max [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Tempo benzina max [ms] ......................</translation>
    </message>
    <message>
        <source>Min MAP [mbar]</source>
        <translation>MAP min [mbar]</translation>
    </message>
    <message>
        <source>Min MAP [mbar] ..............................</source>
        <translation>MAP min [mbar] ..............................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Tempo benzina min [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Tempo benzina min [ms] ......................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormTestMode</name>
    <message>
        <source> Inputs </source>
        <translation> Ingressi </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Uscite </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Ingresso analog. [V] ....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Uscire davvero?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>Modalità test centralina</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Tensione lambda 1 emulata</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Tensione lambda 2 emulata</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Relè emulazione</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Iniettori gas</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Elettrovalvola gas</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Periodo [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Iniettori benzina</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Taglio iniettori benzina</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>Segnale giri presente</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Commutatore premuto</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>La modalità test non può partire mentre un altro strumento occupa la linea.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Modalità test disattiva</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Modalità test attiva</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Test commutatore:</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>Questa funzione è destinata solo a prove di laboratorio: usarla a proprio rischio.</translation>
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
        <translation>È stata rilevata una nuova centralina: questa procedura guidata la configura.

Riscaldare il motore fino a 50°C e lasciarlo al minimo.
Premere il pulsante Avanti quando pronti.

Usare il pulsante Interrompi per fermare la procedura guidata in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Interrompere davvero la procedura guidata?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Saltare davvero questo passaggio?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Rilevamento automatico in corso ...</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banco 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banco 2</translation>
    </message>
    <message>
        <source>Clearing configuration ...</source>
        <translation>Azzeramento configurazione ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Albero motore/a camme</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Bobina diretta</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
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
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Superare i 2500RPM e rilasciare ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Procedura guidata di configurazione</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Bobina a scintilla persa</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Acqua °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Benvenuti nella procedura guidata di configurazione.

Riscaldare il motore fino a 50°C e lasciarlo al minimo.
Premere il pulsante Avanti quando pronti.

ATTENZIONE: la configurazione attuale andrà persa.
Usare il pulsante Interrompi per fermare la procedura guidata e ripristinare la configurazione precedente.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Procedura guidata</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>Procedura guidata terminata.</translation>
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
        <translation>lampeggia</translation>
    </message>
    <message>
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>on</source>
        <translation>acceso</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Ritorno a pieno carico: MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Ritorno a pieno carico: tempo [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Tempo [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Impostare la configurazione per metano?
Le mappe verranno azzerate.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Impostare la configurazione per GPL?
Le mappe verranno azzerate.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Impostare la configurazione per motore aspirato?
Le mappe verranno azzerate.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Impostare la configurazione per motore turbo?
Le mappe verranno azzerate.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Impostazione centralina</translation>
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
        <translation>File recenti</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Tempo a gas</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Tempo a benzina</translation>
    </message>
</context>
</TS>
