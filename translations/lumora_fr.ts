<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Micropause</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Pause de repos</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Dernière vérification de Micropause à %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Dernière Micropause terminée à %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Dernière vérification de Pause de repos à %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Dernière Pause de repos terminée à %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>aucune donnée</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
        <translation>Une erreur s&apos;est produite (%1)&#xa0;:
%2

Lumora continue de fonctionner.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Impossible d&apos;écrire sur la sortie standard.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>aucune</translation>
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
        <translation>le site web de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Veuillez indiquer l&apos;adresse e-mail à laquelle envoyer les informations de votre compte.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>L&apos;adresse e-mail indiquée ne semble pas valide.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Les outils de rapports en ligne n&apos;ont pas pu être obtenus.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>En attente de la réponse du service de rapports en ligne...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>J&apos;ai lu et j&apos;accepte les avertissements et les conditions générales d&apos;utilisation 
tels que définis dans la section de téléchargement de %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Les outils de rapports en ligne ont bien été obtenus.

Il existe plusieurs façons d&apos;accéder aux rapports en ligne de Lumora.

&gt; Choisissez «&#xa0;Rapports en ligne&#xa0;» dans la partie Utilisation du clavier de Lumora
&gt; Cliquez avec le bouton droit sur l&apos;icône de Lumora dans la barre des tâches et choisissez «&#xa0;Rapports en ligne&#xa0;»
&gt; Connectez-vous à %1 avec les identifiants envoyés à «&#xa0;%2&#xa0;»</translation>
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
        <translation>Lumora ne peut pas garantir qu&apos;une seule copie fonctionne dans cette session&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Une deuxième copie lancée maintenant passerait inaperçue.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora ne peut rien enregistrer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora continue de fonctionner avec ses pauses et garde en mémoire l&apos;utilisation du jour&#xa0;; il l&apos;enregistrera dès que le dossier sera accessible en écriture.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>La base de données d&apos;utilisation %1 est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora continue de fonctionner et y enregistrera l&apos;utilisation du jour dès qu&apos;elle sera libre.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora n&apos;a pas pu lire entièrement son fichier de paramètres système %1&#xa0;: ligne %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora n&apos;a pas pu lire entièrement son fichier de paramètres %1&#xa0;: ligne %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora n&apos;a pas pu lire entièrement son fichier de paramètres système %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora n&apos;a pas pu lire entièrement son fichier de paramètres %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Autres lignes illisibles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Le fichier d&apos;origine est conservé sous %1&#xa0;; un nouveau fichier contient ce qui a pu être lu, et les valeurs par défaut s&apos;appliquent au reste.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Le fichier est laissé tel quel (%1)&#xa0;; les valeurs par défaut s&apos;appliquent à ce qui n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora n&apos;a pas pu enregistrer %1 dans son fichier de paramètres système %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora n&apos;a pas pu enregistrer %1 dans son fichier de paramètres %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora continue de fonctionner avec les valeurs qu&apos;il a en mémoire.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro ou rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative ou analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>des minutes de 0 à 1440, ou off</translation>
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
        <translation>Usage&#xa0;: lumora [--help | --version | --export-csv FILE]
        lumora --status [--json] [--watch] | --break-now micro|rest | --show
        lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora vous rappelle de faire des pauses loin du clavier. Lancé sans option,
il fonctionne en arrière-plan avec une icône dans la zone de notification.

  -h, --help             affiche cette aide et quitte
      --version          affiche la version et quitte
      --export-csv FILE  exporte les jours en CSV dans FILE (- pour stdout)

Commandes pour le Lumora lancé dans cette session (via le bus de session)&#xa0;:
      --status           indique ce que fait Lumora et quand vient la pause
      --json             avec --status&#xa0;: l&apos;état en un seul objet JSON
      --watch            avec --status&#xa0;: une ligne JSON à chaque changement
      --break-now KIND   lance une pause maintenant&#xa0;: micro ou rest
      --quiet MINUTES    suspend les pauses prévues MINUTES minutes (1440 au
                         plus)&#xa0;; off met fin au silence
      --mode MODE        passe en mode preventative ou analysis
      --show             affiche la fenêtre principale
      --quit             quitte Lumora

