<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Micropauze</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Rustpauze</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Laatste controle op Micropauze om %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Laatste Micropauze eindigde om %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Laatste controle op Rustpauze om %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Laatste Rustpauze eindigde om %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>geen gegevens</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source> </source>
        <comment>between duration parts</comment>
        <extracomment>Joins the parts of a duration: &quot;1 hour&quot; and &quot;5 minutes&quot; give &quot;1 hour 5 minutes&quot;</extracomment>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>Something went wrong (%1):
%2

Lumora keeps running.</source>
        <extracomment>A message box: %1 names the part of Lumora, %2 what failed</extracomment>
        <translation>Er is iets misgegaan (%1):
%2

Lumora blijft actief.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Kan %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Kan %1 niet schrijven: het is een map.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Kan niet naar de standaarduitvoer schrijven.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day month</comment>
        <extracomment>A day on the history&apos;s scale: the day of the month and the month&apos;s short name, &quot;7 Feb&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>the vendor&apos;s web site</source>
        <translation>de website van de leverancier</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Geef een e-mailadres op waarnaar uw accountgegevens kunnen worden verzonden.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>Het opgegeven e-mailadres lijkt niet geldig te zijn.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>De hulpmiddelen voor online rapportage konden niet worden verkregen.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Wachten op antwoord van de online-rapportagedienst...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Ik heb de disclaimers en gebruiksvoorwaarden gelezen en ga ermee akkoord, 
zoals vastgelegd in het downloadgedeelte van %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>De hulpmiddelen voor online rapportage zijn verkregen.

Er zijn verschillende manieren om de online rapportage van Lumora te openen.

&gt; Kies &apos;Online rapportage&apos; in het gedeelte Toetsenbordgebruik van Lumora
&gt; Klik met de rechtermuisknop op het Lumora-pictogram in de taakbalk en kies &apos;Online rapportage&apos;
&gt; Meld u aan bij %1 met de inloggegevens die naar &apos;%2&apos; zijn gestuurd</translation>
    </message>
</context>
<context>
    <name>UserNotice</name>
    <message>
        <source> </source>
        <comment>between sentences</comment>
        <extracomment>Joins the sentences of a notice</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Lumora cannot make sure that it runs only once in this session: %1.</source>
        <translation>Lumora kan niet garanderen dat het maar één keer draait in deze sessie: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Een tweede exemplaar dat nu wordt gestart, zou niet worden opgemerkt.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora kan niets opslaan: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora blijft draaien met de pauzes en houdt het gebruik van vandaag in het geheugen; het slaat dat op zodra er in de map kan worden geschreven.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>De gebruiksdatabase %1 is vergrendeld door een ander programma.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora blijft draaien en slaat het gebruik van de dag erin op zodra die vrij is.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora kon het systeeminstellingenbestand %1 niet volledig lezen: regel %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora kon het instellingenbestand %1 niet volledig lezen: regel %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora kon het systeeminstellingenbestand %1 niet volledig lezen: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora kon het instellingenbestand %1 niet volledig lezen: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Aantal andere regels die niet konden worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Het oorspronkelijke bestand wordt bewaard als %1; een nieuw bestand bevat wat kon worden gelezen, en voor de rest gelden de standaardwaarden.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Het bestand blijft ongewijzigd (%1); voor wat niet kon worden gelezen, gelden de standaardwaarden.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora kon %1 niet opslaan in het systeeminstellingenbestand %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora kon %1 niet opslaan in het instellingenbestand %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora blijft draaien met de waarden die het in het geheugen heeft.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro of rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative of analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>minuten van 0 tot 1440, of off</translation>
    </message>
    <message>
        <source>Usage: lumora [--help | --version | --export-csv FILE]
       lumora --status [--json] [--watch] | --break-now micro|rest | --show
       lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora reminds you to take breaks from the keyboard. Started without an option,
it runs in the background with an icon in the notification area.

  -h, --help             show this help and exit
      --version          show the version and exit
      --export-csv FILE  write the stored days as CSV to FILE (- for stdout)

