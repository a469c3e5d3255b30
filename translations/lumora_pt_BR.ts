<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Não</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>A última verificação de micropausa foi às %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>A última micropausa terminou às %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>A última verificação de descanso foi às %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>O último descanso terminou às %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>sem dados</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>Algo deu errado (%1):
%2

O Lumora continua em execução.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Não é possível gravar %1: é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Não é possível gravar na saída padrão.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>nenhum</translation>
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
        <translation>o site do fornecedor</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Informe um endereço de e-mail para o qual os dados da sua conta serão enviados.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>O endereço de e-mail informado não parece ser válido.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Não foi possível obter as ferramentas de relatórios online.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Aguardando a resposta do serviço de relatórios online...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Li e aceito as isenções de responsabilidade, os termos e as condições de uso 
definidos na seção de downloads de %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>As ferramentas de relatórios online foram obtidas com sucesso.

Há várias formas de acessar os relatórios online do Lumora.

&gt; Escolha “Relatórios online” na área Uso do teclado do Lumora
&gt; Clique com o botão direito no ícone do Lumora na barra de tarefas e escolha “Relatórios online”
&gt; Entre em %1 com as credenciais enviadas para “%2”</translation>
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
        <translation>O Lumora não consegue garantir que seja executado apenas uma vez nesta sessão: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Uma segunda cópia iniciada agora não seria detectada.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>O Lumora não consegue salvar nada: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>O Lumora continua em execução com as pausas e mantém o uso de hoje na memória; ele o salvará assim que for possível gravar na pasta.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>O banco de dados de uso %1 está bloqueado por outro programa.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>O Lumora continua em execução e salvará nele o uso do dia assim que ele for liberado.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>O Lumora não conseguiu ler todo o arquivo de configurações do sistema %1: linha %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>O Lumora não conseguiu ler todo o arquivo de configurações %1: linha %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>O Lumora não conseguiu ler todo o arquivo de configurações do sistema %1: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>O Lumora não conseguiu ler todo o arquivo de configurações %1: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Outras linhas que também não puderam ser lidas: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>O arquivo original foi mantido como %1; um novo contém o que pôde ser lido, e os valores padrão valem para o resto.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>O arquivo foi deixado como está (%1); os valores padrão valem para o que não pôde ser lido.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>O Lumora não conseguiu salvar %1 no arquivo de configurações do sistema %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>O Lumora não conseguiu salvar %1 no arquivo de configurações %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>O Lumora continua em execução com os valores que tem na memória.</translation>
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
        <translation>minutos de 0 a 1440, ou off</translation>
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
O Lumora lembra você de fazer pausas no uso do teclado. Sem nenhuma opção,
ele fica em execução em segundo plano, com um ícone na área de notificação.

  -h, --help             mostra esta ajuda e sai
      --version          mostra a versão e sai
      --export-csv FILE  exporta os dias salvos para FILE em CSV (- para stdout)

Comandos para o Lumora em execução nesta sessão (pelo barramento de sessão):
      --status           diz o que o Lumora faz e quando vem a próxima pausa
      --json             com --status: o estado como um único objeto JSON
      --watch            com --status: uma nova linha JSON a cada mudança
      --break-now KIND   inicia uma pausa agora: micro ou rest
      --quiet MINUTES    retém as pausas por MINUTES minutos (até 1440); off
                         encerra o silêncio
      --mode MODE        muda de modo: preventative ou analysis
      --show             mostra a janela principal
      --quit             encerra o Lumora

