<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Micropausa</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Pausa di riposo</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Ultimo controllo della Micropausa alle %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Ultima Micropausa terminata alle %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Ultimo controllo della Pausa di riposo alle %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Ultima Pausa di riposo terminata alle %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>nessun dato</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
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
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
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
        <translation>Si è verificato un errore (%1):
%2

Lumora continua a funzionare.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Impossibile scrivere %1: è una cartella.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Impossibile scrivere sullo standard output.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>nessuno</translation>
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
        <translation>il sito web del produttore</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Inserisci l&apos;indirizzo e-mail a cui inviare le informazioni del tuo account.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>L&apos;indirizzo e-mail inserito non sembra valido.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Non è stato possibile ottenere gli strumenti di report online.
Riprova più tardi.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>In attesa della risposta del servizio di report online...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Ho letto e accetto le esclusioni di responsabilità, i termini e le condizioni d&apos;uso 
definiti nella sezione download di %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Gli strumenti di report online sono stati ottenuti.

Ci sono diversi modi per accedere ai report online di Lumora.

&gt; Scegli «Report online» nell&apos;area Uso della tastiera di Lumora
&gt; Fai clic destro sull&apos;icona di Lumora nella barra delle applicazioni e scegli «Report online»
&gt; Accedi a %1 con le credenziali inviate a «%2»</translation>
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
        <translation>Lumora non può garantire che in questa sessione ne sia in esecuzione una sola copia: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Una seconda copia avviata ora passerebbe inosservata.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora non può salvare nulla: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora continua a funzionare con le sue pause e tiene in memoria l&apos;uso di oggi; lo salverà non appena la cartella sarà scrivibile.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>Il database dell&apos;uso %1 è bloccato da un altro programma.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora continua a funzionare e vi salverà l&apos;uso del giorno non appena sarà libero.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora non è riuscito a leggere per intero il file delle impostazioni di sistema %1: riga %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora non è riuscito a leggere per intero il file delle impostazioni %1: riga %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora non è riuscito a leggere per intero il file delle impostazioni di sistema %1: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora non è riuscito a leggere per intero il file delle impostazioni %1: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Altre righe non leggibili: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Il file originale è conservato come %1; uno nuovo contiene ciò che è stato possibile leggere, e per il resto valgono i valori predefiniti.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Il file resta com&apos;è (%1); per ciò che non è stato possibile leggere valgono i valori predefiniti.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora non è riuscito a salvare %1 nel file delle impostazioni di sistema %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora non è riuscito a salvare %1 nel file delle impostazioni %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora continua a funzionare con i valori che ha in memoria.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro o rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative o analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>minuti da 0 a 1440, oppure off</translation>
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
        <translation>Uso: lumora [--help | --version | --export-csv FILE]
     lumora --status [--json] [--watch] | --break-now micro|rest | --show
     lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora ti ricorda di fare pause dalla tastiera. Avviato senza opzioni,
resta in background con un&apos;icona nell&apos;area di notifica.

  -h, --help             mostra questo aiuto ed esce
      --version          mostra la versione ed esce
      --export-csv FILE  scrive i giorni salvati in CSV su FILE (- per stdout)

Comandi al Lumora in esecuzione in questa sessione (tramite il bus di sessione):
      --status           dice cosa fa Lumora e quando arriva la prossima pausa
      --json             con --status: lo stato come un unico oggetto JSON
      --watch            con --status: una nuova riga JSON a ogni cambiamento
      --break-now KIND   avvia subito una pausa: micro o rest
      --quiet MINUTES    sospende le pause previste per MINUTES minuti (fino
                         a 1440); off termina il silenzio
      --mode MODE        passa alla modalità preventative o analysis
      --show             mostra la finestra principale
      --quit             chiude Lumora