Commands to the Lumora running in this session (over the session bus):
      --status           say what Lumora does and when the next break comes
      --json             with --status: the state as one JSON object
      --watch            with --status: a new JSON line at every change
      --break-now KIND   start a break now: micro or rest
      --quiet MINUTES    hold planned breaks for MINUTES (up to 1440); off ends
                         the quiet
      --mode MODE        switch to preventative or analysis mode
      --show             show the main window
      --quit             end Lumora

The manual page lumora(1) describes the environment variables, the files and
the signals.
</source>
        <translation>Gebruik: lumora [--help | --version | --export-csv FILE]
         lumora --status [--json] [--watch] | --break-now micro|rest | --show
         lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora herinnert u eraan pauzes van het toetsenbord te nemen. Zonder optie
gestart, draait het op de achtergrond met een pictogram in het systeemvak.

  -h, --help             deze hulp tonen en afsluiten
      --version          de versie tonen en afsluiten
      --export-csv FILE  opgeslagen dagen als CSV naar FILE (- voor stdout)

Commando&apos;s voor de Lumora die in deze sessie draait (via de sessiebus):
      --status           tonen wat Lumora doet en wanneer de volgende pauze komt
      --json             met --status: de toestand als één JSON-object
      --watch            met --status: een nieuwe JSON-regel bij elke wijziging
      --break-now KIND   nu een pauze starten: micro of rest
      --quiet MINUTES    geplande pauzes MINUTES lang uitstellen (tot 1440); off
                         beëindigt de stilte
      --mode MODE        overschakelen naar de modus preventative of analysis
      --show             het hoofdvenster tonen
      --quit             Lumora afsluiten