A página de manual lumora(1) descreve as variáveis de ambiente, os arquivos e
os sinais.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 precisa de um arquivo para gravar, ou - para a saída padrão.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 precisa de um valor.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 não aceita “%2” (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 e %2 não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 só pode ser usado com --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Tente “lumora --help”.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: o Lumora não está em execução nesta sessão.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: o Lumora recusou: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: o Lumora não respondeu como esperado: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>em %1 s</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: não foi possível ler a resposta do Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: o barramento de sessão se recusou a repassar as mudanças do Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: o barramento de sessão foi fechado.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: o Lumora foi encerrado.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: o barramento de sessão se recusou a avisar quando o Lumora for encerrado.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: o Lumora recebeu o pedido para encerrar, mas continua em execução.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: modo preventivo</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: modo de análise</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, há uma pausa em andamento (faltam %1 s)</translation>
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
        <translation>, a seguir: %1 às %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, por enquanto sem necessidade</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, não há mais pausas hoje</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Silêncio até as %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Uso do teclado hoje: %1 min de %2 min.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: o Lumora não está em execução: não há barramento de sessão.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Uso do teclado por dia</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Uso do teclado ao longo de cada dia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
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
        <translation>Histórico do Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Dias exibidos</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Último %n dia</numerusform>
            <numerusform>Últimos %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Uso do teclado por dia. Vermelho com marca: acima do limite diário; linha tracejada: o limite diário.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Uso do teclado em cada quarto de hora, das 00:00 às 24:00. Mais escuro: mais minutos com uso; cinza: o Lumora não estava em execução.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Ainda não há histórico</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (hoje)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: nenhum uso registrado.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: sem uso do teclado.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: primeira atividade %2, última atividade %3, total %4, maior uso contínuo %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, acima do limite diário de %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n dia exportado para %1.</numerusform>
            <numerusform>%n dias exportados para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>O histórico não foi exportado. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: o Lumora já está em execução nesta sessão, mas não foi possível exibir a janela: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: uma segunda inicialização não exibirá a janela: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>O Lumora precisa de uma sessão de área de trabalho gráfica: DISPLAY e WAYLAND_DISPLAY não estão definidas.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>O Lumora não conseguiu ler o arquivo de configurações %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>O Lumora não conseguiu gravar o arquivo de configurações %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>O Lumora não conseguiu usar os arquivos de configurações %1 e %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Não foi possível iniciar o Lumora: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>No Wayland, o Lumora vê apenas parte da sua atividade no teclado (veja Próxima mensagem).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Tente “lumora-report --help”.</translation>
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
O serviço de relatórios do Lumora: POST /soap recebe os cadastros e o uso diário do programa,
GET /report mostra o relatório de um usuário, GET /health dá 200 se o banco de dados responder.

  --listen HOST:PORT            onde escutar (padrão 127.0.0.1:8080; porta 0: uma livre)
  --data DIR                    mantém o banco de dados SQLite em DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname, ou um arquivo SQLite
  --signups-per-hour N          cadastros por endereço em uma hora (padrão 10; 0: sem limite)
  --trust-forwarded-for         conta cadastros pelo X-Forwarded-For de um proxy neste host
  --threads N                   threads que atendem requisições inteiras (padrão 16)
  --request-time-limit SECONDS  tempo que uma conexão tem para toda a requisição (padrão 10)
  --connections-per-address N   conexões abertas por endereço (padrão 16; 0: sem limite)
  --tls-certificate FILE        usa HTTPS com esta cadeia de certificados PEM (com --tls-key)
  --tls-key FILE                a chave privada PEM de --tls-certificate
  -h, --help                    mostra esta ajuda e sai
  --version                     mostra a versão e sai

Sem --data ou --database, o banco de dados é lumora-report.db em $STATE_DIRECTORY ou,
na falta dele, em $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). O endereço
do banco de dados pode ir em LUMORA_REPORT_DATABASE, o que tira a senha da lista de processos.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 requer um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>nenhuma pasta de dados: informe --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen requer HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate e --tls-key devem ser usadas juntas</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data e --database são mutuamente exclusivas</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>o caminho %1 é longo demais para um socket</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 não é um socket deste usuário</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Salvando o uso do teclado do dia</translation>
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
        <translation>Próxima mensagem</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Uso do teclado hoje</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Sobre o Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Uso do teclado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modo preventivo</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Modo de análise</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Mostra mensagens de micropausa e de descanso quando o uso do teclado é alto.  Inclui os recursos de análise.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Monitora meu uso do teclado para uma análise online opcional.  Veja Uso do teclado.</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Configurar mensagens.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Nenhuma área de notificação foi encontrada, por isso esta janela fica aberta.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Próxima mensagem </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Próxima mensagem obrigatória </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Pausa do teclado desde a última verificação</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Pausa necessária para evitar a próxima mensagem </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Uso total</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Maior uso contínuo</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Limite diário do teclado hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Limite diário do teclado</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Hoje, das 00:00 às 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Relatórios online</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Para ver a ajuda online no seu navegador, clique no link abaixo.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Procurar versões mais recentes do Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Um globo terrestre</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Feito para a área de trabalho Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Mostrar o padrão de uso</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Mostrar a programação</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Hoje até agora: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minuto com uso do teclado</numerusform>
            <numerusform>%n minutos com uso do teclado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minuto ocioso</numerusform>
            <numerusform>%n minutos ociosos</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Uso do teclado de hoje por minuto</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Hoje, das 00:00 às 24:00: escuro = teclado usado, claro = ocioso, vazio = Lumora fora de execução</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Tempo entre descansos</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Configuração do Lumora</translation>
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
        <translation>Unidade de duração da micropausa</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Mensagem de micropausa</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>permitir cancelar</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Permitir cancelar uma micropausa</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>adiar</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Permitir adiar uma micropausa</translation>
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
        <translation>Descanso de, em minutos</translation>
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
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Descansos em horários fixos</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Micropausas entre descansos</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Remover o horário selecionado</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Adicionar o horário</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Novo horário de descanso</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Horários de descanso</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Mensagem de descanso</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Permitir cancelar um descanso</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Permitir adiar um descanso</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Reter as pausas durante programas em tela cheia e no modo “Não perturbe”</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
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
        <translation>Insira um valor numérico para a frequência das micropausas</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>A frequência das micropausas deve ficar entre 2 e 45 minutos</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Insira um valor numérico para a duração da micropausa</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>A duração da micropausa deve ficar entre 15 segundos e 15 minutos</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Insira um valor numérico para a duração do descanso</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>A duração do descanso deve ficar entre 15 segundos e 60 minutos</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>A mensagem de micropausa deve ter de 2 a 30 caracteres</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>A mensagem de descanso deve ter de 2 a 30 caracteres</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Use valores numéricos para os parâmetros de tempo.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>O tempo entre descansos deve ficar entre 10 minutos e 12 horas.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Não foi possível salvar as configurações: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Reter as pausas durante chamadas e com o microfone ou a câmera em uso</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Reter as pausas durante chamadas e com o microfone
