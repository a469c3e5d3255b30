<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Micropausa</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>La última comprobación de micropausa fue a las %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>La última micropausa terminó a las %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>La última comprobación de descanso fue a las %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>El último descanso terminó a las %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>sin datos</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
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
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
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
        <translation>Algo ha fallado (%1):
%2

Lumora sigue en funcionamiento.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>No se puede escribir %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>No se puede escribir en la salida estándar.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>ninguno</translation>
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
        <translation>el sitio web del proveedor</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Indique una dirección de correo electrónico a la que enviar los datos de su cuenta.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>La dirección de correo electrónico indicada no parece válida.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>No se han podido obtener las herramientas de informes en línea.
Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Esperando la respuesta del servicio de informes en línea...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>He leído y acepto las exenciones de responsabilidad y las condiciones de uso 
definidas en la sección de descargas de %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Las herramientas de informes en línea se han obtenido correctamente.

Hay varias formas de acceder a los informes en línea de Lumora.

&gt; Elija «Informes en línea» en el área Uso del teclado de Lumora
&gt; Haga clic con el botón derecho en el icono de Lumora de la barra de tareas y elija «Informes en línea»
&gt; Inicie sesión en %1 con las credenciales enviadas a «%2»</translation>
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
        <translation>Lumora no puede asegurarse de que se ejecuta una sola vez en esta sesión: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Una segunda copia que se iniciara ahora no se detectaría.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora no puede guardar nada: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora sigue en funcionamiento con sus pausas y conserva en memoria el uso de hoy; lo guardará en cuanto se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>La base de datos de uso %1 está bloqueada por otro programa.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora sigue en funcionamiento y guardará en ella el uso del día en cuanto quede libre.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora no ha podido leer todo su archivo de configuración del sistema %1: línea %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora no ha podido leer todo su archivo de configuración %1: línea %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora no ha podido leer todo su archivo de configuración del sistema %1: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora no ha podido leer todo su archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Otras líneas que tampoco se han podido leer: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>El archivo original se conserva como %1; uno nuevo contiene lo que se ha podido leer, y para el resto rigen los valores predeterminados.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>El archivo se deja tal como está (%1); para lo que no se ha podido leer rigen los valores predeterminados.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora no ha podido guardar %1 en su archivo de configuración del sistema %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora no ha podido guardar %1 en su archivo de configuración %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora sigue en funcionamiento con los valores que tiene en memoria.</translation>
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
        <translation>minutos de 0 a 1440, o bien off</translation>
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
Lumora le recuerda que descanse del teclado. Si se inicia sin ninguna opción,
se ejecuta en segundo plano con un icono en el área de notificación.

  -h, --help             muestra esta ayuda y sale
      --version          muestra la versión y sale
      --export-csv FILE  exporta los días a FILE en formato CSV (- para stdout)

Órdenes para el Lumora que se ejecuta en esta sesión (por el bus de sesión):
      --status           indica qué hace Lumora y cuándo toca la próxima pausa
      --json             con --status: el estado como un único objeto JSON
      --watch            con --status: una nueva línea JSON en cada cambio
      --break-now KIND   inicia una pausa ahora: micro o rest
      --quiet MINUTES    retiene las pausas MINUTES minutos (hasta 1440); off
                         pone fin al silencio
      --mode MODE        cambia de modo: preventative o analysis
      --show             muestra la ventana principal
      --quit             cierra Lumora

