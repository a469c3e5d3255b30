<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Mikroprzerwa</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Przerwa na odpoczynek</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Ostatnie sprawdzenie mikroprzerwy o %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Ostatnia mikroprzerwa zakończyła się o %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Ostatnie sprawdzenie przerwy na odpoczynek o %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Ostatnia przerwa na odpoczynek zakończyła się o %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>brak danych</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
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
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>Coś poszło nie tak (%1):
%2

Lumora działa dalej.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Nie można zapisać %1: to jest folder.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Nie można zapisać na standardowe wyjście.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>brak</translation>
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
        <translation>stronie producenta</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Podaj adres e-mail, na który zostaną wysłane informacje o koncie.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>Podany adres e-mail wygląda na nieprawidłowy.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Nie udało się uzyskać narzędzi raportowania online.
Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Oczekiwanie na odpowiedź usługi raportowania online...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Przeczytałem i akceptuję zastrzeżenia oraz warunki korzystania 
określone w sekcji pobierania na %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Narzędzia raportowania online zostały pomyślnie uzyskane.

Do raportów online Lumora można dotrzeć na kilka sposobów.

&gt; Wybierz „Raporty online” w obszarze Użycie klawiatury w programie Lumora
&gt; Kliknij prawym przyciskiem ikonę Lumora na pasku zadań i wybierz „Raporty online”
&gt; Zaloguj się na %1, używając danych logowania wysłanych na adres „%2”</translation>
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
        <translation>Lumora nie może zagwarantować, że w tej sesji działa tylko jedna jej kopia: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Druga kopia uruchomiona teraz nie zostałaby zauważona.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora nie może niczego zapisać: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora działa dalej, pilnuje przerw i trzyma dzisiejsze użycie w pamięci; zapisze je, gdy tylko do folderu będzie można pisać.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>Baza danych użycia %1 jest zablokowana przez inny program.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora działa dalej i zapisze w niej użycie z tego dnia, gdy tylko baza zostanie zwolniona.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora nie mogła odczytać całego systemowego pliku ustawień %1: wiersz %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora nie mogła odczytać całego pliku ustawień %1: wiersz %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora nie mogła odczytać całego systemowego pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora nie mogła odczytać całego pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Nie udało się odczytać kolejnych wierszy: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Plik w dotychczasowej postaci zachowano jako %1; nowy zawiera to, co udało się odczytać, a dla reszty obowiązują wartości domyślne.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Plik pozostawiono bez zmian (%1); dla tego, czego nie udało się odczytać, obowiązują wartości domyślne.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora nie mogła zapisać %1 w systemowym pliku ustawień %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora nie mogła zapisać %1 w pliku ustawień %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora działa dalej z wartościami, które ma w pamięci.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro lub rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative lub analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>minuty od 0 do 1440 lub off</translation>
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
        <translation>Użycie: lumora [--help | --version | --export-csv FILE]
        lumora --status [--json] [--watch] | --break-now micro|rest | --show
        lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora przypomina o przerwach w pracy przy klawiaturze. Uruchomiona bez opcji,
działa w tle z ikoną w obszarze powiadomień.

  -h, --help             pokaż tę pomoc i zakończ
      --version          pokaż wersję i zakończ
      --export-csv FILE  zapisz zapamiętane dni jako CSV do FILE (- to stdout)

Polecenia dla Lumora działającej w tej sesji (przez magistralę sesji):
      --status           pokaż, co robi Lumora i kiedy będzie następna przerwa
      --json             z --status: stan jako jeden obiekt JSON
      --watch            z --status: nowy wiersz JSON przy każdej zmianie
      --break-now KIND   rozpocznij przerwę teraz: micro lub rest
      --quiet MINUTES    wstrzymaj planowane przerwy na MINUTES minut (do 1440);
                         off kończy ciszę
      --mode MODE        przełącz na tryb preventative (zapobiegawczy)
                         lub analysis (analizy)
      --show             pokaż główne okno
      --quit             zakończ Lumora