La pagina di manuale lumora(1) descrive le variabili d&apos;ambiente, i file e
i segnali.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argomento inatteso &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 richiede un file da scrivere, oppure - per lo standard output.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 richiede un valore.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 è indicato più di una volta.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 non accetta &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 non possono essere indicati insieme.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 va usato con --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Prova &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora non è in esecuzione in questa sessione.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora ha rifiutato: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora non ha risposto come previsto: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>tra %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: non è stato possibile leggere la risposta di Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: il bus di sessione ha rifiutato di inoltrare le modifiche di Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: il bus di sessione si è chiuso.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora è terminato.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: il bus di sessione ha rifiutato di segnalare quando Lumora termina.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: a Lumora è stato chiesto di terminare, ma è ancora in esecuzione.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: modalità preventiva</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: modalità analisi</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, una pausa è in corso (ancora %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Pausa di riposo</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Micropausa</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, prossima %1 alle %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, finora non necessaria</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, nessun&apos;altra pausa oggi</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Silenzio fino alle %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Uso della tastiera oggi: %1 min su %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora non è in esecuzione: non c&apos;è un bus di sessione.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Uso della tastiera al giorno</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Uso della tastiera nel corso di ogni giorno</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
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
        <translation>Cronologia di Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Giorni mostrati</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Ultimo %n giorno</numerusform>
            <numerusform>Ultimi %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Uso della tastiera al giorno. Rosso con un segno: oltre il limite giornaliero; linea tratteggiata: il limite giornaliero.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Uso della tastiera in ogni quarto d&apos;ora, dalle 00:00 alle 24:00. Più scuro: più minuti di uso; grigio: Lumora non era in esecuzione.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Ancora nessuna cronologia</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (oggi)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: nessun uso registrato.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: nessun uso della tastiera.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: prima attività %2, ultima attività %3, totale %4, uso continuo più lungo %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, oltre il limite giornaliero di %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n giorno esportato in %1.</numerusform>
            <numerusform>%n giorni esportati in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>La cronologia non è stata esportata. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Esporta cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora è già in esecuzione in questa sessione, ma non è stato possibile mostrarne la finestra: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: un secondo avvio non mostrerà la finestra: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora richiede una sessione desktop grafica: DISPLAY e WAYLAND_DISPLAY non sono impostate.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora non è riuscito a leggere il file delle impostazioni %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora non è riuscito a scrivere il file delle impostazioni %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora non è riuscito a usare i file delle impostazioni %1 e %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora non è riuscito ad avviarsi: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>Su Wayland, Lumora vede solo una parte della tua attività sulla tastiera (vedi Prossimo messaggio).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Prova &apos;lumora-report --help&apos;.</translation>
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
        <translation>Uso: lumora-report [OPTION]...
Il servizio di report di Lumora: POST /soap riceve le iscrizioni e l&apos;uso giornaliero,
GET /report mostra il report di un utente, GET /health risponde 200 se il database risponde.

  --listen HOST:PORT            dove ascoltare (predefinito 127.0.0.1:8080; porta 0: automatica)
  --data DIR                    tiene il database SQLite in DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, o un file SQLite
  --signups-per-hour N          iscrizioni per indirizzo in un&apos;ora (predefinito 10; 0: illimitate)
  --trust-forwarded-for         conta le iscrizioni per X-Forwarded-For da un proxy locale
  --threads N                   worker che servono richieste intere (predefinito 16)
  --request-time-limit SECONDS  tempo di una connessione per la richiesta (predefinito 10)
  --connections-per-address N   connessioni aperte per indirizzo (predefinito 16; 0: illimitate)
  --tls-certificate FILE        usa HTTPS con questa catena di certificati PEM (con --tls-key)
  --tls-key FILE                la chiave privata PEM di --tls-certificate
  -h, --help                    mostra questo aiuto ed esce
  --version                     mostra la versione ed esce

Senza --data o --database il database è lumora-report.db in $STATE_DIRECTORY, altrimenti
in $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
può contenere l&apos;indirizzo del database: così la password resta fuori dall&apos;elenco dei processi.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 richiede un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>nessuna cartella dei dati: indica --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen richiede HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;opzione &apos;%1&apos; non accetta valori</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate e --tls-key vanno insieme</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data e --database si escludono a vicenda</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>il percorso %1 è troppo lungo per un socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 non è un socket di questo utente</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>impossibile ascoltare su %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Salvataggio dell&apos;uso della tastiera della giornata</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Prossimo messaggio</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Uso della tastiera oggi</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Informazioni su Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Uso della tastiera</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modalità preventiva</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Modalità analisi</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Mostra i messaggi di micropausa e di pausa di riposo in caso di uso intenso della tastiera.  Include le funzioni di analisi.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Monitora il mio uso della tastiera per un&apos;analisi online facoltativa.  Vedi Uso della tastiera.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Configura i messaggi.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Non è stata trovata un&apos;area di notifica, quindi questa finestra resta aperta.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Prossimo messaggio </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Prossimo messaggio obbligatorio </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Pausa dalla tastiera dall&apos;ultimo controllo</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Pausa necessaria per evitare il prossimo messaggio </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Uso totale</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Uso continuo più lungo</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Limite giornaliero tastiera hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Limite giornaliero tastiera</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Oggi, dalle 00:00 alle 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Report online</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Per consultare la guida in linea nel browser, fai clic sul collegamento qui sotto.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Cerca versioni più recenti di Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Un globo</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Realizzato per il desktop Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Mostra lo schema di utilizzo</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Mostra la pianificazione</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Oggi finora: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minuto con uso della tastiera</numerusform>
            <numerusform>%n minuti con uso della tastiera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minuto di inattività</numerusform>
            <numerusform>%n minuti di inattività</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Uso della tastiera di oggi, minuto per minuto</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Oggi, dalle 00:00 alle 24:00: scuro = tastiera usata, chiaro = inattivo, vuoto = Lumora non in esecuzione</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Tempo tra le Pause di riposo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Configurazione di Lumora</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Micropause</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Micropausa di</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Unità di durata della Micropausa</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minuti tra le Micropause</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>min di distanza</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Messaggio della Micropausa</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>annullabile</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Consenti di annullare una Micropausa</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>rinviabile</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Consenti di rinviare una Micropausa</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Pause di riposo</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Pausa di</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Durata della Pausa di riposo, in minuti</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Ripetute</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Pause di riposo ripetute</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programmate</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Pause di riposo a orari fissi</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Micropause tra le Pause di riposo</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Rimuovi l&apos;orario selezionato</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Aggiungi l&apos;orario</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Nuovo orario della Pausa di riposo</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Orari delle Pause di riposo</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Messaggio della Pausa di riposo</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Consenti di annullare una Pausa di riposo</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Consenti di rinviare una Pausa di riposo</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Sospendi le pause a schermo intero e con Non disturbare</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Inserisci un valore numerico per la frequenza delle Micropause</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>La frequenza delle Micropause deve essere compresa tra 2 e 45 minuti</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Inserisci un valore numerico per la durata delle Micropause</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>La durata delle Micropause deve essere compresa tra 15 secondi e 15 minuti</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Inserisci un valore numerico per la durata delle Pause di riposo</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>La durata delle Pause di riposo deve essere compresa tra 15 secondi e 60 minuti</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>Il messaggio della Micropausa deve essere lungo da 2 a 30 caratteri</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>Il messaggio della Pausa di riposo deve essere lungo da 2 a 30 caratteri</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Usa valori numerici per i parametri di tempo.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>Il tempo tra le Pause di riposo deve essere compreso tra 10 minuti e 12 ore.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Non è stato possibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Sospendi le pause durante le chiamate e con il microfono o la fotocamera in uso</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Sospendi le pause durante le chiamate e con il microfono
o la fotocamera in uso</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>e con questi programmi attivi</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programmi durante i quali le pause attendono</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>ad esempio zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Nomi dei programmi, separati da virgole</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Riproduci un suono all&apos;inizio e alla fine di una pausa</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Micropausa ora</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>Pausa di &amp;riposo ora</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Configura i messaggi</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Silenzio per 1 ora</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>Report &amp;online</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Esci da Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Modalità analisi</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modalità preventiva</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Inizia ora</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Rinvia di 5 minuti</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Messaggio di Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Termina ora questa pausa</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Rinvia di 5 minuti</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Rinvia questa pausa; tornerà tra 5 minuti</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. La pausa più lunga da allora è stata di %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. La pausa più lunga da allora è stata di %2 (2 minuti richiesti).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1: ancora %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>impossibile aprire la pagina della guida %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Report online</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Strumenti online gratuiti</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 di %2 alle %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>In corso: %1
Più lunga: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimo di %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pausa di %1 tra 1 minuto.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Prossimo aggiornamento tra %n minuto</numerusform>
            <numerusform>Prossimo aggiornamento tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Per ottenere gli strumenti online fai clic sul collegamento a sinistra</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>tra meno di un minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>tra %n min</numerusform>
            <numerusform>tra %n min</numerusform>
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
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Silenzio fino alle %1; le pause attendono</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Silenzio; le pause attendono</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>La modalità preventiva è attiva.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>La modalità analisi è attiva.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Le pause attendono: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>microfono in uso</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>fotocamera in uso</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>schermo tenuto acceso</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 è in esecuzione</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Inizia una pausa</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>La pausa è finita</translation>
    </message>
</context>
</TS>