La page de manuel lumora(1) décrit les variables d&apos;environnement, les fichiers
et les signaux.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>option inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 attend un fichier à écrire, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 attend une valeur.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 n&apos;accepte pas &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 et %2 ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 s&apos;utilise avec --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Essayez &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora ne fonctionne pas dans cette session.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora n&apos;a pas répondu comme prévu&#xa0;: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>dans %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: la réponse de Lumora n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: le bus de session a refusé de transmettre les changements de Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: le bus de session s&apos;est fermé.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: le bus de session a refusé de signaler la fin de Lumora.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumora a été prié de s&apos;arrêter, mais fonctionne toujours.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora&#xa0;: mode préventif</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora&#xa0;: mode analyse</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, une pause est en cours (encore %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Pause de repos</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Micropause</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, prochaine %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, pas nécessaire pour l&apos;instant</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, plus de pause aujourd&apos;hui</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Silence jusqu&apos;à %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Utilisation du clavier aujourd&apos;hui&#xa0;: %1 min sur %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora ne fonctionne pas&#xa0;: il n&apos;y a pas de bus de session.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Utilisation du clavier par jour</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Utilisation du clavier au fil de chaque journée</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Historique de Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Jours affichés</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>%n dernier jour</numerusform>
            <numerusform>%n derniers jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Utilisation du clavier par jour. En rouge avec une marque&#xa0;: au-delà de la limite quotidienne&#xa0;; ligne pointillée&#xa0;: la limite quotidienne.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Utilisation du clavier par quart d&apos;heure, de 00:00 à 24:00. Plus foncé&#xa0;: plus de minutes d&apos;utilisation&#xa0;; gris&#xa0;: Lumora ne fonctionnait pas.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Pas encore d&apos;historique</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1&#xa0;: aucune utilisation enregistrée.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1&#xa0;: aucune utilisation du clavier.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1&#xa0;: première activité %2, dernière activité %3, total %4, plus longue utilisation continue %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, au-delà de la limite quotidienne de %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n jour exporté vers %1.</numerusform>
            <numerusform>%n jours exportés vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>L&apos;historique n&apos;a pas été exporté. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora fonctionne déjà dans cette session, mais sa fenêtre n&apos;a pas pu être affichée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: un second démarrage n&apos;affichera pas la fenêtre&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora a besoin d&apos;une session de bureau graphique&#xa0;: DISPLAY et WAYLAND_DISPLAY ne sont pas définies.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora n&apos;a pas pu lire son fichier de paramètres %1&#xa0;: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora n&apos;a pas pu écrire son fichier de paramètres %1&#xa0;: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora n&apos;a pas pu utiliser ses fichiers de paramètres %1 et %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>Sous Wayland, Lumora ne voit qu&apos;une partie de votre activité au clavier (voir Prochain message).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Essayez &apos;lumora-report --help&apos;.</translation>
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
        <translation>Usage&#xa0;: lumora-report [OPTION]...
