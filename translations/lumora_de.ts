<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Mikropause</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Ruhepause</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Letzte Prüfung auf Mikropause um %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Letzte Mikropause endete um %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Letzte Prüfung auf Ruhepause um %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Letzte Ruhepause endete um %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>keine Angabe</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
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
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
        <translation>Etwas ist schiefgelaufen (%1):
%2

Lumora läuft weiter.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>%1 kann nicht geschrieben werden: es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day month</comment>
        <extracomment>A day on the history&apos;s scale: the day of the month and the month&apos;s short name, &quot;7 Feb&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>the vendor&apos;s web site</source>
        <translation>der Website des Anbieters</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse an, an die Ihre Kontodaten gesendet werden sollen.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>Die angegebene E-Mail-Adresse scheint nicht gültig zu sein.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Die Online-Berichtswerkzeuge konnten nicht bezogen werden.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Warten auf die Antwort des Online-Berichtsdienstes...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Ich habe die Haftungsausschlüsse und Nutzungsbedingungen gelesen und akzeptiere sie, 
wie sie im Download-Bereich von %1 festgelegt sind</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Die Online-Berichtswerkzeuge wurden erfolgreich bezogen.

Es gibt mehrere Wege zu den Online-Berichten von Lumora.

&gt; Wählen Sie „Online-Berichte“ im Bereich „Tastaturnutzung“ von Lumora
&gt; Klicken Sie mit der rechten Maustaste auf das Lumora-Symbol in der Taskleiste und wählen Sie „Online-Berichte“
&gt; Melden Sie sich bei %1 mit den an „%2“ gesendeten Zugangsdaten an</translation>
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
        <translation>Lumora kann nicht sicherstellen, dass es in dieser Sitzung nur einmal läuft: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Eine jetzt gestartete zweite Instanz würde nicht bemerkt.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora kann nichts speichern: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora läuft mit seinen Pausen weiter und behält die heutige Nutzung im Speicher; es speichert sie, sobald in den Ordner geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>Die Nutzungsdatenbank %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora läuft weiter und speichert die Nutzung des Tages darin, sobald sie frei ist.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora konnte seine Systemeinstellungsdatei %1 nicht vollständig lesen: Zeile %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora konnte seine Einstellungsdatei %1 nicht vollständig lesen: Zeile %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora konnte seine Systemeinstellungsdatei %1 nicht vollständig lesen: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora konnte seine Einstellungsdatei %1 nicht vollständig lesen: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Anzahl weiterer Zeilen, die nicht gelesen werden konnten: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Die bisherige Datei wird als %1 aufbewahrt; eine neue enthält, was gelesen werden konnte, und für den Rest gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Die Datei bleibt unverändert (%1); für das, was nicht gelesen werden konnte, gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora konnte %1 nicht in seiner Systemeinstellungsdatei %2 speichern: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora konnte %1 nicht in seiner Einstellungsdatei %2 speichern: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora läuft mit den Werten weiter, die es im Speicher hat.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro oder rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative oder analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>Minuten von 0 bis 1440 oder off</translation>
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
        <translation>Aufruf: lumora [--help | --version | --export-csv FILE]
        lumora --status [--json] [--watch] | --break-now micro|rest | --show
        lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora erinnert Sie an Pausen von der Tastatur. Ohne Option gestartet, läuft
es im Hintergrund mit einem Symbol im Benachrichtigungsfeld.

  -h, --help             diese Hilfe anzeigen und beenden
      --version          die Version anzeigen und beenden
      --export-csv FILE  gespeicherte Tage als CSV nach FILE (- für stdout)

Befehle an das in dieser Sitzung laufende Lumora (über den Sitzungsbus):
      --status           zeigen, was Lumora tut und wann die nächste Pause kommt
      --json             mit --status: der Zustand als ein JSON-Objekt
      --watch            mit --status: eine neue JSON-Zeile bei jeder Änderung
      --break-now KIND   jetzt eine Pause beginnen: micro oder rest
      --quiet MINUTES    geplante Pausen MINUTES lang zurückstellen (bis 1440);
                         off beendet die Ruhe
      --mode MODE        in den Modus preventative oder analysis wechseln
      --show             das Hauptfenster anzeigen
      --quit             Lumora beenden

