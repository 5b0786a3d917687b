<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>%1 holds %2 bytes instead of %3</source>
        <translation>%1 contient %2 octets au lieu de %3</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 est un dossier, pas un fichier de configuration.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket), not a configuration file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un socket), pas un fichier de configuration.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Écriture en cours</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>bloc %1, banc %2</translation>
    </message>
    <message>
        <source>it announces %1 records instead of %2</source>
        <translation>il annonce %1 enregistrements au lieu de %2</translation>
    </message>
    <message>
        <source>it does not start with the version text &quot;2.20&quot;</source>
        <translation>il ne commence pas par le texte de version &quot;2.20&quot;</translation>
    </message>
    <message>
        <source>it ends before its record count</source>
        <translation>il s&apos;arrête avant le nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>it ends inside %1</source>
        <translation>il s&apos;arrête au milieu de %1</translation>
    </message>
    <message>
        <source>it ends inside its strategy tag</source>
        <translation>il s&apos;arrête au milieu de la balise de stratégie</translation>
    </message>
    <message>
        <source>it ends inside its version text</source>
        <translation>il s&apos;arrête au milieu du texte de version</translation>
    </message>
    <message>
        <source>it has %1 bytes after its last record</source>
        <translation>elle contient %1 octets après son dernier enregistrement</translation>
    </message>
    <message>
        <source>it has 1 byte after its last record</source>
        <translation>elle contient 1 octet après son dernier enregistrement</translation>
    </message>
    <message>
        <source>its strategy tag is neither &quot;SLAV&quot; nor &quot;COMP&quot;</source>
        <translation>sa balise de stratégie n&apos;est ni &quot;SLAV&quot; ni &quot;COMP&quot;</translation>
    </message>
    <message>
        <source>the record for %1 names another block or bank</source>
        <translation>l&apos;enregistrement de %1 désigne un autre bloc ou banc</translation>
    </message>
</context>
<context>
    <name>TAcquisitions</name>
    <message>
        <source>Engine off</source>
        <translation>Moteur arrêté</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Moteur tournant</translation>
    </message>
    <message>
        <source>Full-group</source>
        <translation>Full-group</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Contact mis</translation>
    </message>
    <message>
        <source>Semi-seq.</source>
        <translation>Semi-séq.</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Calage</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>each 2 revs</source>
        <translation>tous les 2 tours</translation>
    </message>
    <message>
        <source>each rev</source>
        <translation>chaque tour</translation>
    </message>
</context>
<context>
    <name>TDataMap</name>
    <message>
        <source>%1: %2 cells</source>
        <translation>%1 : %2 cellules</translation>
    </message>
    <message>
        <source>%1: %2 values</source>
        <translation>%1 : %2 valeurs</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>Restoring ECU</source>
        <translation>Restauration du calculateur</translation>
    </message>
</context>
<context>
    <name>TFormDiagnostics</name>
    <message>
        <source>Absolute MAP sensor - Short circuit to ground or cut wire</source>
        <translation>Capteur MAP absolu - Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Absolute MAP sensor - Short circuit to plus or cut wire</source>
        <translation>Capteur MAP absolu - Court-circuit au plus ou fil coupé</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to GND or cut wire</source>
        <translation>Capteur de pression gaz absolue - Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Absolute gas pressure sensor - Short circuit to plus</source>
        <translation>Capteur de pression gaz absolue - Court-circuit au plus</translation>
    </message>
    <message>
        <source>Driving cycles</source>
        <translation>Cycles de conduite</translation>
    </message>
    <message>
        <source>Engine off</source>
        <translation>Moteur arrêté</translation>
    </message>
    <message>
        <source>Engine on</source>
        <translation>Moteur tournant</translation>
    </message>
    <message>
        <source>Engine&apos;s rev [RPM]:</source>
        <translation>Régime moteur [RPM] :</translation>
    </message>
    <message>
        <source>Error code:</source>
        <translation>Code défaut :</translation>
    </message>
    <message>
        <source>Forced petrol</source>
        <translation>Essence forcée</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Carburant :</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas Temperature Sensor - Circuit Intermittent</source>
        <translation>Capteur de température gaz - Circuit intermittent</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 1:</source>
        <translation>Correction gaz % - banc 1 :</translation>
    </message>
    <message>
        <source>Gas fuel trim % - bank 2:</source>
        <translation>Correction gaz % - banc 2 :</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 1:</source>
        <translation>Temps d&apos;injection gaz [ms] - banc 1 :</translation>
    </message>
    <message>
        <source>Gas injection time [ms] - bank 2:</source>
        <translation>Temps d&apos;injection gaz [ms] - banc 2 :</translation>
    </message>
    <message>
        <source>Gas injector A cut wire</source>
        <translation>Injecteur gaz A - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector B cut wire</source>
        <translation>Injecteur gaz B - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector C cut wire</source>
        <translation>Injecteur gaz C - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector D cut wire</source>
        <translation>Injecteur gaz D - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector E cut wire</source>
        <translation>Injecteur gaz E - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector F cut wire</source>
        <translation>Injecteur gaz F - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector G cut wire</source>
        <translation>Injecteur gaz G - fil coupé</translation>
    </message>
    <message>
        <source>Gas injector H cut wire</source>
        <translation>Injecteur gaz H - fil coupé</translation>
    </message>
    <message>
        <source>Gas level %:</source>
        <translation>Niveau gaz % :</translation>
    </message>
    <message>
        <source>Gas level sensor - Short circuit to plus or cut wire</source>
        <translation>Capteur de niveau gaz - Court-circuit au plus ou fil coupé</translation>
    </message>
    <message>
        <source>Gas pressure [mbar]:</source>
        <translation>Pression gaz [mbar] :</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Circuit intermittent</source>
        <translation>Capteur de pression gaz – Circuit intermittent</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Cut wire</source>
        <translation>Capteur de pression gaz – Fil coupé</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Short circuit to plus</source>
        <translation>Capteur de pression gaz – Court-circuit au plus</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too high pressure</source>
        <translation>Capteur de pression gaz – Pression trop élevée</translation>
    </message>
    <message>
        <source>Gas pressure sensor – Too low pressure</source>
        <translation>Capteur de pression gaz – Pression trop basse</translation>
    </message>
    <message>
        <source>Gas solenoid fired</source>
        <translation>Électrovanne gaz activée</translation>
    </message>
    <message>
        <source>Gas temperature [°C]:</source>
        <translation>Température gaz [°C] :</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Short circuit to plus</source>
        <translation>Capteur de température gaz - Court-circuit au plus</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too Low temperature</source>
        <translation>Capteur de température gaz - Température trop basse</translation>
    </message>
    <message>
        <source>Gas temperature sensor - Too high temperature</source>
        <translation>Capteur de température gaz - Température trop élevée</translation>
    </message>
    <message>
        <source>Gas temperature sensor- Short circuit to ground</source>
        <translation>Capteur de température gaz - Court-circuit à la masse</translation>
    </message>
    <message>
        <source>Injection overlap</source>
        <translation>Chevauchement injection</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalide</translation>
    </message>
    <message>
        <source>Key on</source>
        <translation>Contact mis</translation>
    </message>
    <message>
        <source>Lambda 1 [Volt]:</source>
        <translation>Lambda 1 [Volt] :</translation>
    </message>
    <message>
        <source>Lambda 2 [Volt]:</source>
        <translation>Lambda 2 [Volt] :</translation>
    </message>
    <message>
        <source>Link wire between injector 1 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 1 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 2 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 2 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 3 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 3 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 4 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 4 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 5 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 5 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 6 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 6 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 7 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 7 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>Link wire between injector 8 and gas ECU – Short circuit to GND or cut wire</source>
        <translation>Fil de liaison entre injecteur 8 et calculateur gaz – Court-circuit à la masse ou fil coupé</translation>
    </message>
    <message>
        <source>MAP [mbar]:</source>
        <translation>MAP [mbar] :</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>No freeze-frame data stored.</source>
        <translation>Aucune donnée figée enregistrée.</translation>
    </message>
    <message>
        <source>No injector 1 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 1 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 2 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 2 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 3 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 3 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 4 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 4 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 5 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 5 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 6 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 6 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 7 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 7 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No injector 8 command detected from petrol ECU</source>
        <translation>Aucune commande de l&apos;injecteur 8 détectée depuis le calculateur essence</translation>
    </message>
    <message>
        <source>No trouble code.</source>
        <translation>Aucun code défaut.</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Non prêt</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to GND</source>
        <translation>Sonde lambda 1 – Court-circuit à la masse</translation>
    </message>
    <message>
        <source>Oxygen sensor 1 – Short circuit to plus</source>
        <translation>Sonde lambda 1 – Court-circuit au plus</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to GND</source>
        <translation>Sonde lambda 2 – Court-circuit à la masse</translation>
    </message>
    <message>
        <source>Oxygen sensor 2 – Short circuit to plus</source>
        <translation>Sonde lambda 2 – Court-circuit au plus</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Petrol back-up at full throttle</source>
        <translation>Retour essence à pleine charge</translation>
    </message>
    <message>
        <source>Petrol back-up for low gas temperature</source>
        <translation>Retour essence sur température gaz basse</translation>
    </message>
    <message>
        <source>Petrol back-up on idle</source>
        <translation>Retour essence au ralenti</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 1:</source>
        <translation>Temps d&apos;injection essence [ms] - banc 1 :</translation>
    </message>
    <message>
        <source>Petrol injection time [ms] - bank 2:</source>
        <translation>Temps d&apos;injection essence [ms] - banc 2 :</translation>
    </message>
    <message>
        <source>Power mode:</source>
        <translation>État moteur :</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Second wait RPM threshold</source>
        <translation>Attente 2e seuil de régime</translation>
    </message>
    <message>
        <source>Sensor power circuit range/performance</source>
        <translation>Alimentation capteurs - plage/performance</translation>
    </message>
    <message>
        <source>Sensor power intermittent</source>
        <translation>Alimentation capteurs intermittente</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Calage</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Stored</source>
        <translation>Mémorisé</translation>
    </message>
    <message>
        <source>Switch button - Short to GND</source>
        <translation>Commutateur - Court-circuit à la masse</translation>
    </message>
    <message>
        <source>System time [s]:</source>
        <translation>Temps système [s] :</translation>
    </message>
    <message>
        <source>Time on gas</source>
        <translation>Temps au gaz</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Temps à l&apos;essence</translation>
    </message>
    <message>
        <source>Unknown COM error</source>
        <translation>Erreur COM inconnue</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Waiting RPM threshold</source>
        <translation>Attente seuil de régime</translation>
    </message>
    <message>
        <source>Waiting delay</source>
        <translation>Attente temporisation</translation>
    </message>
    <message>
        <source>Waiting engine&apos;s start</source>
        <translation>Attente démarrage moteur</translation>
    </message>
    <message>
        <source>Waiting temperature</source>
        <translation>Attente température</translation>
    </message>
    <message>
        <source>Water Temperature Sensor - Circuit Intermittent</source>
        <translation>Capteur de température d&apos;eau - Circuit intermittent</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to ground</source>
        <translation>Capteur de température d&apos;eau - Court-circuit à la masse</translation>
    </message>
    <message>
        <source>Water temperature sensor - Short circuit to plus</source>
        <translation>Capteur de température d&apos;eau - Court-circuit au plus</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too Low temperature</source>
        <translation>Capteur de température d&apos;eau - Température trop basse</translation>
    </message>
    <message>
        <source>Water temperature sensor - Too high temperature</source>
        <translation>Capteur de température d&apos;eau - Température trop élevée</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]:</source>
        <translation>Température d&apos;eau [°C] :</translation>
    </message>
    <message>
        <source>not a standard code</source>
        <translation>code non standard</translation>
    </message>
