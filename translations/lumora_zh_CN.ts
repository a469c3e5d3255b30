<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>微休息</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>长休息</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>否</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>上次微休息检查时间为 %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>上次微休息结束于 %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>上次长休息检查时间为 %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>上次长休息结束于 %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>无数据</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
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
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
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
        <translation>出现问题（%1）：
%2

Lumora 仍在继续运行。</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>无法写入 %1：它是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>无法写入标准输出。</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day month</comment>
        <extracomment>A day on the history&apos;s scale: the day of the month and the month&apos;s short name, &quot;7 Feb&quot;</extracomment>
        <translation>%2 %1日</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>the vendor&apos;s web site</source>
        <translation>供应商的网站</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>请提供用于接收账户信息的电子邮件地址。</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>所提供的电子邮件地址似乎无效。</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>无法获取在线报告工具。
请稍后再试。</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>正在等待在线报告服务响应...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>我已阅读并接受 %1 下载页面中规定的 
免责声明和使用条款</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>已成功获取在线报告工具。

可以通过以下几种方式访问 Lumora 在线报告。

&gt; 在 Lumora 的“键盘使用”区域中选择“在线报告”
&gt; 右键单击通知区域中的 Lumora 图标，然后选择“在线报告”
&gt; 使用发送到“%2”的登录信息登录 %1</translation>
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
        <translation>Lumora 无法确保在此会话中只运行一个实例：%1。</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>此时再启动第二个实例将不会被察觉。</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora 无法保存任何内容：%1。</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora 会继续运行并照常安排休息，今天的使用情况暂存在内存中；一旦该文件夹可以写入，就会立即保存。</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>使用情况数据库 %1 已被其他程序锁定。</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora 会继续运行，待数据库解除锁定后再将当天的使用情况存入其中。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora 无法完整读取其系统设置文件 %1：第 %2 行（%3）。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora 无法完整读取其设置文件 %1：第 %2 行（%3）。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora 无法完整读取其系统设置文件 %1：%2。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora 无法完整读取其设置文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>另有 %1 行无法读取。</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>原文件已保留为 %1；新文件中保存了能够读取的内容，其余部分使用默认值。</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>该文件保持原样（%1）；无法读取的部分使用默认值。</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora 无法将 %1 保存到其系统设置文件 %2：%3。</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora 无法将 %1 保存到其设置文件 %2：%3。</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora 将使用内存中的值继续运行。</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro 或 rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative 或 analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>0 到 1440 之间的分钟数，或 off</translation>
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
        <translation>用法：lumora [--help | --version | --export-csv FILE]
      lumora --status [--json] [--watch] | --break-now micro|rest | --show
      lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora 提醒您离开键盘休息一下。不带选项启动时，
它会在后台运行，并在通知区域显示一个图标。

  -h, --help             显示此帮助并退出
      --version          显示版本并退出
      --export-csv FILE  将已存储的各天数据以 CSV 格式写入 FILE（- 表示标准输出）

发送给此会话中正在运行的 Lumora 的命令（通过会话总线）：
      --status           显示 Lumora 当前的状态以及下一次休息的时间
      --json             与 --status 一起使用：以一个 JSON 对象输出状态
      --watch            与 --status 一起使用：每次变化时输出一行新的 JSON
      --break-now KIND   立即开始休息：micro 或 rest
      --quiet MINUTES    将计划的休息暂缓 MINUTES 分钟（最多 1440）；off 表示
                         结束静默
      --mode MODE        切换到 preventative（预防）或 analysis（分析）模式
      --show             显示主窗口
      --quit             退出 Lumora