Die Handbuchseite lumora(1) beschreibt die Umgebungsvariablen, die Dateien und
die Signale.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 braucht eine Datei zum Schreiben oder - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 akzeptiert &apos;%2&apos; nicht (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 gehört zu --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Versuchen Sie &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora läuft nicht in dieser Sitzung.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora hat nicht wie erwartet geantwortet: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>in %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: die Antwort von Lumora konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: der Sitzungsbus hat es abgelehnt, die Änderungen von Lumora weiterzugeben.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: der Sitzungsbus wurde geschlossen.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora wurde beendet.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: der Sitzungsbus hat es abgelehnt mitzuteilen, wann Lumora endet.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumora wurde zum Beenden aufgefordert, läuft aber noch.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: Vorbeugemodus</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: Analysemodus</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, eine Pause läuft (noch %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Ruhepause</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Mikropause</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, nächste %1 um %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, bisher nicht nötig</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, heute keine Pausen mehr</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Ruhe bis %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Tastaturnutzung heute: %1 min von %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora läuft nicht: es gibt keinen Sitzungsbus.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Tastaturnutzung pro Tag</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Tastaturnutzung über den Tag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday day</comment>
        <extracomment>A row of the history&apos;s heat map: the weekday&apos;s short name and the day, &quot;Mon 7&quot;</extracomment>
        <translation>%1 %2.</translation>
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
        <translation>Lumora-Verlauf</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Angezeigte Tage</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Letzter %n Tag</numerusform>
            <numerusform>Letzte %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Tastaturnutzung pro Tag. Rot mit Markierung: über dem Tageslimit; gestrichelte Linie: das Tageslimit.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Tastaturnutzung in jeder Viertelstunde, 00:00 bis 24:00. Dunkler: mehr Minuten mit Nutzung; grau: Lumora lief nicht.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (heute)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: keine Nutzung aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: keine Tastaturnutzung.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: zuerst aktiv %2, zuletzt aktiv %3, gesamt %4, längste ununterbrochene Nutzung %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, über dem Tageslimit von %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n Tag nach %1 exportiert.</numerusform>
            <numerusform>%n Tage nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>Der Verlauf wurde nicht exportiert. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora läuft bereits in dieser Sitzung, aber sein Fenster konnte nicht angezeigt werden: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: Ein zweiter Start wird das Fenster nicht anzeigen: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora benötigt eine grafische Desktop-Sitzung: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora konnte seine Einstellungsdatei %1 nicht lesen: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora konnte seine Einstellungsdatei %1 nicht schreiben: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora konnte seine Einstellungsdateien %1 und %2 nicht verwenden%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>Unter Wayland sieht Lumora nur einen Teil Ihrer Tastaturaktivität (siehe „Nächste Meldung“).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Versuchen Sie &apos;lumora-report --help&apos;.</translation>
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
        <translation>Aufruf: lumora-report [OPTION]...
Der Berichtsdienst von Lumora: POST /soap nimmt Anmeldungen und Tagesnutzung des Programms an,
GET /report zeigt einen Nutzerbericht, GET /health meldet 200, solange die Datenbank antwortet.

  --listen HOST:PORT            wo gelauscht wird (Standard 127.0.0.1:8080; Port 0 wählt einen)
  --data DIR                    die SQLite-Datenbank in DIR/lumora-report.db halten
  --database ADDRESS            postgresql://user@host/dbname oder eine SQLite-Datei
  --signups-per-hour N          Anmeldungen je Adresse und Stunde (Standard 10; 0: beliebig)
  --trust-forwarded-for         Anmeldungen nach X-Forwarded-For eines lokalen Proxys zählen
  --threads N                   Worker, die ganze Anfragen bedienen (Standard 16)
  --request-time-limit SECONDS  Zeit einer Verbindung für ihre ganze Anfrage (Standard 10)
  --connections-per-address N   offene Verbindungen je Adresse (Standard 16; 0: beliebig)
  --tls-certificate FILE        HTTPS mit dieser PEM-Zertifikatskette (mit --tls-key)
  --tls-key FILE                der private PEM-Schlüssel zu --tls-certificate
  -h, --help                    diese Hilfe anzeigen und beenden
  --version                     die Version anzeigen und beenden

Ohne --data oder --database liegt die Datenbank lumora-report.db in $STATE_DIRECTORY, sonst
in $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
kann stattdessen die Datenbankadresse enthalten; so bleibt ein Passwort aus der Prozessliste.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 erwartet eine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>kein Datenordner: geben Sie --data DIR an</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen erwartet HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate und --tls-key gehören zusammen</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data und --database schließen einander aus</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>der Pfad %1 ist zu lang für einen Socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 ist kein Socket dieses Benutzers</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>an %1 kann nicht gelauscht werden: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Die heutige Tastaturnutzung wird gespeichert</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Nächste Meldung</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Tastaturnutzung heute</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Über Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Tastaturnutzung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Vorbeugemodus</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Bei hoher Tastaturnutzung Meldungen für Mikropausen und Ruhepausen anzeigen.  Mit Analysefunktionen.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Meine Tastaturnutzung für eine optionale Online-Analyse aufzeichnen.  Siehe „Tastaturnutzung“.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Meldungen konfigurieren.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Es wurde kein Benachrichtigungsfeld gefunden, daher bleibt dieses Fenster offen.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Nächste Meldung </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Nächste Meldung erforderlich </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Tastaturpause seit der letzten Meldungsprüfung</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Nötige Pause, um die nächste Meldung zu vermeiden </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Gesamtnutzung</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Längste ununterbrochene Nutzung</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Tägliches Tastaturlimit hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Tägliches Tastaturlimit</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Heute, 00:00 bis 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Online-Berichte</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Um die Online-Hilfe in Ihrem Webbrowser anzuzeigen, klicken Sie bitte auf den Link unten.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Nach neueren Versionen von Lumora suchen</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Ein Globus</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Für den Linux-Desktop gemacht.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Nutzungsmuster anzeigen</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Zeitplan anzeigen</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Heute bisher: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n Minute mit Tastaturnutzung</numerusform>
            <numerusform>%n Minuten mit Tastaturnutzung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n Minute inaktiv</numerusform>
            <numerusform>%n Minuten inaktiv</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Heutige Tastaturnutzung pro Minute</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Heute, 00:00 bis 24:00: dunkel = Tastatur benutzt, hell = inaktiv, leer = Lumora lief nicht</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Zeit zwischen Ruhepausen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Lumora-Konfiguration</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Mikropausen</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Mikropause von</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Einheit der Mikropausendauer</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minuten zwischen Mikropausen</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>Minuten Abstand</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Meldung der Mikropause</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>abbrechbar</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Abbrechen einer Mikropause erlauben</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>aufschiebbar</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Aufschieben einer Mikropause erlauben</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Ruhepausen</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Ruhepause von</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Ruhepause von, in Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Wiederkehrende Ruhepausen</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Ruhepausen zu festen Zeiten</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Mikropausen zwischen Ruhepausen</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Ausgewählte Zeit entfernen</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Neue Ruhepausenzeit</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Ruhepausenzeiten</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Meldung der Ruhepause</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Abbrechen einer Ruhepause erlauben</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Aufschieben einer Ruhepause erlauben</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Pausen bei Vollbildprogrammen und „Nicht stören“ zurückstellen</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Bitte geben Sie einen Zahlenwert für die Häufigkeit der Mikropausen ein</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>Die Häufigkeit der Mikropausen muss zwischen 2 Minuten und 45 Minuten liegen</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Bitte geben Sie einen Zahlenwert für die Dauer der Mikropause ein</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>Die Dauer der Mikropause muss zwischen 15 Sekunden und 15 Minuten liegen</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Bitte geben Sie einen Zahlenwert für die Dauer der Ruhepause ein</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>Die Dauer der Ruhepause muss zwischen 15 Sekunden und 60 Minuten liegen</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>Die Meldung der Mikropause muss 2 bis 30 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>Die Meldung der Ruhepause muss 2 bis 30 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Bitte verwenden Sie Zahlenwerte für die Zeitangaben.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>Die Zeit zwischen Ruhepausen muss zwischen 10 Minuten und 12 Stunden liegen.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Pausen während Anrufen und bei aktivem Mikrofon oder aktiver Kamera zurückstellen</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Pausen während Anrufen und bei aktivem Mikrofon
oder aktiver Kamera zurückstellen</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>und bei diesen Programmen</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programme, bei denen Pausen warten</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>zum Beispiel zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Programmnamen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Einen Ton abspielen, wenn eine Pause beginnt und endet</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Mikropause jetzt</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Ruhepause jetzt</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>Meldungen &amp;konfigurieren</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>1 Stunde Ruhe</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>&amp;Online-Berichte</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Lumora beenden</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Vorbeugemodus</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt beginnen</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5 Minuten aufschieben</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Lumora-Meldung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Diese Pause jetzt beenden</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5 Minuten aufschieben</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Diese Pause aufschieben; sie kommt in 5 Minuten wieder</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. Die längste Pause seitdem war %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. Die längste Pause seitdem war %2 (2 Minuten erforderlich).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1: noch %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>Die Hilfeseite %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Online-Berichte</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Kostenlose Online-Werkzeuge</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 von %2 um %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Derzeit %1
Längste %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Mindestens %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pause von %1 in 1 Minute fällig.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Nächste Aktualisierung in %n Minute</numerusform>
            <numerusform>Nächste Aktualisierung in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Um Online-Werkzeuge zu beziehen, klicken Sie auf den Link links</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>in weniger als einer Minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>in %n Min.</numerusform>
            <numerusform>in %n Min.</numerusform>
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
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Ruhe bis %1; Pausen warten</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Ruhe; Pausen warten</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>Der Vorbeugemodus ist aktiv.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>Der Analysemodus ist aktiv.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Pausen warten: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>Mikrofon in Benutzung</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>Kamera in Benutzung</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>Bildschirm wird wach gehalten</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Eine Pause beginnt</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>Die Pause ist vorbei</translation>
    </message>
</context>
</TS>