</context>
<context>
    <name>TFormDisplay</name>
    <message>
        <source> and %1 more times</source>
        <translation> et encore %1 fois</translation>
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
        <translation>Courant1 [A]</translation>
    </message>
    <message>
        <source>Current2 [A]</source>
        <translation>Courant2 [A]</translation>
    </message>
    <message>
        <source>Current3 [A]</source>
        <translation>Courant3 [A]</translation>
    </message>
    <message>
        <source>Current4 [A]</source>
        <translation>Courant4 [A]</translation>
    </message>
    <message>
        <source>Current5 [A]</source>
        <translation>Courant5 [A]</translation>
    </message>
    <message>
        <source>Current6 [A]</source>
        <translation>Courant6 [A]</translation>
    </message>
    <message>
        <source>Current7 [A]</source>
        <translation>Courant7 [A]</translation>
    </message>
    <message>
        <source>Current8 [A]</source>
        <translation>Courant8 [A]</translation>
    </message>
    <message>
        <source>Delay [ms]</source>
        <translation>Retard [ms]</translation>
    </message>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Émul.1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Émul.2 [V]</translation>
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
        <translation>Temps d&apos;injection gaz</translation>
    </message>
    <message>
        <source>Gas level [V]</source>
        <translation>Niveau gaz [V]</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Pression gaz</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Correction gaz 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Correction gaz 2%</translation>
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
        <translation>Essence 1 [ms]</translation>
    </message>
    <message>
        <source>Petrol 2 [ms]</source>
        <translation>Essence 2 [ms]</translation>
    </message>
    <message>
        <source>Petrol 3 [ms]</source>
        <translation>Essence 3 [ms]</translation>
    </message>
    <message>
        <source>Petrol 4 [ms]</source>
        <translation>Essence 4 [ms]</translation>
    </message>
    <message>
        <source>Petrol 5 [ms]</source>
        <translation>Essence 5 [ms]</translation>
    </message>
    <message>
        <source>Petrol 6 [ms]</source>
        <translation>Essence 6 [ms]</translation>
    </message>
    <message>
        <source>Petrol 7 [ms]</source>
        <translation>Essence 7 [ms]</translation>
    </message>
    <message>
        <source>Petrol 8 [ms]</source>
        <translation>Essence 8 [ms]</translation>
    </message>
    <message>
        <source>Petrol injection times</source>
        <translation>Temps d&apos;injection essence</translation>
    </message>
    <message>
        <source>Press. [mbar]</source>
        <translation>Press. [mbar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Référence [V]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Régime [RPM]</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Réservoir</translation>
    </message>
    <message>
        <source>The time runs backwards at line %1 (from %2 s to %3 s)%4; the parts are shown one after another.</source>
        <translation>Le temps recule à la ligne %1 (de %2 s à %3 s)%4 ; les parties sont affichées l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>Vcc [V]</source>
        <translation>Vcc [V]</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Eau [°C]</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Eau °C</translation>
    </message>
    <message>
        <source>it is larger than any trace file (%1 MB)</source>
        <translation>il est plus grand que tout fichier d&apos;enregistrement (%1 Mo)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a number</source>
        <translation>ligne %1 : &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>no column of the first line carries the title of a trace</source>
        <translation>aucune colonne de la première ligne ne porte le titre d&apos;une courbe</translation>
    </message>
    <message>
        <source>the file has no data line</source>
        <translation>le fichier n&apos;a aucune ligne de données</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
</context>
<context>
    <name>TFormFirmwareUpgrade</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3: nothing has been changed.</source>
        <translation>%1 est un firmware pour %2, mais le calculateur connecté est %3 : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is too large for a firmware file (more than %2 MB).</source>
        <translation>%1 est trop volumineux pour un fichier firmware (plus de %2 Mo).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Absolute file (*.mhx)</source>
        <translation>Fichier absolu (*.mhx)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>Application démarrée</translation>
    </message>
    <message>
        <source>Bootloader started</source>
        <translation>Chargeur d&apos;amorçage démarré</translation>
    </message>
    <message>
        <source>Checking current revision</source>
        <translation>Vérification de la révision actuelle</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Closing bootloader</source>
        <translation>Fermeture du bootloader</translation>
    </message>
    <message>
        <source>Configuration saved in %1</source>
        <translation>Configuration enregistrée dans %1</translation>
    </message>
    <message>
        <source>Downloading configuration</source>
        <translation>Écriture de la configuration</translation>
    </message>
    <message>
        <source>Erasing memory</source>
        <translation>Effacement de la mémoire</translation>
    </message>
    <message>
        <source>Error erasing flash RAM (sector %1): please retry.</source>
        <translation>Erreur d&apos;effacement de la mémoire flash (secteur %1) : veuillez réessayer.</translation>
    </message>
    <message>
        <source>Error flashing memory: please retry.</source>
        <translation>Erreur de programmation de la mémoire : veuillez réessayer.</translation>
    </message>
    <message>
        <source>Firmware file (*.flash)</source>
        <translation>Fichier firmware (*.flash)</translation>
    </message>
    <message>
        <source>Firmware for HW%1 (*.flash)</source>
        <translation>Firmware pour HW%1 (*.flash)</translation>
    </message>
    <message>
        <source>Flashing line</source>
        <translation>Programmation de la ligne</translation>
    </message>
    <message>
        <source>Flashing new firmware</source>
        <translation>Programmation du nouveau firmware</translation>
    </message>
    <message>
        <source>Flashing without a backup of the configuration.</source>
        <translation>Programmation sans sauvegarde de la configuration.</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fichier non valide</translation>
    </message>
    <message>
        <source>Monitor opened</source>
        <translation>Moniteur ouvert</translation>
    </message>
    <message>
        <source>No backup of this ECU was found in %1.</source>
        <translation>Aucune sauvegarde de ce calculateur n&apos;a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Aucun fichier firmware n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Reading the configuration the ECU holds</source>
        <translation>Lecture de la configuration du calculateur</translation>
    </message>
    <message>
        <source>Resetting ECU</source>
        <translation>Réinitialisation du calculateur</translation>
    </message>
    <message>
        <source>Sensing ECU</source>
        <translation>Détection du calculateur</translation>
    </message>
    <message>
        <source>Starting bootloader</source>
        <translation>Démarrage du bootloader</translation>
    </message>
    <message>
        <source>The ECU keeps the configuration it still held.</source>
        <translation>Le calculateur garde la configuration qu&apos;il contenait encore.</translation>
    </message>
    <message>
        <source>The ECU&apos;s bootloader did not announce itself.</source>
        <translation>Le bootloader du calculateur ne s&apos;est pas manifesté.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s monitor did not open after %1 resets.</source>
        <translation>Le moniteur du bootloader ne s&apos;est pas ouvert après %1 réinitialisations.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash, and none was written: the ECU keeps what it holds.</source>
        <translation>Impossible de lire la configuration avant la programmation, et aucune n&apos;a été écrite : le calculateur garde ce qu&apos;il contient.</translation>
    </message>
    <message>
        <source>The configuration could not be read before the flash: the ECU now has the default configuration.</source>
        <translation>Impossible de lire la configuration avant la programmation : le calculateur a maintenant la configuration par défaut.</translation>
    </message>
    <message>
        <source>The configuration could not be read, so there is no backup of it: nothing has been changed.</source>
        <translation>Impossible de lire la configuration, il n&apos;en existe donc aucune sauvegarde : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The configuration could not be read.</source>
        <translation>Impossible de lire la configuration.</translation>
    </message>
    <message>
        <source>The configuration could not be saved in %1: nothing has been changed.</source>
        <translation>Impossible d&apos;enregistrer la configuration dans %1 : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The configuration read before the flash is saved in %1.</source>
        <translation>La configuration lue avant la programmation est enregistrée dans %1.</translation>
    </message>
    <message>
        <source>The configuration was written back from %1.</source>
        <translation>La configuration a été réécrite depuis %1.</translation>
    </message>
    <message>
        <source>The counters could not be read before the flash, so they could not be written back.</source>
        <translation>Impossible de lire les compteurs avant la programmation : ils n&apos;ont donc pas pu être réécrits.</translation>
    </message>
    <message>
        <source>The counters could not be saved in %1: nothing has been changed.</source>
        <translation>Impossible d&apos;enregistrer les compteurs dans %1 : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The counters were written back from %1.</source>
        <translation>Les compteurs ont été réécrits depuis %1.</translation>
    </message>
    <message>
        <source>The flash was not confirmed.</source>
        <translation>La programmation n&apos;a pas été confirmée.</translation>
    </message>
    <message>
        <source>The new firmware does not answer.</source>
        <translation>Le nouveau firmware ne répond pas.</translation>
    </message>
    <message>
        <source>The new firmware runs, but %1 could not be written back.</source>
        <translation>Le nouveau firmware fonctionne, mais impossible de réécrire %1.</translation>
    </message>
    <message>
        <source>The new firmware runs, but not everything the ECU held before the flash is back.</source>
        <translation>Le nouveau firmware fonctionne, mais tout ce que le calculateur contenait avant la programmation n&apos;a pas été rétabli.</translation>
    </message>
    <message>
        <source>The newest backup of this ECU is %1.</source>
        <translation>La sauvegarde la plus récente de ce calculateur est %1.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Échec du port %1 : %2</translation>
    </message>
    <message>
        <source>The port is closed: the bootloader cannot be reached.</source>
        <translation>Le port est fermé : le bootloader est injoignable.</translation>
    </message>
    <message>
        <source>Turn the ECU off then on</source>
        <translation>Éteignez puis rallumez le calculateur</translation>
    </message>
    <message>
        <source>Upgrade successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Uploading current config</source>
        <translation>Lecture de la configuration actuelle</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>n&apos;est pas un fichier valide.</translation>
    </message>
    <message>
        <source>none - Blank ECU</source>
        <translation>aucune - calculateur vierge</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>la configuration</translation>
    </message>
    <message>
        <source>the counters</source>
        <translation>les compteurs</translation>
    </message>
    <message>
        <source>the strategy</source>
        <translation>la stratégie</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source> already exists.
Do you want to overwrite it ?</source>
        <translation> existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> n&apos;existe plus.</translation>
    </message>
    <message>
        <source>&amp;Log COM</source>
        <translation>&amp;Journal COM</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Auto-scan</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
    <message>
        <source>Check map</source>
        <translation>Vérifier la cartographie</translation>
    </message>
    <message>
        <source>Clear TX queue</source>
        <translation>Vider la file TX</translation>
    </message>
    <message>
        <source>Clearing ECU</source>
        <translation>Effacement du calculateur</translation>
    </message>
    <message>
        <source>Close bootloader (RST)</source>
        <translation>Fermer le bootloader (RST)</translation>
    </message>
    <message>
        <source>Compare configurations...</source>
        <translation>Comparer les configurations...</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Fichier de configuration (*.cfg);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Current configuration is unsaved.
Do you want to save it ?</source>
        <translation>La configuration actuelle n&apos;est pas enregistrée.
Voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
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
        <translation>Désactiver l&apos;électrovanne gaz</translation>
    </message>
    <message>
        <source>Disable status update</source>
        <translation>Désactiver la mise à jour de l&apos;état</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display meters</source>
        <translation>Afficher les instruments</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Écrire le calculateur</translation>
    </message>
    <message>
        <source>Download in progress</source>
        <translation>Écriture en cours</translation>
    </message>
    <message>
        <source>Drivability</source>
        <translation>Conduite</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Brochage calculateur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Emulation</source>
        <translation>Émulation</translation>
    </message>
    <message>
        <source>Enable buzzer</source>
        <translation>Activer le buzzer</translation>
    </message>
    <message>
        <source>Enable status update</source>
        <translation>Activer la mise à jour de l&apos;état</translation>
    </message>
    <message>
        <source>Error codes (DTC)</source>
        <translation>Codes défauts (DTC)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Quitter maintenant ?</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Correction lambda</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Cartographie gaz</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Injectors</source>
        <translation>Injecteurs</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s</source>
        <translation>Garder celle du logiciel</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Surveillance mémoire</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Opening file</source>
        <translation>Ouverture du fichier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Cartographie essence</translation>
    </message>
    <message>
        <source>Range Check</source>
        <translation>Contrôle des limites</translation>
    </message>
    <message>
        <source>Re&amp;set ECU</source>
        <translation>Réinitiali&amp;ser le calculateur</translation>
    </message>
    <message>
        <source>Read injection sequence</source>
        <translation>Lire la séquence d&apos;injection</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Rééchantillonner la cartographie</translation>
    </message>
    <message>
        <source>Reset gas map</source>
        <translation>Réinitialiser la cartographie gaz</translation>
    </message>
    <message>
        <source>Reset to default cfg</source>
        <translation>Rétablir la cfg par défaut</translation>
    </message>
    <message>
        <source>Resetting ECU: are you sure ?</source>
        <translation>Réinitialisation du calculateur : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Restaurer une sauvegarde...</translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Réglage sur route</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Enregistrer la configuration sous</translation>
    </message>
    <message>
        <source>Solenoid disabled</source>
        <translation>Électrovanne désactivée</translation>
    </message>
    <message>
        <source>Solenoid enabled</source>
        <translation>Électrovanne réactivée</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Réglages spéciaux</translation>
    </message>
    <message>
        <source>Supported DTCs</source>
        <translation>DTC pris en charge</translation>
    </message>
    <message>
        <source>Switch to Compensated</source>
        <translation>Passer en Compensé</translation>
    </message>
    <message>
        <source>Switch to Slave</source>
        <translation>Passer en Slave</translation>
    </message>
    <message>
        <source>Take the ECU&apos;s</source>
        <translation>Reprendre celle du calculateur</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Mode test</translation>
    </message>
    <message>
        <source>Tune gas map</source>
        <translation>Réglage cartographie gaz</translation>
    </message>
    <message>
        <source>USB interface cable</source>
        <translation>Câble d&apos;interface USB</translation>
    </message>
    <message>
        <source>USB serial adapter</source>
        <translation>Adaptateur série USB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lire le calculateur</translation>
    </message>
    <message>
        <source>Verify written configuration</source>
        <translation>Vérifier la configuration écrite</translation>
    </message>
    <message>
        <source>Version info</source>
        <translation>Infos version</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Write date</source>
        <translation>Écrire la date</translation>
    </message>
    <message>
        <source>You are about to disable the gas solenoid.
Do you want to proceed ?</source>
        <translation>Vous allez désactiver l&apos;électrovanne gaz.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Compensated LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Vous allez rétablir la configuration par défaut GPL Compensé.
Les cartographies actuelles seront perdues : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to reset the configuration to Slave LPG defaults.
You will loose current maps: are you sure ?</source>
        <translation>Vous allez rétablir la configuration par défaut GPL Slave.
Les cartographies actuelles seront perdues : êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to switch to Compensated mode.
Compensated default settings will be loaded.
Are you sure ?</source>
        <translation>Vous allez passer en mode Compensé.
Les réglages par défaut du mode Compensé seront chargés.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to switch to Slave mode.
Slave default settings will be loaded.
Are you sure ?</source>
        <translation>Vous allez passer en mode Slave.
Les réglages par défaut du mode Slave seront chargés.
Êtes-vous sûr ?</translation>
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
        <translation>On ne peut écrire que 255 octets au maximum à la fois.</translation>
    </message>
    <message>
        <source>Row %1: &quot;%2&quot; is not a byte value (0 to 255).</source>
        <translation>Ligne %1 : &quot;%2&quot; n&apos;est pas une valeur d&apos;octet (0 à 255).</translation>
    </message>
    <message>
        <source>Row %1: the address must be %2, the byte after the row before.</source>
        <translation>Ligne %1 : l&apos;adresse doit être %2, l&apos;octet qui suit la ligne précédente.</translation>
    </message>
    <message>
        <source>Row 1 needs an address (at most 0xFFFFFF).</source>
        <translation>La ligne 1 doit contenir une adresse (0xFFFFFF au maximum).</translation>
    </message>
    <message>
        <source>The bytes would run past address 0xFFFFFF.</source>
        <translation>Les octets dépasseraient l&apos;adresse 0xFFFFFF.</translation>
    </message>
    <message>
        <source>The request could not be queued.</source>
        <translation>La requête n&apos;a pas pu être mise en file d&apos;attente.</translation>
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
        <translation>Acquérir</translation>
    </message>
    <message>
        <source>Acquire petrol injection times</source>
        <translation>Acquérir les temps d&apos;injection essence</translation>
    </message>
    <message>
        <source>Activate gas map adaptive feature</source>
        <translation>Activer l&apos;auto-adaptation de la cartographie gaz</translation>
    </message>
    <message>
        <source>Activate petrol map adaptive feature</source>
        <translation>Activer l&apos;auto-adaptation de la cartographie essence</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Auto-adaptative</translation>
    </message>
    <message>
        <source>Adaptivity</source>
        <translation>Auto-adaptation</translation>
    </message>
    <message>
        <source>Adaptivity parameters</source>
        <translation>Paramètres d&apos;auto-adaptation</translation>
    </message>
    <message>
        <source>Bounding box</source>
        <translation>Zone d&apos;adaptation</translation>
    </message>
    <message>
        <source>Choose pressure reducer type</source>
        <translation>Choisir le type de détendeur</translation>
    </message>
    <message>
        <source>Choose water or gas temperature</source>
        <translation>Choisir la température d&apos;eau ou de gaz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cylindres</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylindres .....................................</translation>
    </message>
    <message>
        <source>Enter number of cylinders</source>
        <translation>Saisir le nombre de cylindres</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas map adaptive</source>
        <translation>Cartographie gaz auto-adaptative</translation>
    </message>
    <message>
        <source>Gas map settings</source>
        <translation>Réglages cartographie gaz</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Lambda clip time</source>
        <translation>Temps lambda bloquée</translation>
    </message>
    <message>
        <source>Lambda thresholds</source>
        <translation>Seuils lambda</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Pauvre</translation>
    </message>
    <message>
        <source>Lean voltage level [V]</source>
        <translation>Niveau de tension pauvre [V]</translation>
    </message>
    <message>
        <source>Max petrol time [ms]</source>
        <translation>Temps essence max [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Temps essence max [ms] ......................</translation>
    </message>
    <message>
        <source>Maximum revs [RPM]</source>
        <translation>Régime maximum [RPM]</translation>
    </message>
    <message>
        <source>Maximum revs [RPM] .........................</source>
        <translation>Régime maximum [RPM] .......................</translation>
    </message>
    <message>
        <source>Min petrol time [ms]</source>
        <translation>Temps essence min [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Temps essence min [ms] ......................</translation>
    </message>
    <message>
        <source>Minimum revs [RPM]</source>
        <translation>Régime minimum [RPM]</translation>
    </message>
    <message>
        <source>Minimum revs [RPM] .........................</source>
        <translation>Régime minimum [RPM] .......................</translation>
    </message>
    <message>
        <source>Petrol map adaptive</source>
        <translation>Cartographie essence auto-adaptative</translation>
    </message>
    <message>
        <source>Petrol map settings</source>
        <translation>Réglages cartographie essence</translation>
    </message>
    <message>
        <source>Pressure reducer</source>
        <translation>Détendeur</translation>
    </message>
    <message>
        <source>Pressure reducer .........................</source>
        <translation>Détendeur ................................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Riche</translation>
    </message>
    <message>
        <source>Rich voltage level [V]</source>
        <translation>Niveau de tension riche [V]</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a lean injection</source>
        <translation>Régler la tension de seuil lambda pour détecter un mélange pauvre</translation>
    </message>
    <message>
        <source>Set lambda threshold voltage to detect a rich injection</source>
        <translation>Régler la tension de seuil lambda pour détecter un mélange riche</translation>
    </message>
    <message>
        <source>Set max revs of adaptivity bounding box</source>
        <translation>Régler le régime maximum de la zone d&apos;adaptation</translation>
    </message>
    <message>
        <source>Set max row of adaptivity bounding box</source>
        <translation>Régler la ligne maximum de la zone d&apos;adaptation</translation>
    </message>
    <message>
        <source>Set min revs of adaptivity bounding box</source>
        <translation>Régler le régime minimum de la zone d&apos;adaptation</translation>
    </message>
    <message>
        <source>Set min row of adaptivity bounding box</source>
        <translation>Régler la ligne minimum de la zone d&apos;adaptation</translation>
    </message>
    <message>
        <source>Special settings</source>
        <translation>Réglages spéciaux</translation>
    </message>
    <message>
        <source>Start automatic acquisition of petrol injection times</source>
        <translation>Lancer l&apos;acquisition automatique des temps d&apos;injection essence</translation>
    </message>
    <message>
        <source>Temperature to switch to gas</source>
        <translation>Température de passage au gaz</translation>
    </message>
    <message>
        <source>The map is changed by this percentage</source>
        <translation>La cartographie est corrigée de ce pourcentage</translation>
    </message>
    <message>
        <source>Voltage levels [V] ................</source>
        <translation>Niveaux de tension [V] ............</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>When the lambda stays rich or lean for more than this time, the map is changed</source>
        <translation>Si la lambda reste riche ou pauvre au-delà de ce temps, la cartographie est corrigée</translation>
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
        <translation>1/4 réservoir</translation>
    </message>
    <message>
        <source>3/4 tank</source>
        <translation>3/4 réservoir</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Tension batterie</translation>
    </message>
    <message>
        <source>Differential pressure</source>
        <translation>Pression différentielle</translation>
    </message>
    <message>
        <source>Full tank</source>
        <translation>Réservoir plein</translation>
    </message>
    <message>
        <source>GND</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Gas inj. A current</source>
        <translation>Courant inj. gaz A</translation>
    </message>
    <message>
        <source>Gas inj. B current</source>
        <translation>Courant inj. gaz B</translation>
    </message>
    <message>
        <source>Gas inj. C current</source>
        <translation>Courant inj. gaz C</translation>
    </message>
    <message>
        <source>Gas inj. D current</source>
        <translation>Courant inj. gaz D</translation>
    </message>
    <message>
        <source>Gas inj. E current</source>
        <translation>Courant inj. gaz E</translation>
    </message>
    <message>
        <source>Gas inj. F current</source>
        <translation>Courant inj. gaz F</translation>
    </message>
    <message>
        <source>Gas inj. G current</source>
        <translation>Courant inj. gaz G</translation>
    </message>
    <message>
        <source>Gas inj. H current</source>
        <translation>Courant inj. gaz H</translation>
    </message>
    <message>
        <source>Gas level</source>
        <translation>Niveau gaz</translation>
    </message>
    <message>
        <source>Half tank</source>
        <translation>Demi-réservoir</translation>
    </message>
    <message>
        <source>MAP sensor</source>
        <translation>Capteur MAP</translation>
    </message>
    <message>
        <source>O2 sensor bank 1</source>
        <translation>Sonde lambda banc 1</translation>
    </message>
    <message>
        <source>O2 sensor bank 2</source>
        <translation>Sonde lambda banc 2</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Rail pressure</source>
        <translation>Pression rampe</translation>
    </message>
    <message>
        <source>Rail temperature</source>
        <translation>Température rampe</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Sensors power</source>
        <translation>Alimentation capteurs</translation>
    </message>
    <message>
        <source>Switch power</source>
        <translation>Alimentation commutateur</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Température d&apos;eau</translation>
    </message>
</context>
<context>
    <name>TFormWizard</name>
    <message>
        <source>Adjust these settings</source>
        <translation>Ajuster ces réglages</translation>
    </message>
    <message>
        <source>Cylinders .....................................</source>
        <translation>Cylindres .....................................</translation>
    </message>
    <message>
        <source>Cylinders: </source>
        <translation>Cylindres : </translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filtre extra-injections ...................</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtre full-group .........................</translation>
    </message>
    <message>
        <source>Injection sequence: </source>
        <translation>Séquence d&apos;injection : </translation>
    </message>
    <message>
        <source>Injection strategy: full-group</source>
        <translation>Stratégie d&apos;injection : full-group</translation>
    </message>
    <message>
        <source>Injection strategy: semi-sequential</source>
        <translation>Stratégie d&apos;injection : semi-séquentielle</translation>
    </message>
    <message>
        <source>Injection strategy: sequential</source>
        <translation>Stratégie d&apos;injection : séquentielle</translation>
    </message>
    <message>
        <source>Injection times: </source>
        <translation>Temps d&apos;injection : </translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Sonde lambda ..........................</translation>
    </message>
    <message>
        <source>Let the engine idle</source>
        <translation>Laisser tourner le moteur au ralenti</translation>
    </message>
    <message>
        <source>MAP sensor doesn&apos;t seem to work properly.
Please check.</source>
        <translation>Le capteur MAP semble ne pas fonctionner correctement.
Veuillez vérifier.</translation>
    </message>
    <message>
        <source>NOZZLES TOO BIG !</source>
        <translation>GICLEURS TROP GROS !</translation>
    </message>
    <message>
        <source>NOZZLES TOO SMALL !</source>
        <translation>GICLEURS TROP PETITS !</translation>
    </message>
    <message>
        <source>No lambda probe found !</source>
        <translation>Aucune sonde lambda détectée !</translation>
    </message>
    <message>
        <source>Nominal gas pressure ..........................</source>
        <translation>Pression gaz nominale .........................</translation>
    </message>
    <message>
        <source>Nozzles ok</source>
        <translation>Gicleurs OK</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Nombre de bancs ......................</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsions par tour ......................</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Rapport :</translation>
    </message>
    <message>
        <source>Rev up few times</source>
        <translation>Donner quelques coups d&apos;accélérateur</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Source du signal régime .......................</translation>
    </message>
    <message>
        <source>Source of RPM: </source>
        <translation>Source du signal régime : </translation>
    </message>
    <message>
        <source>Start the engine</source>
        <translation>Démarrer le moteur</translation>
    </message>
    <message>
        <source>Wizard finishing</source>
        <translation>Finalisation de l&apos;assistant</translation>
    </message>
    <message>
        <source>pulses per rev: </source>
        <translation>Impulsions par tour : </translation>
    </message>
</context>
<context>
    <name>TLambdaChart</name>
    <message>
        <source>Emulate1 [V]</source>
        <translation>Émul.1 [V]</translation>
    </message>
    <message>
        <source>Emulate2 [V]</source>
        <translation>Émul.2 [V]</translation>
    </message>
    <message>
        <source>Emulated lambda 1</source>
        <translation>Lambda 1 émulée</translation>
    </message>
    <message>
        <source>Emulated lambda 2</source>
        <translation>Lambda 2 émulée</translation>
    </message>
    <message>
        <source>Fuel trim 1</source>
        <translation>Correction lambda 1</translation>
    </message>
    <message>
        <source>Fuel trim 2</source>
        <translation>Correction lambda 2</translation>
    </message>
    <message>
        <source>Gas trim 1%</source>
        <translation>Correction gaz 1%</translation>
    </message>
    <message>
        <source>Gas trim 2%</source>
        <translation>Correction gaz 2%</translation>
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
        <translation>Référence</translation>
    </message>
    <message>
        <source>Reference[V]</source>
        <translation>Référence [V]</translation>
    </message>
</context>
<context>
    <name>TLinkTexts</name>
    <message>
        <source> connected on </source>
        <translation> connecté sur </translation>
    </message>
    <message>
        <source> refused</source>
        <translation> refusée</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close that program and try again.</source>
        <translation>%1 est utilisé par un autre programme : fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>Auto-scan on </source>
        <translation>Détection auto sur </translation>
    </message>
    <message>
        <source>COMPENSATED</source>
        <translation>COMPENSÉ</translation>
    </message>
    <message>
        <source>Checksum error in incoming frame, command 0x</source>
        <translation>Erreur de somme de contrôle dans la trame reçue, commande 0x</translation>
    </message>
    <message>
        <source>Checksum error in outgoing frame, command 0x</source>
        <translation>Erreur de somme de contrôle dans la trame émise, commande 0x</translation>
    </message>
    <message>
        <source>Communication breakdown !</source>
        <translation>Communication interrompue !</translation>
    </message>
    <message>
        <source>ECU not connected on </source>
        <translation>Calculateur non connecté sur </translation>
    </message>
    <message>
        <source>ECU resetted</source>
        <translation>Calculateur réinitialisé</translation>
    </message>
    <message>
        <source>ERROR: modem on </source>
        <translation>ERREUR : modem sur </translation>
    </message>
    <message>
        <source>FW</source>
        <translation>FW</translation>
    </message>
    <message>
        <source>Frame time-out error in command 0x</source>
        <translation>Délai de trame dépassé, commande 0x</translation>
    </message>
    <message>
        <source>HW</source>
        <translation>HW</translation>
    </message>
    <message>
        <source>Incoming frame incomplete, command 0x</source>
        <translation>Trame reçue incomplète, commande 0x</translation>
    </message>
    <message>
        <source>NACK received to command 0x</source>
        <translation>NACK reçu pour la commande 0x</translation>
    </message>
    <message>
        <source>No COM port found</source>
        <translation>Aucun port COM trouvé</translation>
    </message>
    <message>
        <source>No permission to open %1 (%2).</source>
        <translation>Pas d&apos;autorisation pour ouvrir %1 (%2).</translation>
    </message>
    <message>
        <source>No permission to open %1 yet: your user was added to the &quot;%2&quot; group, which counts from the next login. Log out and log in again.</source>
        <translation>Pas encore d&apos;autorisation pour ouvrir %1 : votre utilisateur a été ajouté au groupe &quot;%2&quot;, ce qui ne compte qu&apos;à partir de la prochaine connexion. Fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>No permission to open %1: add your user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>Pas d&apos;autorisation pour ouvrir %1 : ajoutez votre utilisateur au groupe &quot;%2&quot; (sudo usermod -aG %2 $USER), puis fermez la session et reconnectez-vous.</translation>
    </message>
    <message>
        <source>PC COM line break error</source>
        <translation>Erreur de rupture de ligne (break) sur le port COM du PC</translation>
    </message>
    <message>
        <source>PC COM port flush error: </source>
        <translation>Erreur de vidage des tampons du port COM du PC : </translation>
    </message>
    <message>
        <source>PC COM port framing error</source>
        <translation>Erreur de trame sur le port COM du PC</translation>
    </message>
    <message>
        <source>PC COM port full TX queue error</source>
        <translation>File TX pleine sur le port COM du PC</translation>
    </message>
    <message>
        <source>PC COM port overrun error</source>
        <translation>Erreur de débordement sur le port COM du PC</translation>
    </message>
    <message>
        <source>PC COM port parity error</source>
        <translation>Erreur de parité sur le port COM du PC</translation>
    </message>
    <message>
        <source>PC COM port write error, command 0x</source>
        <translation>Erreur d&apos;écriture sur le port COM du PC, commande 0x</translation>
    </message>
    <message>
        <source>Reset failed: check connections.</source>
        <translation>Échec de la réinitialisation : vérifiez les branchements.</translation>
    </message>
    <message>
        <source>SLAVE</source>
        <translation>SLAVE</translation>
    </message>
    <message>
        <source>Transmit queue full, command 0x</source>
        <translation>File d&apos;émission pleine, commande 0x</translation>
    </message>
    <message>
        <source>Trying on </source>
        <translation>Tentative sur </translation>
    </message>
    <message>
        <source>Unespected answer to command 0x</source>
        <translation>Réponse inattendue à la commande 0x</translation>
    </message>
    <message>
        <source>already in use</source>
        <translation>déjà utilisé</translation>
    </message>
</context>
<context>
    <name>TLivePanel</name>
    <message>
        <source>Bank 1</source>
        <translation>Banc 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banc 2</translation>
    </message>
    <message>
        <source>Fuel trim</source>
        <translation>Correction lambda</translation>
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
        <translation>Séquence d&apos;injection</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Petrol [ms]</source>
        <translation>Essence [ms]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Pression [bar]</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message>
        <source>Reducer [°C]</source>
        <translation>Détendeur [°C]</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Sampling period [ms]</source>
        <translation>Période d&apos;échantillonnage [ms]</translation>
    </message>
    <message>
        <source>Toggle fuel</source>
        <translation>Changer de carburant</translation>
    </message>
    <message>
        <source>Trim speed lean [%]</source>
        <translation>Vitesse correction pauvre [%]</translation>
    </message>
    <message>
        <source>Trim speed rich [%]</source>
        <translation>Vitesse correction riche [%]</translation>
    </message>
</context>
<context>
    <name>TMapCheck</name>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
</context>
<context>
    <name>TMapEditors</name>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Advance 1</source>
        <translation>Avance 1</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Régime moteur [RPM]</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Cartographie gaz</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Temps d&apos;injection essence [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Cartographie essence</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to CNG STD defaults.
Are you sure ?</source>
        <translation>Réinitialisation de la table de correction pression gaz aux valeurs par défaut CNG STD.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG HP defaults.
Are you sure ?</source>
        <translation>Réinitialisation de la table de correction pression gaz aux valeurs par défaut LPG HP.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG MP defaults.
Are you sure ?</source>
        <translation>Réinitialisation de la table de correction pression gaz aux valeurs par défaut LPG MP.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Resetting gas pressure correction table to LPG STD defaults.
Are you sure ?</source>
        <translation>Réinitialisation de la table de correction pression gaz aux valeurs par défaut LPG STD.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>The clipboard holds &quot;%1&quot; (line %2, cell %3), which is not a number.
Nothing has been pasted.</source>
        <translation>Le presse-papiers contient &quot;%1&quot; (ligne %2, cellule %3), qui n&apos;est pas un nombre.
Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <source>The injection sequence has no injector at position %1.
Read the injection sequence with the engine running.</source>
        <translation>La séquence d&apos;injection n&apos;a aucun injecteur en position %1.
Lisez la séquence d&apos;injection moteur tournant.</translation>
    </message>
    <message>
        <source>You are about to reset the gas temperature corrections to defaults.
Are you sure ?</source>
        <translation>Vous allez rétablir les valeurs par défaut des corrections de température gaz.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to CNG defaults.
Are you sure ?</source>
        <translation>Vous allez rétablir les cartographies par défaut GNV.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to reset the maps to LPG defaults.
Are you sure ?</source>
        <translation>Vous allez rétablir les cartographies par défaut GPL.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>You are about to reset the water&apos;s temperature corrections to defaults.
Are you sure ?</source>
        <translation>Vous allez rétablir les valeurs par défaut des corrections de température d&apos;eau.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>has not been changed.</source>
        <translation>n&apos;a pas été modifié.</translation>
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
        <translation>Pression gaz [mbar]</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Température gaz [°C]</translation>
    </message>
    <message>
        <source>Pressure samples</source>
        <translation>Échantillons de pression</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Reset gas pressure correction</source>
        <translation>Réinitialiser la correction de pression du gaz</translation>
    </message>
    <message>
        <source>Reset gas temperature correction</source>
        <translation>Réinitialiser la correction de température du gaz</translation>
    </message>
    <message>
        <source>Reset water temperature correction</source>
        <translation>Réinitialiser la correction de température d&apos;eau</translation>
    </message>
    <message>
        <source>Samples ............</source>
        <translation>Échantillons .......</translation>
    </message>
    <message>
        <source>Water&apos;s temperature [°C]</source>
        <translation>Température d&apos;eau [°C]</translation>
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
        <translation>Seuil MAP d&apos;accélération [mbar]</translation>
    </message>
    <message>
        <source>Acceleration control</source>
        <translation>Contrôle d&apos;accélération</translation>
    </message>
    <message>
        <source>Acceleration control enabled</source>
        <translation>Contrôle d&apos;accélération activé</translation>
    </message>
    <message>
        <source>Acceleration correction [%]</source>
        <translation>Correction en accélération [%]</translation>
    </message>
    <message>
        <source>Acceleration duration [ms]</source>
        <translation>Durée d&apos;accélération [ms]</translation>
    </message>
    <message>
        <source>Acceleration gradient [mbar/s]</source>
        <translation>Gradient d&apos;accélération [mbar/s]</translation>
    </message>
    <message>
        <source>Acceleration recovery [ms]</source>
        <translation>Retour d&apos;accélération [ms]</translation>
    </message>
    <message>
        <source>Acceleration sensitivity</source>
        <translation>Sensibilité d&apos;accélération</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Accélération :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>At 6000RPM</source>
        <translation>À 6000RPM</translation>
    </message>
    <message>
        <source>At idle</source>
        <translation>Au ralenti</translation>
    </message>
    <message>
        <source>Delays [ms] ........................</source>
        <translation>Retards [ms] .......................</translation>
    </message>
    <message>
        <source>Duration [ms]</source>
        <translation>Durée [ms]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Extra-injection filter</source>
        <translation>Filtre extra-injections</translation>
    </message>
    <message>
        <source>Extra-injection filter ....................</source>
        <translation>Filtre extra-injections ...................</translation>
    </message>
    <message>
        <source>Fall time [s] ............................................</source>
        <translation>Temps de descente [s] ....................................</translation>
    </message>
    <message>
        <source>Full-group filter</source>
        <translation>Filtre full-group</translation>
    </message>
    <message>
        <source>Full-group filter .........................</source>
        <translation>Filtre full-group .........................</translation>
    </message>
    <message>
        <source>Gradient [mbar/s]</source>
        <translation>Gradient [mbar/s]</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Brusque</translation>
    </message>
    <message>
        <source>Injection control</source>
        <translation>Contrôle d&apos;injection</translation>
    </message>
    <message>
        <source>Injection sequence</source>
        <translation>Séquence d&apos;injection</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Recovery [ms]</source>
        <translation>Retour [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Régime [RPM]</translation>
    </message>
    <message>
        <source>Slave delay at 6000 RPM [ms]</source>
        <translation>Retard Slave à 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slave delay at idle [ms]</source>
        <translation>Retard Slave au ralenti [ms]</translation>
    </message>
    <message>
        <source>Slave delays</source>
        <translation>Retards Slave</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Souple</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Souplesse</translation>
    </message>
    <message>
        <source>Smoothness ........................</source>
        <translation>Souplesse .........................</translation>
    </message>
    <message>
        <source>TPS [V]</source>
        <translation>TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off</source>
        <translation>Coupure TPS</translation>
    </message>
    <message>
        <source>TPS cut-off enabled</source>
        <translation>Coupure TPS activée</translation>
    </message>
    <message>
        <source>TPS cut-off fall time [s]</source>
        <translation>Temps de descente coupure TPS [s]</translation>
    </message>
    <message>
        <source>TPS cut-off revs [RPM]</source>
        <translation>Régime coupure TPS [RPM]</translation>
    </message>
    <message>
        <source>TPS cut-off threshold [V]</source>
        <translation>Seuil coupure TPS [V]</translation>
    </message>
    <message>
        <source>TPS cut-off tolerance [V]</source>
        <translation>Tolérance coupure TPS [V]</translation>
    </message>
    <message>
        <source>Tolerance [V]</source>
        <translation>Tolérance [V]</translation>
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
        <translation>Émulation</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Retard d&apos;émulation</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Régime moteur [RPM]</translation>
    </message>
    <message>
        <source>Injection times [ms]</source>
        <translation>Temps d&apos;injection [ms]</translation>
    </message>
    <message>
        <source>Lambda emulation enabled</source>
        <translation>Émulation lambda activée</translation>
    </message>
    <message>
        <source>Lambda reference voltage [V]</source>
        <translation>Tension de référence lambda [V]</translation>
    </message>
    <message>
        <source>Lambda references</source>
        <translation>Références lambda</translation>
    </message>
    <message>
        <source>Lean level [V]</source>
        <translation>Niveau pauvre [V]</translation>
    </message>
    <message>
        <source>Lean level [V] ............</source>
        <translation>Niveau pauvre [V] .........</translation>
    </message>
    <message>
        <source>Rich level [V]</source>
        <translation>Niveau riche [V]</translation>
    </message>
    <message>
        <source>Rich level [V] ............</source>
        <translation>Niveau riche [V] ..........</translation>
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
        <translation>Équilibrage</translation>
    </message>
    <message>
        <source>Delay [s] ................................</source>
        <translation>Délai [s] ................................</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Gas trim</source>
        <translation>Correction gaz</translation>
    </message>
    <message>
        <source>Gas trim enabled</source>
        <translation>Correction gaz activée</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <source>Integral lean</source>
        <translation>Intégral pauvre</translation>
    </message>
    <message>
        <source>Integral rich</source>
        <translation>Intégral riche</translation>
    </message>
    <message>
        <source>Integral.......</source>
        <translation>Intégral.......</translation>
    </message>
    <message>
        <source>Lambda integrator</source>
        <translation>Intégrateur lambda</translation>
    </message>
    <message>
        <source>Lambda strobing period [ms]</source>
        <translation>Période de lecture lambda [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at 6000 RPM [ms]</source>
        <translation>Période de lecture lambda à 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Lambda strobing period at idle [ms]</source>
        <translation>Période de lecture lambda au ralenti [ms]</translation>
    </message>
    <message>
        <source>Lean</source>
        <translation>Pauvre</translation>
    </message>
    <message>
        <source>MAP [mbar] ........................</source>
        <translation>MAP [mbar] ........................</translation>
    </message>
    <message>
        <source>Open loop</source>
        <translation>Boucle ouverte</translation>
    </message>
    <message>
        <source>Open loop MAP [mbar]</source>
        <translation>MAP boucle ouverte [mbar]</translation>
    </message>
    <message>
        <source>Open loop delay [s]</source>
        <translation>Délai boucle ouverte [s]</translation>
    </message>
    <message>
        <source>Open loop enabled</source>
        <translation>Boucle ouverte activée</translation>
    </message>
    <message>
        <source>Open loop revs [RPM]</source>
        <translation>Régime boucle ouverte [RPM]</translation>
    </message>
    <message>
        <source>Prop&apos;nal.......</source>
        <translation>Proportionnel....</translation>
    </message>
    <message>
        <source>Proportional lean</source>
        <translation>Proportionnel pauvre</translation>
    </message>
    <message>
        <source>Proportional rich</source>
        <translation>Proportionnel riche</translation>
    </message>
    <message>
        <source>Revs [RPM] ........................</source>
        <translation>Régime [RPM] ......................</translation>
    </message>
    <message>
        <source>Rich</source>
        <translation>Riche</translation>
    </message>
    <message>
        <source>Sampling [ms]..........</source>
        <translation>Échantill. [ms]........</translation>
    </message>
    <message>
        <source>Sampling at 1000 RPM [ms]</source>
        <translation>Échantillonnage à 1000 RPM [ms]</translation>
    </message>
    <message>
        <source>Sampling at 6000 RPM [ms]</source>
        <translation>Échantillonnage à 6000 RPM [ms]</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Souple</translation>
    </message>
</context>
<context>
    <name>TPageFunctions</name>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>At full throttle ............................</source>
        <translation>À pleine charge .............................</translation>
    </message>
    <message>
        <source>At idle ...............................</source>
        <translation>Au ralenti ............................</translation>
    </message>
    <message>
        <source>Back-up at full throttle</source>
        <translation>Retour essence à pleine charge</translation>
    </message>
    <message>
        <source>Back-up at full throttle: revs [RPM]</source>
        <translation>Retour à pleine charge : régime [RPM]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Retour à pleine charge : temps [ms]</translation>
    </message>
    <message>
        <source>Back-up at idle</source>
        <translation>Retour essence au ralenti</translation>
    </message>
    <message>
        <source>Back-up at idle: duration [s]</source>
        <translation>Retour au ralenti : durée [s]</translation>
    </message>
    <message>
        <source>Back-up at idle: revs [RPM]</source>
        <translation>Retour au ralenti : régime [RPM]</translation>
    </message>
    <message>
        <source>Back-up for low gas level</source>
        <translation>Retour essence sur niveau gaz bas</translation>
    </message>
    <message>
        <source>Back-up for low pressure</source>
        <translation>Retour essence sur pression basse</translation>
    </message>
    <message>
        <source>Back-up for low temperature</source>
        <translation>Retour essence sur température basse</translation>
    </message>
    <message>
        <source>Back-up to petrol</source>
        <translation>Retour essence</translation>
    </message>
    <message>
        <source>Cut-off</source>
        <translation>Coupure</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Décélération</translation>
    </message>
    <message>
        <source>Default back-up to petrol</source>
        <translation>Retour essence sur défaut</translation>
    </message>
    <message>
        <source>Delay [s]</source>
        <translation>Délai [s]</translation>
    </message>
    <message>
        <source>Delay [s] .........</source>
        <translation>Délai [s] .........</translation>
    </message>
    <message>
        <source>Duration [s]</source>
        <translation>Durée [s]</translation>
    </message>
    <message>
        <source>Fill-up delay [s]</source>
        <translation>Délai de remplissage [s]</translation>
    </message>
    <message>
        <source>For low gas level</source>
        <translation>Niveau gaz bas</translation>
    </message>
    <message>
        <source>For low pressure</source>
        <translation>Pression basse</translation>
    </message>
    <message>
        <source>For low temperature .....................</source>
        <translation>Température basse .......................</translation>
    </message>
    <message>
        <source>Gas power</source>
        <translation>Passage au gaz</translation>
    </message>
    <message>
        <source>Injection time [ms] vs water&apos;s temperature [°C]</source>
        <translation>Temps d&apos;injection [ms] / température d&apos;eau [°C]</translation>
    </message>
    <message>
        <source>Low gas level: delay [s]</source>
        <translation>Niveau gaz bas : délai [s]</translation>
    </message>
    <message>
        <source>Low temperature: delay [s]</source>
        <translation>Température basse : délai [s]</translation>
    </message>
    <message>
        <source>Low temperature: duration [s]</source>
        <translation>Température basse : durée [s]</translation>
    </message>
    <message>
        <source>Mono-fuel</source>
        <translation>Monocarburant</translation>
    </message>
    <message>
        <source>Overlap time [ms]</source>
        <translation>Temps de chevauchement [ms]</translation>
    </message>
    <message>
        <source>Revs [RPM]</source>
        <translation>Régime [RPM]</translation>
    </message>
    <message>
        <source>Start on gas</source>
        <translation>Démarrage au gaz</translation>
    </message>
    <message>
        <source>Start on gas prime time</source>
        <translation>Pré-injection au démarrage gaz</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>Condition de commutation</translation>
    </message>
    <message>
        <source>Switch condition ......................</source>
        <translation>Condition de commutation ..............</translation>
    </message>
    <message>
        <source>Switch delay [s]</source>
        <translation>Délai de commutation [s]</translation>
    </message>
    <message>
        <source>Switch revs [RPM]</source>
        <translation>Régime de commutation [RPM]</translation>
    </message>
    <message>
        <source>Switch temperature [°C]</source>
        <translation>Température de commutation [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Température [°C]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Temps [ms]</translation>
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
        <translation>Admission</translation>
    </message>
    <message>
        <source>Aspiration ....................................</source>
        <translation>Admission .....................................</translation>
    </message>
    <message>
        <source>CNG</source>
        <translation>GNV</translation>
    </message>
    <message>
        <source>Crank / Cam shaft</source>
        <translation>Vilebrequin / arbre à cames</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Bobine directe</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Gas fuel</source>
        <translation>Type de gaz</translation>
    </message>
    <message>
        <source>Gas fuel ....................................</source>
        <translation>Type de gaz .................................</translation>
    </message>
    <message>
        <source>Gas gauge sender</source>
        <translation>Jauge de niveau gaz</translation>
    </message>
    <message>
        <source>Gas gauge sender ........................</source>
        <translation>Jauge de niveau gaz .....................</translation>
    </message>
    <message>
        <source>Gas gauge thresholds [V]</source>
        <translation>Seuils de la jauge [V]</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Injecteurs gaz</translation>
    </message>
    <message>
        <source>Gas injectors ............................</source>
        <translation>Injecteurs gaz ...........................</translation>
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
        <translation>Sonde lambda</translation>
    </message>
    <message>
        <source>Lambda probe ..........................</source>
        <translation>Sonde lambda ..........................</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marque</translation>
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
        <translation>Modèle &amp; notes</translation>
    </message>
    <message>
        <source>Naturally aspirated</source>
        <translation>Atmosphérique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Number of banks</source>
        <translation>Nombre de bancs</translation>
    </message>
    <message>
        <source>Number of banks ......................</source>
        <translation>Nombre de bancs ......................</translation>
    </message>
    <message>
        <source>Pulses per rev</source>
        <translation>Impulsions par tour</translation>
    </message>
    <message>
        <source>Pulses per rev ...........................</source>
        <translation>Impulsions par tour ......................</translation>
    </message>
    <message>
        <source>Reverse custom</source>
        <translation>Personnalisée inversée</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <source>Source of RPM signal</source>
        <translation>Source du signal régime</translation>
    </message>
    <message>
        <source>Source of RPM signal ..........................</source>
        <translation>Source du signal régime .......................</translation>
    </message>
    <message>
        <source>TPS sensor range</source>
        <translation>Plage du capteur TPS</translation>
    </message>
    <message>
        <source>TPS sensor range ..............................</source>
        <translation>Plage du capteur TPS ..........................</translation>
    </message>
    <message>
        <source>Time on gas: </source>
        <translation>Temps au gaz : </translation>
    </message>
    <message>
        <source>Time on petrol: </source>
        <translation>Temps à l&apos;essence : </translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Bobine à étincelle perdue</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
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
        <translation>Tension batterie [V]</translation>
    </message>
    <message>
        <source>Gas rail pressure [mbar]</source>
        <translation>Pression rampe gaz [mbar]</translation>
    </message>
    <message>
        <source>Hold [A]</source>
        <translation>Maintien [A]</translation>
    </message>
    <message>
        <source>Hold current [A]</source>
        <translation>Courant de maintien [A]</translation>
    </message>
    <message>
        <source>Injectors driver</source>
        <translation>Pilotage des injecteurs</translation>
    </message>
    <message>
        <source>Min time [ms]</source>
        <translation>Temps min [ms]</translation>
    </message>
    <message>
        <source>Minimum opening time [ms]</source>
        <translation>Temps d&apos;ouverture minimum [ms]</translation>
    </message>
    <message>
        <source>Offset [ms]</source>
        <translation>Offset [ms]</translation>
    </message>
    <message>
        <source>Peak [ms]</source>
        <translation>Pic [ms]</translation>
    </message>
    <message>
        <source>Peak time [ms]</source>
        <translation>Temps de pic [ms]</translation>
    </message>
    <message>
        <source>Peak times [ms]</source>
        <translation>Temps de pic [ms]</translation>
    </message>
    <message>
        <source>Resist. [Ohm]</source>
        <translation>Résist. [Ohm]</translation>
    </message>
    <message>
        <source>Resistance [Ohm]</source>
        <translation>Résistance [Ohm]</translation>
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
        <translation>Pression gaz [mbar]</translation>
    </message>
    <message>
        <source>Gas pressure sensor</source>
        <translation>Capteur de pression gaz</translation>
    </message>
    <message>
        <source>Gas temperature [°C]</source>
        <translation>Température gaz [°C]</translation>
    </message>
    <message>
        <source>Gas temperature sensor</source>
        <translation>Capteur de température gaz</translation>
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
        <translation>Capteur MAP</translation>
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
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Sensor&apos;s output [V]</source>
        <translation>Sortie capteur [V]</translation>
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
        <translation>Température d&apos;eau [°C]</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Capteur de température d&apos;eau</translation>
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
        <translation>il n’a pas de colonne « %1 »</translation>
    </message>
    <message>
        <source>no cell has %1 hits (the most: %2)</source>
        <translation>aucune cellule n’a %1 passages (le plus : %2)</translation>
    </message>
    <message>
        <source>no line on gas passed the filters</source>
        <translation>aucune ligne au gaz n’a passé les filtres</translation>
    </message>
    <message>
        <source>the gas ECU&apos;s fuel trim is off in this configuration, so its trims tell nothing: turn it on and drive on gas again</source>
        <translation>la correction de mélange du calculateur gaz est désactivée dans cette configuration, ses valeurs ne disent donc rien : activez-la et roulez de nouveau au gaz</translation>
    </message>
    <message>
        <source>the traces have no line on gas</source>
        <translation>les enregistrements n’ont aucune ligne au gaz</translation>
    </message>
    <message>
        <source>the traces have no line on petrol to compare with</source>
        <translation>les enregistrements n’ont aucune ligne à l’essence pour comparer</translation>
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
        <translation>coupure</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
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
        <translation>Affichage</translation>
    </message>
    <message>
        <source>is not a valid file.</source>
        <translation>n&apos;est pas un fichier valide.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>saving to </source>
        <translation>enregistrement dans </translation>
    </message>
</context>
<context>
    <name>ambrel::TAutoTune</name>
    <message>
        <source>Acquiring gas time - don&apos;t move the throttle</source>
        <translation>Acquisition temps gaz - ne touchez pas l&apos;accélérateur</translation>
    </message>
    <message>
        <source>Acquiring petrol time - let idle</source>
        <translation>Acquisition temps essence - laissez au ralenti</translation>
    </message>
    <message>
        <source>Acquiring petrol time - rev up to %1RPM</source>
        <translation>Acquisition temps essence - montez à %1 tr/min</translation>
    </message>
    <message>
        <source>Auto-tune: gas map</source>
        <translation>Réglage automatique : cartographie gaz</translation>
    </message>
    <message>
        <source>Autotuning successful</source>
        <translation>Réglage automatique réussi</translation>
    </message>
    <message>
        <source>Finished - click EXIT</source>
        <translation>Terminé - cliquez sur QUITTER</translation>
    </message>
    <message>
        <source>Finished - click the NEXT button above</source>
        <translation>Terminé - cliquez sur le bouton SUIVANT ci-dessus</translation>
    </message>
    <message>
        <source>Let idle and press START</source>
        <translation>Laissez au ralenti et appuyez sur DÉMARRER</translation>
    </message>
    <message>
        <source>Please start the engine now...</source>
        <translation>Démarrez le moteur maintenant...</translation>
    </message>
    <message>
        <source>Pressure is too low. Please check gas lock-off solenoid.</source>
        <translation>Pression trop basse. Vérifiez l&apos;électrovanne gaz.</translation>
    </message>
    <message>
        <source>Rev up to %1RPM and press START</source>
        <translation>Montez à %1 tr/min et appuyez sur DÉMARRER</translation>
    </message>
    <message>
        <source>Switching to gas - don&apos;t move the throttle</source>
        <translation>Passage au gaz - ne touchez pas l&apos;accélérateur</translation>
    </message>
    <message>
        <source>Swtiching to petrol</source>
        <translation>Passage à l&apos;essence</translation>
    </message>
    <message>
        <source>The engine stopped: the gas map was put back as it was.</source>
        <translation>Le moteur s&apos;est arrêté : la cartographie gaz a été restaurée.</translation>
    </message>
    <message>
        <source>Unable to finish - set the map manually</source>
        <translation>Impossible de terminer - réglez la cartographie manuellement</translation>
    </message>
    <message>
        <source>Waiting to settle</source>
        <translation>Attente de stabilisation</translation>
    </message>
    <message>
        <source>Waiting to warm up the engine</source>
        <translation>Attente du réchauffement moteur</translation>
    </message>
</context>
<context>
    <name>ambrel::TDataMap</name>
    <message>
        <source>%1 is not a complete configuration file: %2.</source>
        <translation>%1 n&apos;est pas un fichier de configuration complet : %2.</translation>
    </message>
    <message>
        <source>%1%2: workbench %3, ECU %4</source>
        <translation>%1%2 : logiciel %3, calculateur %4</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the ECU may now be wrong: %1.</source>
        <translation>
            <numerusform>%n bloc du calculateur est peut-être désormais erroné : %1.</numerusform>
            <numerusform>%n blocs du calculateur sont peut-être désormais erronés : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) read back from the ECU differ from what was written or could not be read: %1.</source>
        <translation>
            <numerusform>%n bloc relu dans le calculateur diffère de ce qui a été écrit ou n&apos;a pas pu être lu : %1.</numerusform>
            <numerusform>%n blocs relus dans le calculateur diffèrent de ce qui a été écrit ou n&apos;ont pas pu être lus : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another ECU is connected: the changes it did not receive were dropped.</source>
        <translation>Un autre calculateur est connecté : les modifications qu&apos;il n&apos;a pas reçues ont été abandonnées.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Écriture terminée</translation>
    </message>
    <message>
        <source>Download failed: check connections.</source>
        <translation>Échec de l&apos;écriture : vérifiez les branchements.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Keep the workbench&apos;s configuration and write it to the ECU, or take the ECU&apos;s?</source>
        <translation>Garder la configuration du logiciel et l&apos;écrire dans le calculateur, ou reprendre celle du calculateur ?</translation>
    </message>
    <message>
        <source>Kept the workbench&apos;s changes</source>
        <translation>Modifications du logiciel gardées</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <source>Parameter out of range.</source>
        <translation>Paramètre hors limites.</translation>
    </message>
    <message>
        <source>Read from the ECU</source>
        <translation>Lu depuis le calculateur</translation>
    </message>
    <message>
        <source>The ECU holds a partly written configuration. Use Download to finish writing it.</source>
        <translation>Le calculateur contient une configuration partiellement écrite. Utilisez « Écrire le calculateur » pour terminer l&apos;écriture.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read completely. The workbench keeps its changes: use Download to write them to the ECU.</source>
        <translation>La configuration du calculateur n&apos;a pas pu être lue entièrement. Le logiciel garde ses modifications : utilisez « Écrire le calculateur » pour les écrire dans le calculateur.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read for a backup.</source>
        <translation>La configuration du calculateur n&apos;a pas pu être lue pour la sauvegarde.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be saved as a backup.</source>
        <translation>La configuration du calculateur n&apos;a pas pu être sauvegardée.</translation>
    </message>
    <message>
        <source>The port %1 failed: %2</source>
        <translation>Échec du port %1 : %2</translation>
    </message>
    <message>
        <source>The workbench holds changes the ECU has not received:</source>
        <translation>Le logiciel contient des modifications que le calculateur n&apos;a pas reçues :</translation>
    </message>
    <message>
        <source>Took the ECU&apos;s configuration: the workbench&apos;s changes were dropped</source>
        <translation>Configuration du calculateur reprise : les modifications du logiciel ont été abandonnées</translation>
    </message>
    <message>
        <source>Untitled.cfg</source>
        <translation>SansTitre.cfg</translation>
    </message>
    <message>
        <source>Upload complete</source>
        <translation>Lecture terminée</translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Use Download to write the whole configuration again.</source>
        <translation>Utilisez « Écrire le calculateur » pour réécrire toute la configuration.</translation>
    </message>
    <message>
        <source>Verification failed.</source>
        <translation>Échec de la vérification.</translation>
    </message>
    <message>
        <source>Verifying the written configuration</source>
        <translation>Vérification de la configuration écrite</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>bloc %1</translation>
    </message>
    <message>
        <source>block %1, bank %2</source>
        <translation>bloc %1, banc %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file was cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
</context>
<context>
    <name>ambrel::sim::TSimPort</name>
    <message>
        <source>Simulated ECU</source>
        <translation>Calculateur simulé</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TCheckEngineLamp</name>
    <message>
        <source>Check engine</source>
        <translation>Voyant moteur</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormAutotune</name>
    <message>
        <source>%1 RPM</source>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banc 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banc 2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Corrections:</source>
        <translation>Corrections :</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Inj. time</source>
        <translation>Temps inj.</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Map auto-tune</source>
        <translation>Réglage auto cartographie</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Target RPM</source>
        <translation>Régime cible</translation>
    </message>
    <message>
        <source>Tuning high speed</source>
        <translation>Réglage haut régime</translation>
    </message>
    <message>
        <source>Tuning idle</source>
        <translation>Réglage ralenti</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Eau °C</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCommunications</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>queued:</source>
        <translation>en attente :</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormCompare</name>
    <message numerus="yes">
        <source>%n differences.</source>
        <translation>
            <numerusform>%n différence.</numerusform>
            <numerusform>%n différences.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a configuration file</source>
        <translation>Choisir un fichier de configuration</translation>
    </message>
    <message>
        <source>Choose the two configurations and press Compare.</source>
        <translation>Choisissez les deux configurations et cliquez sur Comparer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare configurations</source>
        <translation>Comparer les configurations</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Comparer :</translation>
    </message>
    <message>
        <source>Configuration file (*.cfg);;All files (*.*)</source>
        <translation>Fichier de configuration (*.cfg);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Configuration file...</source>
        <translation>Fichier de configuration...</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>ECU</source>
        <translation>Calculateur</translation>
    </message>
    <message>
        <source>Emulation delays</source>
        <translation>Retards d&apos;émulation</translation>
    </message>
    <message>
        <source>Emulation delays: RPM axis</source>
        <translation>Retards d&apos;émulation : axe régime</translation>
    </message>
    <message>
        <source>Emulation delays: load axis</source>
        <translation>Retards d&apos;émulation : axe charge</translation>
    </message>
    <message>
        <source>Factory defaults</source>
        <translation>Valeurs d&apos;usine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>First configuration</source>
        <translation>Première configuration</translation>
    </message>
    <message>
        <source>For the other side&apos;s fuel, aspiration and strategy</source>
        <translation>Pour le carburant, l&apos;admission et la stratégie de l&apos;autre côté</translation>
    </message>
    <message>
        <source>Gas level thresholds</source>
        <translation>Seuils de niveau gaz</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 1</source>
        <translation>Cartographie gaz (Compensé), banc 1</translation>
    </message>
    <message>
        <source>Gas map (Compensated), bank 2</source>
        <translation>Cartographie gaz (Compensé), banc 2</translation>
    </message>
    <message>
        <source>Gas map (Compensated): MAP axis</source>
        <translation>Cartographie gaz (Compensé) : axe MAP</translation>
    </message>
    <message>
        <source>Gas map (Compensated): RPM axis</source>
        <translation>Cartographie gaz (Compensé) : axe régime</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 1</source>
        <translation>Cartographie gaz (Slave), banc 1</translation>
    </message>
    <message>
        <source>Gas map (Slave), bank 2</source>
        <translation>Cartographie gaz (Slave), banc 2</translation>
    </message>
    <message>
        <source>Gas map (Slave): RPM axis</source>
        <translation>Cartographie gaz (Slave) : axe régime</translation>
    </message>
    <message>
        <source>Gas map (Slave): petrol time axis</source>
        <translation>Cartographie gaz (Slave) : axe temps essence</translation>
    </message>
    <message>
        <source>Gas pressure correction</source>
        <translation>Correction pression gaz</translation>
    </message>
    <message>
        <source>Gas pressure correction: pressures</source>
        <translation>Correction pression gaz : pressions</translation>
    </message>
    <message>
        <source>Gas pressure sensor: pressures</source>
        <translation>Capteur de pression gaz : pressions</translation>
    </message>
    <message>
        <source>Gas pressure sensor: volts</source>
        <translation>Capteur de pression gaz : tensions</translation>
    </message>
    <message>
        <source>Gas temperature correction</source>
        <translation>Correction température gaz</translation>
    </message>
    <message>
        <source>Gas temperature correction: temperatures</source>
        <translation>Correction température gaz : températures</translation>
    </message>
    <message>
        <source>Gas temperature sensor: temperatures</source>
        <translation>Capteur de température gaz : températures</translation>
    </message>
    <message>
        <source>Gas temperature sensor: volts</source>
        <translation>Capteur de température gaz : tensions</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 1</source>
        <translation>Temps gaz (Slave), banc 1</translation>
    </message>
    <message>
        <source>Gas times (Slave), bank 2</source>
        <translation>Temps gaz (Slave), banc 2</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Injector assignment</source>
        <translation>Affectation des injecteurs</translation>
    </message>
    <message>
        <source>Injector opening time</source>
        <translation>Temps d&apos;ouverture injecteurs</translation>
    </message>
    <message>
        <source>Injector opening time: pressure axis</source>
        <translation>Temps d&apos;ouverture injecteurs : axe pression</translation>
    </message>
    <message>
        <source>Injector opening time: voltage axis</source>
        <translation>Temps d&apos;ouverture injecteurs : axe tension</translation>
    </message>
    <message>
        <source>Lambda probe reference</source>
        <translation>Référence sonde lambda</translation>
    </message>
    <message>
        <source>MAP sensor: pressures</source>
        <translation>Capteur MAP : pressions</translation>
    </message>
    <message>
        <source>MAP sensor: volts</source>
        <translation>Capteur MAP : tensions</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>One difference.</source>
        <translation>Une différence.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Petrol map, bank 1</source>
        <translation>Cartographie essence, banc 1</translation>
    </message>
    <message>
        <source>Petrol map, bank 2</source>
        <translation>Cartographie essence, banc 2</translation>
    </message>
    <message>
        <source>Petrol map: MAP axis</source>
        <translation>Cartographie essence : axe MAP</translation>
    </message>
    <message>
        <source>Petrol map: RPM axis</source>
        <translation>Cartographie essence : axe régime</translation>
    </message>
    <message>
        <source>Read whole from the connected ECU</source>
        <translation>Lue entièrement depuis le calculateur connecté</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration</source>
        <translation>Lecture de la configuration du calculateur</translation>
    </message>
    <message>
        <source>Reading the ECU&apos;s configuration...</source>
        <translation>Lecture de la configuration du calculateur...</translation>
    </message>
    <message>
        <source>Reading the ECU: %v of %m blocks</source>
        <translation>Lecture du calculateur : %v blocs sur %m</translation>
    </message>
    <message>
        <source>Reducer temperature correction</source>
        <translation>Correction température détendeur</translation>
    </message>
    <message>
        <source>Reducer temperature correction: temperatures</source>
        <translation>Correction température détendeur : températures</translation>
    </message>
    <message>
        <source>Second configuration</source>
        <translation>Deuxième configuration</translation>
    </message>
    <message>
        <source>Start enrichment</source>
        <translation>Enrichissement au démarrage</translation>
    </message>
    <message>
        <source>Start enrichment: temperatures</source>
        <translation>Enrichissement au démarrage : températures</translation>
    </message>
    <message>
        <source>Take every value of the group from &quot;%1&quot; into the workbench</source>
        <translation>Reprendre dans le logiciel toutes les valeurs du groupe de « %1 »</translation>
    </message>
    <message>
        <source>Take the selected values from &quot;%1&quot; into the workbench</source>
        <translation>Reprendre dans le logiciel les valeurs sélectionnées de « %1 »</translation>
    </message>
    <message>
        <source>Take the value anyway?</source>
        <translation>Reprendre la valeur quand même ?</translation>
    </message>
    <message>
        <source>Take the whole group</source>
        <translation>Reprendre tout le groupe</translation>
    </message>
    <message>
        <source>Take this value</source>
        <translation>Reprendre cette valeur</translation>
    </message>
    <message>
        <source>Taking a value copies it from &quot;%1&quot; into the workbench and writes the blocks that hold it to the ECU (Undo takes it back).</source>
        <translation>Une valeur reprise est copiée de « %1 » dans le logiciel, et les blocs qui la contiennent sont écrits dans le calculateur (Annuler rétablit l&apos;ancienne valeur).</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read now: too many requests are waiting. Compare again when the transfer under way has ended.</source>
        <translation>La configuration du calculateur ne peut pas être lue maintenant : trop de requêtes sont en attente. Relancez la comparaison quand le transfert en cours sera terminé.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration cannot be read: no ECU is connected.</source>
        <translation>La configuration du calculateur ne peut pas être lue : aucun calculateur n&apos;est connecté.</translation>
    </message>
    <message>
        <source>The ECU&apos;s configuration could not be read (%1).</source>
        <translation>La configuration du calculateur n&apos;a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>The configuration the pages show</source>
        <translation>La configuration affichée dans les pages</translation>
    </message>
    <message>
        <source>The two configurations are the same.</source>
        <translation>Les deux configurations sont identiques.</translation>
    </message>
    <message>
        <source>The two sides are configurations for different strategies.</source>
        <translation>Les deux côtés sont des configurations de stratégies différentes.</translation>
    </message>
    <message numerus="yes">
        <source>The value is written to the ECU with the rest of %1, which also holds %n other value(s) in which the ECU differs from the workbench (%2). The ECU&apos;s values of those are then replaced by the workbench&apos;s.</source>
        <translation>
            <numerusform>La valeur est écrite dans le calculateur avec le reste de %1, qui contient aussi %n autre valeur pour laquelle le calculateur diffère du logiciel (%2). La valeur du calculateur est alors remplacée par celle du logiciel.</numerusform>
            <numerusform>La valeur est écrite dans le calculateur avec le reste de %1, qui contient aussi %n autres valeurs pour lesquelles le calculateur diffère du logiciel (%2). Les valeurs du calculateur sont alors remplacées par celles du logiciel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Values are only taken into the workbench: choose it as one of the two sides to take values.</source>
        <translation>Les valeurs ne peuvent être reprises que dans le logiciel : choisissez-le comme l&apos;un des deux côtés pour reprendre des valeurs.</translation>
    </message>
    <message>
        <source>Water temperature sensor: temperatures</source>
        <translation>Capteur de température d&apos;eau : températures</translation>
    </message>
    <message>
        <source>Water temperature sensor: volts</source>
        <translation>Capteur de température d&apos;eau : tensions</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Avec :</translation>
    </message>
    <message>
        <source>Workbench</source>
        <translation>Logiciel</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormDiagnostics</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clearing all counters.
Do you want to proceed ?</source>
        <translation>Remise à zéro de tous les compteurs.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Clearing trouble codes.
Do you want to proceed ?</source>
        <translation>Effacement des codes défauts.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Compteurs</translation>
    </message>
    <message>
        <source>Diagnostic Trouble Codes</source>
        <translation>Codes défauts</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Freeze frame</source>
        <translation>Données figées</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Fichier texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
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
        <translation> existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Enregistré dans %2 : %1</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>Closing this window will stop saving the acquired data.
Do you want to proceed ?</source>
        <translation>Fermer cette fenêtre arrêtera l&apos;enregistrement des données acquises.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Do you want to stop saving the acquired data ?</source>
        <translation>Voulez-vous arrêter l&apos;enregistrement des données acquises ?</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load acquisition data</source>
        <translation>Charger une acquisition</translation>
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
        <translation>Clic droit : acquisition Standard ou Minimums</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save acquisition data</source>
        <translation>Enregistrer l&apos;acquisition</translation>
    </message>
    <message>
        <source>Save acquisition data to disk</source>
        <translation>Enregistrer l&apos;acquisition sur disque</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*.*)</source>
        <translation>Fichier texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormFirmwareUpgrade</name>
    <message>
        <source>%1 is firmware for %2, but the connected ECU is %3.
Firmware made for other hardware can leave the ECU without a working program.
Flash it anyway ?</source>
        <translation>%1 est un firmware pour %2, mais le calculateur connecté est %3.
Un firmware prévu pour un autre matériel peut laisser le calculateur sans programme fonctionnel.
Programmer quand même ?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Current revision:</source>
        <translation>Révision actuelle :</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Firmware flasher</source>
        <translation>Mise à jour firmware</translation>
    </message>
    <message>
        <source>Flash new firmware ?</source>
        <translation>Programmer le nouveau firmware ?</translation>
    </message>
    <message>
        <source>Flashing procedure is on-going: The ECU won&apos;t work if you stop it now.
Are you sure you want to close the firmware flasher ?</source>
        <translation>Programmation en cours : le calculateur ne fonctionnera plus si vous l&apos;interrompez maintenant.
Voulez-vous vraiment fermer la mise à jour du firmware ?</translation>
    </message>
    <message>
        <source>New revision:</source>
        <translation>Nouvelle révision :</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Reset ECU to default Slave LPG configuration ?</source>
        <translation>Rétablir dans le calculateur la configuration par défaut GPL Slave ?</translation>
    </message>
    <message>
        <source>The ECU still holds a whole configuration after the flash.
Keep the configuration the ECU holds ?</source>
        <translation>Le calculateur contient encore une configuration complète après la programmation.
Garder la configuration du calculateur ?</translation>
    </message>
    <message>
        <source>The configuration could not be read from the ECU, so there is no backup of it.
Flashing now can lose the ECU&apos;s configuration and counters for good: the ECU would have to be set up again.
Flash without a backup ?</source>
        <translation>Impossible de lire la configuration du calculateur : il n&apos;en existe donc aucune sauvegarde.
Programmer maintenant peut faire perdre définitivement la configuration et les compteurs du calculateur : il faudrait le paramétrer à nouveau.
Programmer sans sauvegarde ?</translation>
    </message>
    <message>
        <source>Write back the newest backup of this ECU ?
%1</source>
        <translation>Réécrire la sauvegarde la plus récente de ce calculateur ?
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
        <translation>Codes défauts pris en charge</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormHistory</name>
    <message>
        <source>(not written to the ECU)</source>
        <translation>(non écrit dans le calculateur)</translation>
    </message>
    <message>
        <source>Double-click an edit to undo or redo up to it.</source>
        <translation>Double-cliquez sur une modification pour annuler ou rétablir jusqu&apos;à elle.</translation>
    </message>
    <message>
        <source>Edits of this session</source>
        <translation>Modifications de cette session</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>New history: %1</source>
        <translation>Nouvel historique : %1</translation>
    </message>
    <message>
        <source>Start of the session</source>
        <translation>Début de la session</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMapCheck</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Delays</source>
        <translation>Retards</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Régime moteur [RPM]</translation>
    </message>
    <message>
        <source>Full open</source>
        <translation>Ouverture totale</translation>
    </message>
    <message>
        <source>Gas [°C]</source>
        <translation>Gaz [°C]</translation>
    </message>
    <message>
        <source>Gas map check</source>
        <translation>Contrôle cartographie gaz</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Petrol injection times [ms]</source>
        <translation>Temps d&apos;injection essence [ms]</translation>
    </message>
    <message>
        <source>Pressure [mbar]</source>
        <translation>Pression [mbar]</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Timings</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Water [°C]</source>
        <translation>Eau [°C]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormMemory</name>
    <message>
        <source> Read </source>
        <translation> Lire </translation>
    </message>
    <message>
        <source> Write </source>
        <translation> Écrire </translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>Nb</translation>
    </message>
    <message>
        <source>Load .ini</source>
        <translation>Charger .ini</translation>
    </message>
    <message>
        <source>Load .sym</source>
        <translation>Charger .sym</translation>
    </message>
    <message>
        <source>Memory watch</source>
        <translation>Surveillance mémoire</translation>
    </message>
    <message>
        <source>Note: use 0x prefix for hex notation</source>
        <translation>Remarque : utilisez le préfixe 0x pour la notation hexadécimale</translation>
    </message>
    <message>
        <source>Nothing to write: enter an address and a value in row 1.</source>
        <translation>Rien à écrire : saisissez une adresse et une valeur à la ligne 1.</translation>
    </message>
    <message>
        <source>Save .ini</source>
        <translation>Enregistrer .ini</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>The ECU is not connected: nothing was written.</source>
        <translation>Le calculateur n&apos;est pas connecté : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The memory cannot be read while another tool holds the line.</source>
        <translation>La mémoire ne peut pas être lue tant qu&apos;un autre outil occupe la ligne.</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormModify</name>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A&amp;dd %</source>
        <translation>A&amp;jouter %</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
    <message>
        <source>Bank 1+2</source>
        <translation>Banc 1+2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>D</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormOBD</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Scan tool</source>
        <translation>Valise OBD</translation>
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
        <translation>Connecteur, côté fils</translation>
    </message>
    <message>
        <source>ECU board:</source>
        <translation>Carte calculateur :</translation>
    </message>
    <message>
        <source>ECU pin-out</source>
        <translation>Brochage calculateur</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormResampleMap</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Comp.</source>
        <translation>Comp.</translation>
    </message>
    <message>
        <source>Emulation delay</source>
        <translation>Retard d&apos;émulation</translation>
    </message>
    <message>
        <source>Engine revs [RPM]</source>
        <translation>Régime moteur [RPM]</translation>
    </message>
    <message>
        <source>Error in new values. Please check.</source>
        <translation>Erreur dans les nouvelles valeurs. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>Gas map</source>
        <translation>Cartographie gaz</translation>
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
        <translation>Temps d&apos;injection essence [ms]</translation>
    </message>
    <message>
        <source>Petrol map</source>
        <translation>Cartographie essence</translation>
    </message>
    <message>
        <source>Resample map</source>
        <translation>Rééchantillonner la cartographie</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Rééchantillonnage</translation>
    </message>
    <message>
        <source>Set new</source>
        <translation>Nouvel axe</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <source>The new breakpoints must rise from the first to the last.
Nothing has been changed.</source>
        <translation>Les nouveaux points doivent être croissants du premier au dernier.
Rien n&apos;a été modifié.</translation>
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
            <numerusform>%n cellule modifiée. Roulez de nouveau au gaz et ajoutez ce trajet pour la vérifier.</numerusform>
            <numerusform>%n cellules modifiées. Roulez de nouveau au gaz et ajoutez ce trajet pour les vérifier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells to correct.</source>
        <translation>
            <numerusform>%n cellule à corriger.</numerusform>
            <numerusform>%n cellules à corriger.</numerusform>
        </translation>
    </message>
    <message>
        <source>Acquisition files (*.txt);;All files (*)</source>
        <translation>Fichiers d’acquisition (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add a drive on gas</source>
        <translation>Ajouter un trajet au gaz</translation>
    </message>
    <message>
        <source>Add a drive on petrol</source>
        <translation>Ajouter un trajet à l’essence</translation>
    </message>
    <message>
        <source>Add gas drive...</source>
        <translation>Ajouter trajet gaz...</translation>
    </message>
    <message>
        <source>Add petrol drive...</source>
        <translation>Ajouter trajet essence...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banc</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banc 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banc 2</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Each cell: its hits and the proposed change. Red: the map is lean there and the cell gets more gas; blue: rich, it gets less; grey: fewer hits than the minimum, unchanged.</source>
        <translation>Chaque cellule : ses passages et la modification proposée. Rouge : la cartographie y est pauvre et la cellule reçoit plus de gaz ; bleu : riche, elle en reçoit moins ; gris : moins de passages que le minimum, inchangée.</translation>
    </message>
    <message>
        <source>Hits: %1
Factor: %2
Old: %3
New: %4
Confidence: %5 %</source>
        <translation>Passages : %1
Facteur : %2
Ancien : %3
Nouveau : %4
Confiance : %5 %</translation>
    </message>
    <message>
        <source>Lines: %1 on petrol, %2 on gas, %3 used.</source>
        <translation>Lignes : %1 à l’essence, %2 au gaz, %3 utilisées.</translation>
    </message>
    <message>
        <source>Load a drive on petrol and a drive on gas (the Compensated strategy needs only the gas drive).</source>
        <translation>Chargez un trajet à l’essence et un trajet au gaz (la stratégie Compensated n’a besoin que du trajet au gaz).</translation>
    </message>
    <message>
        <source>Minimum hits</source>
        <translation>Passages minimum</translation>
    </message>
    <message>
        <source>Nothing to correct: %1.</source>
        <translation>Rien à corriger : %1.</translation>
    </message>
    <message>
        <source>On petrol: %1
On gas: %2</source>
        <translation>À l’essence : %1
Au gaz : %2</translation>
    </message>
    <message>
        <source>Record while driving</source>
        <translation>Enregistrer en roulant</translation>
    </message>
    <message numerus="yes">
        <source>Recorded while driving: %n drives</source>
        <translation>
            <numerusform>Enregistré en roulant : %n trajet</numerusform>
            <numerusform>Enregistré en roulant : %n trajets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recording while driving: %n lines.</source>
        <translation>
            <numerusform>Enregistrement en roulant : %n ligne.</numerusform>
            <numerusform>Enregistrement en roulant : %n lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Road tune</source>
        <translation>Réglage sur route</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Save report...</source>
        <translation>Enregistrer le rapport...</translation>
    </message>
    <message>
        <source>Smooth into neighbours</source>
        <translation>Lisser vers les voisines</translation>
    </message>
    <message>
        <source>The trace cannot be read: %1</source>
        <translation>L’enregistrement ne peut pas être lu : %1</translation>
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
        <translation>Temps essence max [ms]</translation>
    </message>
    <message>
        <source>Max petrol time [ms] ........................</source>
        <translation>Temps essence max [ms] ......................</translation>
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
        <translation>Temps essence min [ms]</translation>
    </message>
    <message>
        <source>Min petrol time [ms] ........................</source>
        <translation>Temps essence min [ms] ......................</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TFormSplash</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Ambrel Q7 Diagnostic</source>
        <translation>Ambrel Q7 Diagnostic</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation> Entrées </translation>
    </message>
    <message>
        <source> Outputs </source>
        <translation> Sorties </translation>
    </message>
    <message>
        <source>Analog input [V] .....</source>
        <translation>Entrée analog. [V] ....</translation>
    </message>
    <message>
        <source>Do you really want to exit ?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>ECU test mode</source>
        <translation>Mode test du calculateur</translation>
    </message>
    <message>
        <source>Emulated lambda 1 voltage</source>
        <translation>Tension lambda 1 émulée</translation>
    </message>
    <message>
        <source>Emulated lambda 2 voltage</source>
        <translation>Tension lambda 2 émulée</translation>
    </message>
    <message>
        <source>Emulation relay</source>
        <translation>Relais d&apos;émulation</translation>
    </message>
    <message>
        <source>Gas injectors</source>
        <translation>Injecteurs gaz</translation>
    </message>
    <message>
        <source>Gas solenoid</source>
        <translation>Électrovanne gaz</translation>
    </message>
    <message>
        <source>Period [ms]</source>
        <translation>Période [ms]</translation>
    </message>
    <message>
        <source>Petrol injectors</source>
        <translation>Injecteurs essence</translation>
    </message>
    <message>
        <source>Petrol injectors cut</source>
        <translation>Coupure injecteurs essence</translation>
    </message>
    <message>
        <source>RPM signal active</source>
        <translation>Signal régime présent</translation>
    </message>
    <message>
        <source>Switch pressed</source>
        <translation>Commutateur appuyé</translation>
    </message>
    <message>
        <source>Test mode cannot start while another tool holds the line.</source>
        <translation>Le mode test ne peut pas démarrer tant qu&apos;un autre outil occupe la ligne.</translation>
    </message>
    <message>
        <source>Test mode off</source>
        <translation>Mode test désactivé</translation>
    </message>
    <message>
        <source>Test mode on</source>
        <translation>Mode test activé</translation>
    </message>
    <message>
        <source>Test switch:</source>
        <translation>Test commutateur :</translation>
    </message>
    <message>
        <source>This feature is intended for lab tests only, use it at your own risk.</source>
        <translation>Cette fonction est réservée aux essais en laboratoire : utilisez-la à vos risques et périls.</translation>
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
        <translation>Un nouveau calculateur a été détecté : cet assistant va le configurer.

Faites chauffer le moteur jusqu&apos;à 50°C et laissez-le au ralenti.
Appuyez sur le bouton Suivant lorsque vous êtes prêt.

Utilisez le bouton Abandonner pour arrêter l&apos;assistant à tout moment.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Are you sure that you want to abort the Wizard ?</source>
        <translation>Voulez-vous vraiment abandonner l&apos;assistant ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to skip this step ?</source>
        <translation>Voulez-vous vraiment ignorer cette étape ?</translation>
    </message>
    <message>
        <source>Auto-detection in progress ...</source>
        <translation>Détection automatique en cours ...</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Banc 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Banc 2</translation>
    </message>
    <message>
        <source>Clearing configuration ...</source>
        <translation>Effacement de la configuration ...</translation>
    </message>
    <message>
        <source>Crank/cam shaft</source>
        <translation>Vilebrequin/arbre à cames</translation>
    </message>
    <message>
        <source>Direct coil</source>
        <translation>Bobine directe</translation>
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
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>Régime</translation>
    </message>
    <message>
        <source>Rev up past 2500RPM and release ...</source>
        <translation>Montez au-delà de 2500RPM et relâchez ...</translation>
    </message>
    <message>
        <source>Set-up wizard</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Wasted spark coil</source>
        <translation>Bobine à étincelle perdue</translation>
    </message>
    <message>
        <source>Water °C</source>
        <translation>Eau °C</translation>
    </message>
    <message>
        <source>Welcome to the configuration Wizard.

Please warm the engine up to 50°C and let it idle.
Press the Next button when ready.

WARNING: the current configuration will be lost.
Use the Abort button to stop the Wizard and recall the previous configuration.</source>
        <translation>Bienvenue dans l&apos;assistant de configuration.

Faites chauffer le moteur jusqu&apos;à 50°C et laissez-le au ralenti.
Appuyez sur le bouton Suivant lorsque vous êtes prêt.

ATTENTION : la configuration actuelle sera perdue.
Utilisez le bouton Abandonner pour arrêter l&apos;assistant et restaurer la configuration précédente.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Wizard has finished.</source>
        <translation>L&apos;assistant est terminé.</translation>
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
        <translation>clignote</translation>
    </message>
    <message>
        <source>off</source>
        <translation>éteint</translation>
    </message>
    <message>
        <source>on</source>
        <translation>allumé</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageFunctions</name>
    <message>
        <source>Back-up at full throttle: MAP [mbar]</source>
        <translation>Retour à pleine charge : MAP [mbar]</translation>
    </message>
    <message>
        <source>Back-up at full throttle: time [ms]</source>
        <translation>Retour à pleine charge : temps [ms]</translation>
    </message>
    <message>
        <source>MAP [mbar]</source>
        <translation>MAP [mbar]</translation>
    </message>
    <message>
        <source>Time [ms]</source>
        <translation>Temps [ms]</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TPageGeneral</name>
    <message>
        <source>Set configuration for CNG ?
The maps will be cleared.</source>
        <translation>Appliquer la configuration GNV ?
Les cartographies seront effacées.</translation>
    </message>
    <message>
        <source>Set configuration for LPG ?
The maps will be cleared.</source>
        <translation>Appliquer la configuration GPL ?
Les cartographies seront effacées.</translation>
    </message>
    <message>
        <source>Set configuration for naturally aspirated ?
The maps will be cleared.</source>
        <translation>Appliquer la configuration atmosphérique ?
Les cartographies seront effacées.</translation>
    </message>
    <message>
        <source>Set configuration for turbo ?
The maps will be cleared.</source>
        <translation>Appliquer la configuration turbo ?
Les cartographies seront effacées.</translation>
    </message>
    <message>
        <source>Setting ECU</source>
        <translation>Configuration du calculateur</translation>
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
        <translation>Fichiers récents</translation>
    </message>
</context>
<context>
    <name>ambrel::ui::TTimeOnGasLabels</name>
    <message>
        <source>Time on gas</source>
        <translation>Temps au gaz</translation>
    </message>
    <message>
        <source>Time on petrol</source>
        <translation>Temps à l&apos;essence</translation>
    </message>
</context>
</TS>