ou a câmera em uso</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>e com estes programas abertos</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Programas durante os quais as pausas aguardam</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>por exemplo zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Nomes de programas, separados por vírgulas</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Tocar um som quando uma pausa começar e terminar</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Micropausa agora</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Descanso agora</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Configurar mensagens</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Silêncio por 1 hora</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>Relatórios &amp;online</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Sair do Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Modo de análise</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Modo preventivo</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Começar agora</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Adiar 5 minutos</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Mensagem do Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Encerrar esta pausa agora</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Adiar 5 minutos</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Adiar esta pausa; ela volta em 5 minutos</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. A pausa mais longa desde então foi de %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. A pausa mais longa desde então foi de %2 (são necessários 2 minutos).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 – tempo restante: %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>não foi possível abrir a página de ajuda %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Relatórios online</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Ferramentas online gratuitas</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1 de %2 às %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Atual: %1
Mais longa: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Mínimo de %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Pausa de %1 em 1 minuto.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Próxima atualização em %n minuto</numerusform>
            <numerusform>Próxima atualização em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Para obter as ferramentas online, clique no link à esquerda</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>em menos de um minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>em %n min</numerusform>
            <numerusform>em %n min</numerusform>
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
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Silêncio até as %1; as pausas aguardam</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Silêncio; as pausas aguardam</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>O modo preventivo está ativo.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>O modo de análise está ativo.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>As pausas aguardam: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>microfone em uso</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>câmera em uso</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>tela mantida ligada</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 em execução</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Uma pausa começa</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>A pausa terminou</translation>
    </message>
</context>
</TS>