De handleidingpagina lumora(1) beschrijft de omgevingsvariabelen, de bestanden
en de signalen.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 heeft een bestand nodig om naar te schrijven, of - voor de standaarduitvoer.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 accepteert &apos;%2&apos; niet (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 en %2 kunnen niet samen worden opgegeven.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 hoort bij --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Probeer &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora draait niet in deze sessie.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora weigerde: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora antwoordde niet zoals verwacht: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>over %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: het antwoord van Lumora kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: de sessiebus weigerde de wijzigingen van Lumora door te geven.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: de sessiebus is gesloten.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora is beëindigd.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: de sessiebus weigerde te melden wanneer Lumora eindigt.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumora is gevraagd te stoppen, maar draait nog.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: Preventiemodus</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: Analysemodus</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, er loopt een pauze (nog %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Rustpauze</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Micropauze</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, volgende %1 om %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, tot nu toe niet nodig</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, vandaag geen pauzes meer</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Stil tot %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Toetsenbordgebruik vandaag: %1 min van %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora draait niet: er is geen sessiebus.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Toetsenbordgebruik per dag</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Toetsenbordgebruik over de dag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday day</comment>
        <extracomment>A row of the history&apos;s heat map: the weekday&apos;s short name and the day, &quot;Mon 7&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month year</comment>
        <extracomment>The first row of a year on the history&apos;s heat map: &quot;Jan 2012&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryView</name>
    <message>
        <source>Lumora History</source>
        <translation>Lumora-geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Tonen</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Getoonde dagen</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Afgelopen %n dag</numerusform>
            <numerusform>Afgelopen %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Toetsenbordgebruik per dag. Rood met markering: boven de daglimiet; stippellijn: de daglimiet.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Toetsenbordgebruik per kwartier, 00:00 tot 24:00. Donkerder: meer minuten met gebruik; grijs: Lumora was niet actief.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Nog geen geschiedenis</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (vandaag)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: geen gebruik vastgelegd.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: geen toetsenbordgebruik.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: eerst actief %2, laatst actief %3, totaal %4, langste ononderbroken gebruik %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, boven de daglimiet van %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n dag geëxporteerd naar %1.</numerusform>
            <numerusform>%n dagen geëxporteerd naar %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>De geschiedenis is niet geëxporteerd. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Geschiedenis exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora draait al in deze sessie, maar het venster kon niet worden getoond: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: een tweede start zal het venster niet tonen: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora heeft een grafische bureaubladsessie nodig: DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora kon het instellingenbestand %1 niet lezen: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora kon het instellingenbestand %1 niet schrijven: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora kon de instellingenbestanden %1 en %2 niet gebruiken%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora kon niet starten: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>Onder Wayland ziet Lumora maar een deel van uw toetsenbordactiviteit (zie &apos;Volgende melding&apos;).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Probeer &apos;lumora-report --help&apos;.</translation>
    </message>
    <message>
        <source>Usage: lumora-report [OPTION]...
The report service of Lumora: POST /soap takes the program&apos;s sign-ups and daily usage,
GET /report shows a user&apos;s report, GET /health answers 200 while the database answers.

  --listen HOST:PORT            where to listen (default 127.0.0.1:8080; port 0 picks one)
  --data DIR                    keep the SQLite database in DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, or an SQLite file
  --signups-per-hour N          sign-ups one address may make in an hour (default 10; 0: any)
  --trust-forwarded-for         count sign-ups by X-Forwarded-For from a proxy on this host
  --threads N                   workers that serve whole requests (default 16)
  --request-time-limit SECONDS  time a connection has for its whole request (default 10)
  --connections-per-address N   connections one address may hold open (default 16; 0: any)
  --tls-certificate FILE        speak HTTPS with this PEM certificate chain (with --tls-key)
  --tls-key FILE                the PEM private key of --tls-certificate
  -h, --help                    show this help and exit
  --version                     show the version and exit

Without --data or --database the database is lumora-report.db in $STATE_DIRECTORY, else
in $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
may hold the database address instead, which keeps a password out of the process list.
</source>
        <translation>Gebruik: lumora-report [OPTION]...
De rapportagedienst van Lumora: POST /soap neemt aanmeldingen en dagelijks gebruik aan,
GET /report toont iemands rapport, GET /health geeft 200 zolang de database antwoordt.

  --listen HOST:PORT            waar te luisteren (standaard 127.0.0.1:8080; poort 0 kiest zelf)
  --data DIR                    de SQLite-database bewaren in DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, of een SQLite-bestand
  --signups-per-hour N          aanmeldingen per adres per uur (standaard 10; 0: onbeperkt)
  --trust-forwarded-for         aanmeldingen tellen op X-Forwarded-For van een lokale proxy
  --threads N                   workers die hele verzoeken afhandelen (standaard 16)
  --request-time-limit SECONDS  tijd van een verbinding voor het hele verzoek (standaard 10)
  --connections-per-address N   open verbindingen per adres (standaard 16; 0: onbeperkt)
  --tls-certificate FILE        HTTPS spreken met deze PEM-certificaatketen (met --tls-key)
  --tls-key FILE                de persoonlijke PEM-sleutel van --tls-certificate
  -h, --help                    deze hulp tonen en afsluiten
  --version                     de versie tonen en afsluiten

Zonder --data of --database staat de database lumora-report.db in $STATE_DIRECTORY, anders
in $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
kan in plaats daarvan het databaseadres bevatten; zo blijft een wachtwoord uit de proceslijst.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 verwacht een geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>geen gegevensmap: geef --data DIR op</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen verwacht HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie &apos;%1&apos; heeft een waarde nodig</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>optie &apos;%1&apos; neemt geen waarde aan</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate en --tls-key horen bij elkaar</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data en --database sluiten elkaar uit</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>het pad %1 is te lang voor een socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 is geen socket van deze gebruiker</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>kan niet luisteren op %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Het toetsenbordgebruik van vandaag wordt opgeslagen</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Volgende melding</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Toetsenbordgebruik vandaag</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Over Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Foutopsporing</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Toetsenbordgebruik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Preventiemodus</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Meldingen voor Micropauzes en Rustpauzes tonen bij veel toetsenbordgebruik.  Inclusief analysefuncties.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Mijn toetsenbordgebruik bijhouden voor optionele online analyse.  Zie &apos;Toetsenbordgebruik&apos;.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Meldingen instellen.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Er is geen systeemvak gevonden, daarom blijft dit venster open.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Volgende melding </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Volgende melding verplicht </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Pauze van het toetsenbord sinds de laatste meldingscontrole</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Pauze nodig om de volgende melding te voorkomen </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Totaal gebruik</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Langste ononderbroken gebruik</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Dagelijkse toetsenbordlimiet uu:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Dagelijkse toetsenbordlimiet</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Vandaag, 00:00 tot 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Online rapportage</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Geschiedenis...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Klik op de onderstaande link om de online help in uw webbrowser te bekijken.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Naar nieuwere versies van Lumora zoeken</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Een wereldbol</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Gemaakt voor het Linux-bureaublad.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Het gebruikspatroon tonen</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Het schema tonen</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Vandaag tot nu toe: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minuut met toetsenbordgebruik</numerusform>
            <numerusform>%n minuten met toetsenbordgebruik</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minuut inactief</numerusform>
            <numerusform>%n minuten inactief</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Toetsenbordgebruik van vandaag per minuut</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Vandaag, 00:00 tot 24:00: donker = toetsenbord gebruikt, licht = inactief, leeg = Lumora niet actief</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Tijd tussen Rustpauzes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Lumora-instellingen</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Micropauzes</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Micropauze van</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Eenheid van de Micropauzeduur</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minuten tussen Micropauzes</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>minuten ertussen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Melding bij Micropauze</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>annuleerbaar</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Annuleren van een Micropauze toestaan</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>uitstelbaar</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Uitstellen van een Micropauze toestaan</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Rustpauzes</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Rustpauze van</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Rustpauze van, in minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Herhalend</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Herhalende Rustpauzes</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Rustpauzes op vaste tijden</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Elke</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Micropauzes tussen Rustpauzes</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>De geselecteerde tijd verwijderen</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>De tijd toevoegen</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Nieuwe Rustpauzetijd</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Rustpauzetijden</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Melding bij Rustpauze</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Annuleren van een Rustpauze toestaan</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Uitstellen van een Rustpauze toestaan</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Pauzes uitstellen bij programma&apos;s op volledig scherm en bij &apos;Niet storen&apos;</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Voer een numerieke waarde in voor de frequentie van Micropauzes</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>De frequentie van Micropauzes moet tussen 2 minuten en 45 minuten liggen</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Voer een numerieke waarde in voor de duur van een Micropauze</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>De duur van een Micropauze moet tussen 15 seconden en 15 minuten liggen</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Voer een numerieke waarde in voor de duur van een Rustpauze</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>De duur van een Rustpauze moet tussen 15 seconden en 60 minuten liggen</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>De melding bij een Micropauze moet 2 tot 30 tekens lang zijn</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>De melding bij een Rustpauze moet 2 tot 30 tekens lang zijn</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Gebruik numerieke waarden voor de tijdinstellingen.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>De tijd tussen Rustpauzes moet tussen 10 minuten en 12 uur liggen.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>De instellingen konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Pauzes uitstellen tijdens gesprekken en terwijl de microfoon of camera in gebruik is</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Pauzes uitstellen tijdens gesprekken en terwijl de
microfoon of camera in gebruik is</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>en bij deze programma&apos;s</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programma&apos;s waarbij pauzes wachten</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>bijvoorbeeld zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Programmanamen, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Een geluid afspelen wanneer een pauze begint en eindigt</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Micropauze nu</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Rustpauze nu</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>Meldingen &amp;instellen</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>1 uur stil</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>&amp;Online rapportage</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Lumora afsluiten</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Preventiemodus</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5 minuten uitstellen</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Lumora-melding</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Deze pauze nu beëindigen</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5 minuten uitstellen</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Deze pauze uitstellen; hij komt over 5 minuten terug</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. Langste pauze sindsdien was %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. Langste pauze sindsdien was %2 (2 minuten vereist).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1: nog %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>De hulppagina %1 kon niet worden geopend</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Online rapportage</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Gratis online hulpmiddelen</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 van %2 om %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Nu %1
Langste %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimaal %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pauze van %1 over 1 minuut.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Volgende update over %n minuut</numerusform>
            <numerusform>Volgende update over %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Klik op de link links om online hulpmiddelen te verkrijgen</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>binnen een minuut</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>over %n min</numerusform>
            <numerusform>over %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumora: %1 %2 (%3)</source>
        <extracomment>The tray&apos;s tooltip: &quot;Lumora: Micro Pause in 5 min (10:21)&quot;</extracomment>
        <translation>Lumora: %1 %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>over %n minuut</numerusform>
            <numerusform>over %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Stil tot %1; pauzes wachten</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Stil; pauzes wachten</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>Preventiemodus is actief.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>Analysemodus is actief.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Pauzes wachten: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>microfoon in gebruik</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>camera in gebruik</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>scherm wordt wakker gehouden</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 draait</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Er begint een pauze</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>De pauze is voorbij</translation>
    </message>
</context>
</TS>