Strona podręcznika lumora(1) opisuje zmienne środowiskowe, pliki i sygnały.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>nieoczekiwany argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 wymaga pliku do zapisu lub - dla standardowego wyjścia.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 wymaga wartości.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>Opcję %1 podano więcej niż raz.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 nie przyjmuje &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>Opcji %1 i %2 nie można podać razem.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 działa tylko z --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Spróbuj &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora nie działa w tej sesji.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora odmówiła: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora nie odpowiedziała zgodnie z oczekiwaniami: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>za %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>za %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: nie udało się odczytać odpowiedzi Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: magistrala sesji odmówiła przekazywania zmian Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: magistrala sesji została zamknięta.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora zakończyła działanie.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: magistrala sesji odmówiła powiadomienia o zakończeniu Lumora.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumora otrzymała polecenie zakończenia, ale nadal działa.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: tryb zapobiegawczy</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: tryb analizy</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, trwa przerwa (pozostało %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Przerwa na odpoczynek</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Mikroprzerwa</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, następna: %1 o %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, na razie niepotrzebna</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, dziś nie ma już przerw</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Cisza do %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Użycie klawiatury dziś: %1 min z %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora nie działa: brak magistrali sesji.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Użycie klawiatury w poszczególnych dniach</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Użycie klawiatury w ciągu każdego dnia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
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
        <translation>Historia Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Wyświetlane dni</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Ostatni %n dzień</numerusform>
            <numerusform>Ostatnie %n dni</numerusform>
            <numerusform>Ostatnie %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Użycie klawiatury w poszczególnych dniach. Czerwony słupek ze znacznikiem: powyżej dziennego limitu; linia przerywana: dzienny limit.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Użycie klawiatury w każdym kwadransie, od 00:00 do 24:00. Ciemniejszy: więcej minut użycia; szary: Lumora nie działała.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Brak historii</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (dziś)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: nie zarejestrowano użycia.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: bez użycia klawiatury.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: pierwsza aktywność %2, ostatnia aktywność %3, łącznie %4, najdłuższe ciągłe użycie %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, powyżej dziennego limitu %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n dzień do %1.</numerusform>
            <numerusform>Wyeksportowano %n dni do %1.</numerusform>
            <numerusform>Wyeksportowano %n dni do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>Historia nie została wyeksportowana. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Eksport historii</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora działa już w tej sesji, ale nie udało się pokazać jej okna: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: ponowne uruchomienie nie pokaże okna: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora wymaga graficznej sesji pulpitu: zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora nie może odczytać pliku ustawień %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora nie może zapisać pliku ustawień %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora nie może użyć plików ustawień %1 i %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Nie udało się uruchomić programu Lumora: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>W środowisku Wayland Lumora widzi tylko część aktywności klawiatury (zobacz Następny komunikat).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Spróbuj &apos;lumora-report --help&apos;.</translation>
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
        <translation>Użycie: lumora-report [OPTION]...
Usługa raportów Lumora: POST /soap przyjmuje rejestracje i dzienne użycie z programu,
GET /report pokazuje raport użytkownika, GET /health odpowiada 200, gdy odpowiada baza danych.

  --listen HOST:PORT            gdzie nasłuchiwać (domyślnie 127.0.0.1:8080; port 0 wybiera wolny)
  --data DIR                    trzymaj bazę SQLite w DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname lub plik SQLite
  --signups-per-hour N          rejestracje z jednego adresu na godzinę (domyślnie 10; 0: bez limitu)
  --trust-forwarded-for         licz rejestracje według X-Forwarded-For od proxy na tym hoście
  --threads N                   wątki obsługujące całe żądania (domyślnie 16)
  --request-time-limit SECONDS  czas połączenia na całe żądanie (domyślnie 10)
  --connections-per-address N   otwarte połączenia z jednego adresu (domyślnie 16; 0: bez limitu)
  --tls-certificate FILE        używaj HTTPS z tym łańcuchem certyfikatów PEM (z --tls-key)
  --tls-key FILE                klucz prywatny PEM dla --tls-certificate
  -h, --help                    pokaż tę pomoc i zakończ
  --version                     pokaż wersję i zakończ

Bez --data i --database baza danych to lumora-report.db w $STATE_DIRECTORY, a jeśli go brak,
w $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE
może zamiast tego zawierać adres bazy danych, dzięki czemu hasło nie trafia na listę procesów.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 wymaga liczby całkowitej od %2 do %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>brak folderu danych: podaj --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen wymaga HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja &apos;%1&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate i --tls-key muszą być podane razem</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data i --database wykluczają się wzajemnie</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>ścieżka %1 jest za długa dla gniazda</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 nie jest gniazdem tego użytkownika</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>nie można nasłuchiwać na %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Zapisywanie dzisiejszego użycia klawiatury</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Następny komunikat</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Użycie klawiatury dziś</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>O programie Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Użycie klawiatury</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Tryb zapobiegawczy</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Tryb analizy</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Pokazuj komunikaty o mikroprzerwach i przerwach na odpoczynek przy intensywnym użyciu klawiatury.  Zawiera funkcje analizy.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Monitoruj użycie klawiatury do opcjonalnej analizy online.  Zobacz Użycie klawiatury.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Konfiguruj komunikaty.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Nie znaleziono obszaru powiadomień, więc to okno pozostaje otwarte.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Następny komunikat </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Następny komunikat wymagany </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Przerwa od klawiatury od ostatniego sprawdzenia</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Przerwa potrzebna, by uniknąć komunikatu </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Łączne użycie</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Najdłuższe ciągłe użycie</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Dzienny limit klawiatury gg:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Dzienny limit klawiatury</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Dziś, od 00:00 do 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Raporty online</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Aby wyświetlić pomoc online w przeglądarce, kliknij poniższy odnośnik.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Sprawdź nowsze wersje programu Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Kula ziemska</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Stworzono dla pulpitu Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Pokaż wzorzec użycia</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Pokaż harmonogram</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Dziś do tej pory: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minuta z użyciem klawiatury</numerusform>
            <numerusform>%n minuty z użyciem klawiatury</numerusform>
            <numerusform>%n minut z użyciem klawiatury</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minuta bezczynności</numerusform>
            <numerusform>%n minuty bezczynności</numerusform>
            <numerusform>%n minut bezczynności</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Dzisiejsze użycie klawiatury w poszczególnych minutach</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Dziś, od 00:00 do 24:00: ciemne = użycie klawiatury, jasne = bezczynność, puste = Lumora nie działała</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Odstęp między przerwami na odpoczynek</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Konfiguracja Lumora</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Mikroprzerwy</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Mikroprzerwa:</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Jednostka długości mikroprzerwy</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minuty między mikroprzerwami</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>min odstępu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Komunikat mikroprzerwy</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>pozwól anulować</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Zezwalaj na anulowanie mikroprzerwy</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>pozwól odłożyć</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Zezwalaj na odłożenie mikroprzerwy</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Przerwa na odpoczynek:</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Przerwa na odpoczynek, w minutach</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Cykliczne</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Cykliczne przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Według planu</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Przerwy na odpoczynek o stałych godzinach</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Liczba mikroprzerw między przerwami na odpoczynek</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Usuń zaznaczoną godzinę</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Dodaj godzinę</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Godzina nowej przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Godziny przerw na odpoczynek</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Komunikat przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Zezwalaj na anulowanie przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Zezwalaj na odłożenie przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Wstrzymuj przerwy podczas programów pełnoekranowych i w trybie Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Wpisz wartość liczbową częstotliwości mikroprzerw</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>Częstotliwość mikroprzerw musi wynosić od 2 do 45 minut</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Wpisz wartość liczbową długości mikroprzerwy</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>Długość mikroprzerwy musi wynosić od 15 sekund do 15 minut</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Wpisz wartość liczbową długości przerwy na odpoczynek</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>Długość przerwy na odpoczynek musi wynosić od 15 sekund do 60 minut</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>Komunikat mikroprzerwy musi mieć od 2 do 30 znaków</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>Komunikat przerwy na odpoczynek musi mieć od 2 do 30 znaków</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Podaj wartości liczbowe parametrów czasowych.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>Odstęp między przerwami na odpoczynek musi wynosić od 10 minut do 12 godzin.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Nie udało się zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Wstrzymuj przerwy podczas rozmów i gdy mikrofon lub kamera są w użyciu</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Wstrzymuj przerwy podczas rozmów i gdy mikrofon
lub kamera są w użyciu</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>oraz gdy działają te programy</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programy, podczas których przerwy czekają</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>na przykład zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Nazwy programów rozdzielone przecinkami</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Odtwarzaj dźwięk na początku i na końcu przerwy</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Mikroprzerwa teraz</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Przerwa na odpoczynek teraz</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Konfiguruj komunikaty</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Cisza na 1 godzinę</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>Raporty &amp;online</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Zakończ Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Tryb analizy</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Tryb zapobiegawczy</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Rozpocznij teraz</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Odłóż o 5 minut</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Komunikat Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Zakończ tę przerwę teraz</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Odłóż o 5 minut</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Odłóż tę przerwę; wróci za 5 minut</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. Najdłuższa przerwa od tego czasu: %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. Najdłuższa przerwa od tego czasu: %2 (wymagane 2 minuty).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 – pozostało %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>nie udało się otworzyć strony pomocy %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Raporty online</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Bezpłatne narzędzia online</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1: %2, o %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Obecnie: %1
Najdłuższa: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Co najmniej %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Za 1 minutę przerwa trwająca %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Następna aktualizacja za %n minutę</numerusform>
            <numerusform>Następna aktualizacja za %n minuty</numerusform>
            <numerusform>Następna aktualizacja za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Aby uzyskać narzędzia online, kliknij odnośnik po lewej</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>za mniej niż minutę</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>za %n min</numerusform>
            <numerusform>za %n min</numerusform>
            <numerusform>za %n min</numerusform>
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
            <numerusform>za %n minutę</numerusform>
            <numerusform>za %n minuty</numerusform>
            <numerusform>za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Cisza do %1; przerwy czekają</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Cisza; przerwy czekają</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>Tryb zapobiegawczy jest włączony.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>Tryb analizy jest włączony.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybrany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Przerwy czekają: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>mikrofon w użyciu</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>kamera w użyciu</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>ekran nie jest wygaszany</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>działa %1</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Zaczyna się przerwa</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>Przerwa się skończyła</translation>
    </message>
</context>
</TS>