La página de manual lumora(1) describe las variables de entorno, los archivos
y las señales.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 necesita un archivo en el que escribir, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 no admite «%2» (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 y %2 no pueden indicarse a la vez.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 solo se usa con --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Pruebe «lumora --help».</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora no se está ejecutando en esta sesión.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora lo ha rechazado: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora no ha respondido como se esperaba: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>en %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: no se ha podido leer la respuesta de Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: el bus de sesión se ha negado a transmitir los cambios de Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: el bus de sesión se ha cerrado.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora ha terminado.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: el bus de sesión se ha negado a avisar de cuándo termina Lumora.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: se ha pedido a Lumora que termine, pero sigue en ejecución.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: modo preventivo</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: modo de análisis</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, hay una pausa en curso (quedan %1 s)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>micropausa</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, siguiente: %1 a las %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, de momento no hace falta</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, no hay más pausas hoy</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Silencio hasta las %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Uso del teclado hoy: %1 min de %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora no se está ejecutando: no hay bus de sesión.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Uso del teclado por día</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Uso del teclado a lo largo de cada día</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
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
        <translation>Historial de Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Días mostrados</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Último %n día</numerusform>
            <numerusform>Últimos %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Uso del teclado por día. Rojo con marca: por encima del límite diario; línea discontinua: el límite diario.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Uso del teclado en cada cuarto de hora, de 00:00 a 24:00. Más oscuro: más minutos con uso; gris: Lumora no estaba en funcionamiento.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (hoy)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: no se ha registrado uso.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: sin uso del teclado.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: primera actividad %2, última actividad %3, total %4, uso continuo más largo %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, por encima del límite diario de %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>Se ha exportado %n día a %1.</numerusform>
            <numerusform>Se han exportado %n días a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>No se ha exportado el historial. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora ya se está ejecutando en esta sesión, pero no se ha podido mostrar su ventana: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: un segundo inicio no mostrará la ventana: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora necesita una sesión de escritorio gráfica: DISPLAY y WAYLAND_DISPLAY no están definidas.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora no ha podido leer su archivo de configuración %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora no ha podido escribir su archivo de configuración %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora no ha podido usar sus archivos de configuración %1 y %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora no ha podido iniciarse: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>En Wayland, Lumora solo ve parte de su actividad de teclado (vea Próximo mensaje).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Pruebe «lumora-report --help».</translation>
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
El servicio de informes de Lumora: POST /soap recibe las altas y el uso diario del programa,
GET /report muestra el informe de un usuario, GET /health da 200 si la base de datos responde.

  --listen HOST:PORT            dónde escuchar (por defecto 127.0.0.1:8080; puerto 0: uno libre)
  --data DIR                    guarda la base de datos SQLite en DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, o un archivo SQLite
  --signups-per-hour N          altas por dirección en una hora (por defecto 10; 0: sin límite)
  --trust-forwarded-for         cuenta altas por X-Forwarded-For de un proxy en este equipo
  --threads N                   hilos que atienden peticiones completas (por defecto 16)
  --request-time-limit SECONDS  tiempo de una conexión para toda su petición (por defecto 10)
  --connections-per-address N   conexiones abiertas por dirección (por defecto 16; 0: sin límite)
  --tls-certificate FILE        usa HTTPS con esta cadena de certificados PEM (con --tls-key)
  --tls-key FILE                la clave privada PEM de --tls-certificate
  -h, --help                    muestra esta ayuda y sale
  --version                     muestra la versión y sale

Sin --data ni --database, la base de datos es lumora-report.db en $STATE_DIRECTORY, o si no,
en $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). La dirección de la base
de datos puede ir en LUMORA_REPORT_DATABASE, lo que saca la contraseña de la lista de procesos.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 requiere un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>no hay carpeta de datos: indique --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen requiere HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate y --tls-key van juntas</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data y --database se excluyen mutuamente</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>la ruta %1 es demasiado larga para un socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 no es un socket de este usuario</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Guardando el uso del teclado del día</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Próximo mensaje</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Uso del teclado hoy</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Acerca de Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Uso del teclado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modo preventivo</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Modo de análisis</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Muestra mensajes de micropausa y de descanso cuando el uso del teclado es elevado.  Incluye las funciones de análisis.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Registra mi uso del teclado para un análisis en línea opcional.  Vea Uso del teclado.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Configurar mensajes.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>No se ha encontrado ningún área de notificación, por lo que esta ventana permanece abierta.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Próximo mensaje </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Próximo mensaje obligatorio </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Pausa del teclado desde la última comprobación</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Pausa necesaria para evitar el próximo mensaje </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Uso total</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Uso continuo más largo</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Límite diario de teclado hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Límite diario de teclado</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Hoy, de 00:00 a 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Informes en línea</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Para ver la ayuda en línea en su navegador web, haga clic en el enlace de abajo.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Buscar versiones más recientes de Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Un globo terráqueo</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Hecho para el escritorio Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Mostrar el patrón de uso</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Mostrar la planificación</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Hoy hasta ahora: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minuto con uso del teclado</numerusform>
            <numerusform>%n minutos con uso del teclado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minuto inactivo</numerusform>
            <numerusform>%n minutos inactivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Uso del teclado de hoy por minuto</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Hoy, de 00:00 a 24:00: oscuro = teclado usado, claro = inactivo, vacío = Lumora no estaba en funcionamiento</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Tiempo entre descansos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Configuración de Lumora</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Micropausas</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Micropausa de</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Unidad de duración de la micropausa</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Minutos entre micropausas</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>min de intervalo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Mensaje de micropausa</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>permitir cancelar</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Permitir cancelar una micropausa</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>aplazar</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Permitir aplazar una micropausa</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Descanso de</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Descanso de, en minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Repetido</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Descansos repetidos</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Descansos a horas fijas</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Micropausas entre descansos</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Quitar la hora seleccionada</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Añadir la hora</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Nueva hora de descanso</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Horas de descanso</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Mensaje de descanso</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Permitir cancelar un descanso</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Permitir aplazar un descanso</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Retener las pausas durante programas a pantalla completa y en «No molestar»</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Introduzca un valor numérico para la frecuencia de las micropausas</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>La frecuencia de las micropausas debe estar entre 2 y 45 minutos</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Introduzca un valor numérico para la duración de la micropausa</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>La duración de la micropausa debe estar entre 15 segundos y 15 minutos</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Introduzca un valor numérico para la duración del descanso</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>La duración del descanso debe estar entre 15 segundos y 60 minutos</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>El mensaje de micropausa debe tener entre 2 y 30 caracteres</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>El mensaje de descanso debe tener entre 2 y 30 caracteres</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Use valores numéricos para los parámetros de tiempo.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>El tiempo entre descansos debe estar entre 10 minutos y 12 horas.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>No se han podido guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Retener las pausas en llamadas y con el micrófono o la cámara en uso</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Retener las pausas en llamadas y con el micrófono