手册页 lumora(1) 介绍了相关的环境变量、文件
和信号。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1 需要一个要写入的文件，或用 - 表示标准输出。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 需要一个值。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 被指定了多次。</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 不接受 &apos;%2&apos;（%3）。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 和 %2 不能同时使用。</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 需与 --status 一起使用。</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 请尝试执行 &apos;lumora --help&apos;。</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora 未在此会话中运行。</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora 拒绝了请求：%1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora 未按预期作出应答：%1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>%1 秒后</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: 无法读取 Lumora 的应答。</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: 会话总线拒绝转发 Lumora 的变更。</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: 会话总线已关闭。</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora 已退出。</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: 会话总线拒绝告知 Lumora 何时退出。</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: 已要求 Lumora 退出，但它仍在运行。</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora：预防模式</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora：分析模式</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>，正在休息（剩余 %1 秒）</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>长休息</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>微休息</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>，下一次%1在 %2（%3）</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>，目前尚不需要</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>，今天不再有休息</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> 静默至 %1。</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> 今日键盘使用：%1 分钟（上限 %2 分钟）。</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora 未运行：没有会话总线。</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>每日键盘使用量</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>每天各时段的键盘使用</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday day</comment>
        <extracomment>A row of the history&apos;s heat map: the weekday&apos;s short name and the day, &quot;Mon 7&quot;</extracomment>
        <translation>%2日 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month year</comment>
        <extracomment>The first row of a year on the history&apos;s heat map: &quot;Jan 2012&quot;</extracomment>
        <translation>%2年%1</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryView</name>
    <message>
        <source>Lumora History</source>
        <translation>Lumora 历史记录</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>显示(&amp;S)</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>显示的天数</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>最近 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>每日键盘使用量。带标记的红色：超过每日上限；虚线：每日上限。</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>每 15 分钟的键盘使用，00:00 至 24:00。颜色越深：使用的分钟数越多；灰色：Lumora 未运行。</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>尚无历史记录</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1（今天）</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1：没有使用记录。</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1：未使用键盘。</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1：首次活动 %2，最后活动 %3，合计 %4，最长连续使用 %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1，超过了每日上限 %2。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>已将 %n 天的记录导出到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>未导出历史记录。%1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>导出历史记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora 已在此会话中运行，但无法显示其窗口：%1。</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: 再次启动将不会显示窗口：%1。</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumora 需要图形桌面会话：未设置 DISPLAY 和 WAYLAND_DISPLAY。</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora 无法读取其设置文件 %1：%2%3。</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora 无法写入其设置文件 %1：%2%3。</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora 无法使用其设置文件 %1 和 %2%3。</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumora 无法启动：%1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>在 Wayland 下，Lumora 只能检测到部分键盘活动（参见“下一条消息”）。</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
请尝试执行 &apos;lumora-report --help&apos;。</translation>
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
        <translation>用法：lumora-report [OPTION]...
Lumora 的报告服务：POST /soap 接收程序的注册和每日使用数据，
GET /report 显示某个用户的报告，GET /health 在数据库有响应时返回 200。

  --listen HOST:PORT            监听地址（默认 127.0.0.1:8080；端口 0 表示自动选择）
  --data DIR                    将 SQLite 数据库保存在 DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname，或一个 SQLite 文件
  --signups-per-hour N          每个地址每小时可进行的注册次数（默认 10；0：不限）
  --trust-forwarded-for         按本机代理提供的 X-Forwarded-For 统计注册
  --threads N                   处理完整请求的工作线程数（默认 16）
  --request-time-limit SECONDS  每个连接完成整个请求的时限，单位为秒（默认 10）
  --connections-per-address N   每个地址可同时保持打开的连接数（默认 16；0：不限）
  --tls-certificate FILE        使用此 PEM 证书链提供 HTTPS（需配合 --tls-key）
  --tls-key FILE                --tls-certificate 的 PEM 私钥
  -h, --help                    显示此帮助并退出
  --version                     显示版本并退出