Service de rapports de Lumora&#xa0;: POST /soap reçoit les inscriptions et l&apos;usage quotidien,
GET /report affiche le rapport d&apos;un utilisateur, GET /health répond 200 si la base répond.

  --listen HOST:PORT            adresse d&apos;écoute (défaut 127.0.0.1:8080&#xa0;; port 0&#xa0;: automatique)
  --data DIR                    garde la base SQLite dans DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, ou un fichier SQLite
  --signups-per-hour N          inscriptions par adresse et heure (défaut 10&#xa0;; 0&#xa0;: illimité)
  --trust-forwarded-for         compte les inscriptions selon X-Forwarded-For d&apos;un proxy local
  --threads N                   threads qui servent des requêtes entières (défaut 16)
  --request-time-limit SECONDS  délai d&apos;une connexion pour toute sa requête (défaut 10)
  --connections-per-address N   connexions ouvertes par adresse (défaut 16&#xa0;; 0&#xa0;: illimité)
  --tls-certificate FILE        HTTPS avec cette chaîne de certificats PEM (avec --tls-key)
  --tls-key FILE                la clé privée PEM de --tls-certificate
  -h, --help                    affiche cette aide et quitte
  --version                     affiche la version et quitte

Sans --data ni --database, la base est lumora-report.db dans $STATE_DIRECTORY, sinon
dans $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
peut contenir l&apos;adresse de la base, ce qui tient un mot de passe hors de la liste des processus.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 attend un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>aucun dossier de données&#xa0;: indiquez --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen attend HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; attend une valeur</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate et --tls-key vont ensemble</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data et --database s&apos;excluent mutuellement</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>le chemin %1 est trop long pour un socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 n&apos;est pas un socket de cet utilisateur</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>impossible d&apos;écouter sur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Enregistrement de l&apos;utilisation du clavier de la journée</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Prochain message</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Utilisation du clavier aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>À propos de Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Utilisation du clavier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Mode préventif</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Mode analyse</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Affiche les messages de micropause et de pause de repos en cas de forte utilisation du clavier.  Inclut les fonctions d&apos;analyse.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Surveille mon utilisation du clavier pour une analyse en ligne facultative.  Voir Utilisation du clavier.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Configurer les messages.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Aucune zone de notification n&apos;a été trouvée&#xa0;: cette fenêtre reste donc ouverte.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Prochain message </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Prochain message obligatoire </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Pause du clavier depuis la dernière vérification</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Pause requise pour éviter le prochain message </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Utilisation totale</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Plus longue utilisation continue</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Limite quotidienne du clavier hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Limite quotidienne du clavier</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Aujourd&apos;hui, de 00:00 à 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Rapports en ligne</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Pour consulter l&apos;aide en ligne dans votre navigateur web, cliquez sur le lien ci-dessous.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Rechercher une version plus récente de Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Un globe</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Conçu pour le bureau Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Afficher le profil d&apos;utilisation</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Afficher le planning</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Aujourd&apos;hui jusqu&apos;ici&#xa0;: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minute d&apos;utilisation du clavier</numerusform>
            <numerusform>%n minutes d&apos;utilisation du clavier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minute d&apos;inactivité</numerusform>
            <numerusform>%n minutes d&apos;inactivité</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Utilisation du clavier aujourd&apos;hui, minute par minute</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Aujourd&apos;hui, de 00:00 à 24:00&#xa0;: foncé = clavier utilisé, clair = inactif, vide = Lumora ne fonctionnait pas</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Temps entre les Pauses de repos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Configuration de Lumora</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Micropauses</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Micropause de</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Unité de durée de la Micropause</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minutes entre les Micropauses</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>min d&apos;écart</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Message de Micropause</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>annulable</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Autoriser l&apos;annulation d&apos;une Micropause</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>reportable</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Autoriser le report d&apos;une Micropause</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Pauses de repos</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Pause de</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Durée de la Pause de repos, en minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétées</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Pauses de repos répétées</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifiées</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Pauses de repos à heures fixes</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Micropauses entre les Pauses de repos</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Retirer l&apos;heure sélectionnée</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Ajouter l&apos;heure</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Nouvelle heure de Pause de repos</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Heures des Pauses de repos</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Message de Pause de repos</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Autoriser l&apos;annulation d&apos;une Pause de repos</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Autoriser le report d&apos;une Pause de repos</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Suspendre les pauses en plein écran et en mode Ne pas déranger</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Veuillez saisir une valeur numérique pour la fréquence des Micropauses</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>La fréquence des Micropauses doit être comprise entre 2 et 45 minutes</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Veuillez saisir une valeur numérique pour la durée des Micropauses</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>La durée des Micropauses doit être comprise entre 15 secondes et 15 minutes</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Veuillez saisir une valeur numérique pour la durée des Pauses de repos</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>La durée des Pauses de repos doit être comprise entre 15 secondes et 60 minutes</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>Le message de Micropause doit compter de 2 à 30 caractères</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>Le message de Pause de repos doit compter de 2 à 30 caractères</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Veuillez utiliser des valeurs numériques pour les paramètres de temps.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>Le temps entre les Pauses de repos doit être compris entre 10 minutes et 12 heures.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Suspendre les pauses pendant les appels et l&apos;utilisation du microphone ou de la caméra</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Suspendre les pauses pendant les appels et l&apos;utilisation
du microphone ou de la caméra</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>et pendant ces programmes</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programmes pendant lesquels les pauses attendent</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>par exemple zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Noms de programmes, séparés par des virgules</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Jouer un son au début et à la fin d&apos;une pause</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Micropause maintenant</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>Pause de &amp;repos maintenant</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Configurer les messages</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Silence pendant 1 heure</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>Rapports en &amp;ligne</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Quitter Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Mode analyse</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Mode préventif</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Commencer maintenant</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Reporter de 5 min</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Message de Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Terminer cette pause maintenant</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Reporter de 5 min</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Reporter cette pause&#xa0;; elle reviendra dans 5 minutes</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. La plus longue pause depuis a duré %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. La plus longue pause depuis a duré %2 (2 minutes requises).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1&#xa0;: il reste %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>la page d&apos;aide %1 n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Rapports en ligne</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Outils en ligne gratuits</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>En cours&#xa0;: %1
Plus longue&#xa0;: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimum de %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pause de %1 dans 1 minute.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Prochaine mise à jour dans %n minute</numerusform>
            <numerusform>Prochaine mise à jour dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Pour obtenir les outils en ligne, cliquez sur le lien à gauche</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora&#xa0;: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>dans moins d&apos;une minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>dans %n min</numerusform>
            <numerusform>dans %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumora: %1 %2 (%3)</source>
        <extracomment>The tray&apos;s tooltip: &quot;Lumora: Micro Pause in 5 min (10:21)&quot;</extracomment>
        <translation>Lumora&#xa0;: %1 %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Silence jusqu&apos;à %1&#xa0;; les pauses attendent</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Silence&#xa0;; les pauses attendent</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>Le mode préventif est actif.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>Le mode analyse est actif.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Les pauses attendent&#xa0;: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>microphone utilisé</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>caméra utilisée</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>écran maintenu allumé</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 est en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Une pause commence</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>La pause est terminée</translation>
    </message>
</context>
</TS>