o la cámara en uso</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>y con estos programas abiertos</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programas durante los que las pausas esperan</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>por ejemplo zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Nombres de programa, separados por comas</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Reproducir un sonido al empezar y terminar una pausa</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Micropausa ahora</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Descanso ahora</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Configurar mensajes</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Silencio durante 1 hora</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>Informes en &amp;línea</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Salir de Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Modo de análisis</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modo preventivo</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Empezar ahora</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Aplazar 5 minutos</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Mensaje de Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Terminar esta pausa ahora</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Aplazar 5 minutos</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Aplazar esta pausa; vuelve dentro de 5 minutos</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. La pausa más larga desde entonces fue de %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. La pausa más larga desde entonces fue de %2 (se requieren 2 minutos).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 – tiempo restante: %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>no se ha podido abrir la página de ayuda %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Informes en línea</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Herramientas en línea gratuitas</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 de %2 a las %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Actual: %1
Más larga: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Mínimo de %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pausa de %1 dentro de 1 minuto.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Próxima actualización dentro de %n minuto</numerusform>
            <numerusform>Próxima actualización dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Para obtener las herramientas en línea, haga clic en el enlace de la izquierda</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>en menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>en %n min</numerusform>
            <numerusform>en %n min</numerusform>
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
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Silencio hasta las %1; las pausas esperan</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Silencio; las pausas esperan</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>El modo preventivo está activo.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>El modo de análisis está activo.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Las pausas esperan: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>micrófono en uso</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>cámara en uso</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>pantalla mantenida encendida</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 en ejecución</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Empieza una pausa</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>La pausa ha terminado</translation>
    </message>
</context>
</TS>