未指定 --data 或 --database 时，数据库为 $STATE_DIRECTORY 中的 lumora-report.db；若未设置该变量，
则位于 $XDG_DATA_HOME/lumora-report（~/.local/share/lumora-report）中。LUMORA_REPORT_DATABASE
也可以改为保存数据库地址，以免密码出现在进程列表中。
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1 需要 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>没有数据文件夹：请指定 --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listen 需要 HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>无法识别的选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>选项 &apos;%1&apos; 不接受值</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate 和 --tls-key 必须同时使用</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data 和 --database 不能同时使用</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>路径 %1 过长，无法用作套接字</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于其他用户</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 不是此用户的套接字</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>无法在 %1 上监听：%2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>正在保存当天的键盘使用情况</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>下一条消息</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>今日键盘使用</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>关于 Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>键盘使用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>预防模式</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>分析模式</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>键盘使用量高时显示微休息和长休息消息。包含分析功能。</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>监测我的键盘使用情况，可选择在线分析。参见“键盘使用”。</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>配置消息。</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>未找到通知区域，因此此窗口将保持打开。</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>下一条消息 </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>是否需要下一条消息 </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>自上次消息检查以来离开键盘的时间</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>避免下一条消息所需的休息 </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>总使用时间</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>最长连续使用时间</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>每日键盘使用上限 hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>每日键盘使用上限</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>今天，00:00 至 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>在线报告</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史记录...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>要在网页浏览器中查看在线帮助，请点击下面的链接。</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>检查 Lumora 的新版本</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>地球仪</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>专为 Linux 桌面打造。  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>显示使用模式</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>显示休息计划</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>今天到目前为止：%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>使用键盘 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>空闲 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>今天每分钟的键盘使用情况</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>今天，00:00 至 24:00：深色 = 使用键盘，浅色 = 空闲，空白 = Lumora 未运行</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>长休息间隔</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Lumora 配置</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>微休息</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>微休息时长</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>微休息时长单位</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>微休息间隔分钟数</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>分钟一次</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>微休息消息</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>允许取消</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>允许取消微休息</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>允许推迟</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>允许推迟微休息</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>长休息</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>长休息时长</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>长休息时长（分钟）</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>重复的长休息</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>固定时间的长休息</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每隔</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>两次长休息之间的微休息次数</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>删除所选时间</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>添加该时间</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>新的长休息时间</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>长休息时间</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>长休息消息</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>允许取消长休息</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>允许推迟长休息</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>在全屏程序运行和勿扰模式期间暂缓休息</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>请为微休息频率输入数值</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>微休息频率必须在 2 分钟到 45 分钟之间</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>请为微休息时长输入数值</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>微休息时长必须在 15 秒到 15 分钟之间</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>请为长休息时长输入数值</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>长休息时长必须在 15 秒到 60 分钟之间</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>微休息消息长度必须为 2 到 30 个字符</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>长休息消息长度必须为 2 到 30 个字符</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>请为时间参数使用数值。</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>长休息之间的间隔必须在 10 分钟到 12 小时之间。</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>在通话期间以及麦克风或摄像头使用期间暂缓休息</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>在通话期间以及麦克风或
摄像头使用期间暂缓休息</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>以及以下程序运行期间</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>运行时暂缓休息的程序</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>例如 zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>程序名称，用半角逗号“,”分隔</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>休息开始和结束时播放提示音</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>立即微休息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>立即长休息(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>配置消息(&amp;C)</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>静默 1 小时</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>在线报告(&amp;O)</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>退出 Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>分析模式</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>预防模式</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>推迟 5 分钟</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Lumora 消息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>立即结束本次休息</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>推迟 5 分钟</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>推迟本次休息；5 分钟后会再次提醒</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1。此后最长的休息时间为 %2。</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1。此后最长的休息时间为 %2（需要 2 分钟）。</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 剩余 %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>无法打开帮助页面 %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>在线报告</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>免费在线工具</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%3 进行 %2的%1</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>当前：%1
最长：%2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>1 分钟后将进行 %1的休息。</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>%n 分钟后下次更新</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>要获取在线工具，请点击左侧的链接</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora：%1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>不到 1 分钟后</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumora: %1 %2 (%3)</source>
        <extracomment>The tray&apos;s tooltip: &quot;Lumora: Micro Pause in 5 min (10:21)&quot;</extracomment>
        <translation>Lumora：%2%1（%3）</translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>%n 分钟后</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>静默至 %1；休息暂缓</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>静默中；休息暂缓</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>预防模式已启用。</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>分析模式已启用。</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>休息暂缓：%1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>麦克风正在使用</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>摄像头正在使用</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>屏幕保持常亮</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1 正在运行</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>休息开始</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>休息结束</translation>
    </message>
</context>
</TS>
