<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>小休止</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>前回の小休止の確認は%1でした</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>前回の小休止は%1に終了しました</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>前回の休憩の確認は%1でした</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>前回の休憩は%1に終了しました</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>データなし</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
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
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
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
        <translation>問題が発生しました (%1):
%2

Lumoraは動作を続けます。</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>%1に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>%1に書き込めません: フォルダーです。</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>標準出力に書き込めません。</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>なし</translation>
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
        <translation>提供元のWebサイト</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>アカウント情報の送信先となるメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>入力されたメールアドレスは有効ではないようです。</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>オンラインレポートツールを入手できませんでした。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>オンラインレポートサービスの応答を待っています...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>%1のダウンロードセクションに記載された免責事項と利用規約を読み、 
これに同意します</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>オンラインレポートツールを入手しました。

Lumoraのオンラインレポートには、次の方法でアクセスできます。

&gt; Lumoraの「キーボード使用量」で「オンラインレポート」を選ぶ
&gt; 通知領域のLumoraアイコンを右クリックして「オンラインレポート」を選ぶ
&gt; 「%2」宛てに送られた認証情報で%1にログインする</translation>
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
        <translation>Lumoraは、このセッションで1つだけ実行されていることを確認できません: %1。</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>今2つ目を起動しても、それは検出されません。</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumoraは何も保存できません: %1。</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumoraは休憩の管理を続け、今日の使用状況をメモリに保持します。フォルダーに書き込めるようになり次第、保存します。</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>使用状況データベース%1は別のプログラムによってロックされています。</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumoraは動作を続け、ロックが解除され次第、その日の使用状況をデータベースに保存します。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumoraはシステム設定ファイル%1の一部を読み込めませんでした: %2行目 (%3)。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumoraは設定ファイル%1の一部を読み込めませんでした: %2行目 (%3)。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumoraはシステム設定ファイル%1の一部を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumoraは設定ファイル%1の一部を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>ほかに%1行を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>元のファイルは%1として残してあります。新しいファイルには読み込めた内容が入り、残りは既定値になります。</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>ファイルはそのまま残してあります (%1)。読み込めなかった部分は既定値になります。</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumoraは%1をシステム設定ファイル%2に保存できませんでした: %3。</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumoraは%1を設定ファイル%2に保存できませんでした: %3。</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumoraはメモリ上の値で動作を続けます。</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>microまたはrest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventativeまたはanalysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>0から1440までの分数、またはoff</translation>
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
        <translation>使用法: lumora [--help | --version | --export-csv FILE]
        lumora --status [--json] [--watch] | --break-now micro|rest | --show
        lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumoraはキーボードから離れて休憩を取るよう促します。オプションなしで起動すると、
通知領域にアイコンを表示してバックグラウンドで動作します。

  -h, --help             このヘルプを表示して終了します
      --version          バージョンを表示して終了します
      --export-csv FILE  保存されている日ごとの記録をCSVとしてFILEに書き出します (-で標準出力)

このセッションで実行中のLumoraへのコマンド (セッションバス経由):
      --status           Lumoraの動作状況と次の休憩の時刻を表示します
      --json             --statusと併用: 状態を1つのJSONオブジェクトとして出力します
      --watch            --statusと併用: 変化のたびに新しいJSON行を出力します
      --break-now KIND   今すぐ休憩を始めます: microまたはrest
      --quiet MINUTES    予定された休憩をMINUTES分間 (最大1440) 保留します。offで
                         通知停止を終了します
      --mode MODE        preventative (予防) またはanalysis (分析) モードに切り替えます
      --show             メインウィンドウを表示します
      --quit             Lumoraを終了します

環境変数、ファイル、シグナルについてはマニュアルページ
lumora(1)を参照してください。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1には書き込み先のファイル、または標準出力を表す-が必要です。</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1には値が必要です。</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1が複数回指定されています。</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1には &apos;%2&apos; を指定できません (%3)。</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1と%2は同時に指定できません。</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1は--statusと併用します。</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 詳しくは &apos;lumora --help&apos; を実行してください。</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumoraはこのセッションで実行されていません。</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumoraが拒否しました: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumoraから想定どおりの応答がありませんでした: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>あと%1秒</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>あと%1分</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: Lumoraの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: セッションバスがLumoraの変更の転送を拒否しました。</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: セッションバスが閉じられました。</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumoraは終了しました。</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: セッションバスがLumoraの終了の通知を拒否しました。</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumoraに終了を要求しましたが、まだ動作しています。</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: 予防モード</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: 分析モード</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>、休憩中 (残り%1秒)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>小休止</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>、次の%1は%2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>、まだ必要ありません</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>、今日の休憩はもうありません</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> %1まで通知停止中。</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> 今日のキーボード使用: %1分 (上限%2分)。</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumoraは実行されていません: セッションバスがありません。</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>1日ごとのキーボード使用量</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>各日の時間帯ごとのキーボード使用</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday day</comment>
        <extracomment>A row of the history&apos;s heat map: the weekday&apos;s short name and the day, &quot;Mon 7&quot;</extracomment>
        <translation>%2日(%1)</translation>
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
        <translation>Lumoraの履歴</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>表示(&amp;S)</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>表示する日数</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>過去%n日間</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>1日ごとのキーボード使用量。印の付いた赤: 1日の上限を超過、破線: 1日の上限。</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>15分ごとのキーボード使用 (00:00～24:00)。濃いほど使用した分数が多い、灰色: Lumoraが動作していなかった時間。</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>まだ履歴がありません</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (今日)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: 使用の記録はありません。</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: キーボードは使用されていません。</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: 最初の使用 %2、最後の使用 %3、合計 %4、最長連続使用 %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1、1日の上限(%2)を超えています。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>%n日分を%1にエクスポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>履歴はエクスポートされませんでした。%1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>履歴のエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumoraはこのセッションで既に実行中ですが、そのウィンドウを表示できませんでした: %1。</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: 2回目の起動ではウィンドウは表示されません: %1。</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Lumoraにはグラフィカルなデスクトップセッションが必要です: DISPLAYとWAYLAND_DISPLAYが設定されていません。</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumoraは設定ファイル%1を読み込めませんでした: %2%3。</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumoraは設定ファイル%1に書き込めませんでした: %2%3。</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumoraは設定ファイル%1と%2を使用できませんでした%3。</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Lumoraを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>Waylandでは、Lumoraはキーボード操作の一部しか検出できません (「次のメッセージ」を参照)。</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
詳しくは &apos;lumora-report --help&apos; を実行してください。</translation>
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
        <translation>使用法: lumora-report [OPTION]...
Lumoraのレポートサービス: POST /soapはプログラムの登録と日ごとの使用状況を受け付け、
GET /reportはユーザーのレポートを表示し、GET /healthはデータベースが応答する間は200を返します。

  --listen HOST:PORT            待ち受けるアドレス (既定値127.0.0.1:8080、ポート0で自動選択)
  --data DIR                    SQLiteデータベースをDIR/lumora-report.dbに保存します
  --database ADDRESS            postgresql://user@host/dbname、またはSQLiteファイル
  --signups-per-hour N          1つのアドレスが1時間に行える登録の数 (既定値10、0: 無制限)
  --trust-forwarded-for         このホスト上のプロキシからのX-Forwarded-Forで登録を数えます
  --threads N                   リクエスト全体を処理するワーカーの数 (既定値16)
  --request-time-limit SECONDS  1つの接続がリクエスト全体に使える秒数 (既定値10)
  --connections-per-address N   1つのアドレスが同時に開いておける接続の数 (既定値16、0: 無制限)
  --tls-certificate FILE        このPEM証明書チェーンでHTTPSを使います (--tls-keyと併用)
  --tls-key FILE                --tls-certificateのPEM秘密鍵
  -h, --help                    このヘルプを表示して終了します
  --version                     バージョンを表示して終了します

--dataも--databaseも指定しない場合、データベースは$STATE_DIRECTORY内のlumora-report.db、それがなければ
$XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report) 内になります。LUMORA_REPORT_DATABASE
にデータベースのアドレスを入れることもでき、そうすればパスワードがプロセス一覧に表示されません。
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1には%2から%3までの整数を指定してください</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>データフォルダーがありません: --data DIRを指定してください</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>--listenにはHOST:PORTを指定してください</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション &apos;%1&apos; には値が必要です</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>認識できないオプション &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos; です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>オプション &apos;%1&apos; は値を取りません</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificateと--tls-keyは一緒に指定してください</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--dataと--databaseは同時に指定できません</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>パス%1はソケットには長すぎます</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1は別のユーザーのものです</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1はこのユーザーのソケットではありません</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>%1で待ち受けできません: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>今日のキーボード使用量を保存しています</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>次のメッセージ</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>今日のキーボード使用量</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>Lumoraについて</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>キーボード使用量</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>予防モード</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>分析モード</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>キーボードの使用が多いときに小休止と休憩のメッセージを表示します。分析機能も含みます。</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>キーボードの使用状況を記録し、必要に応じてオンラインで分析できるようにします。「キーボード使用量」を参照してください。</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>メッセージを設定します。</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>通知領域が見つからないため、このウィンドウは開いたままになります。</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>次のメッセージ </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>次のメッセージが必要 </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>前回のメッセージ確認以降のキーボードからの休止</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>次のメッセージを避けるのに必要な休止 </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>合計使用時間</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>最長連続使用時間</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>1日の使用上限 hh:mm </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>1日のキーボード使用上限</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>今日 00:00～24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>オンラインレポート</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Webブラウザーでオンラインヘルプを表示するには、下のリンクをクリックしてください。</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Lumoraの新しいバージョンを確認</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Linuxデスクトップ向けに作られています。  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>使用パターンを表示</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>スケジュールを表示</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>今日のこれまで: %1、%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>キーボード使用%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>アイドル%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>今日の1分ごとのキーボード使用</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>今日 00:00～24:00: 濃い色 = キーボード使用、薄い色 = アイドル、空白 = Lumora停止中</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>休憩の間隔</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Lumoraの設定</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>小休止</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>小休止の長さ</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>小休止の長さの単位</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>小休止の間隔 (分)</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>分ごと</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>小休止のメッセージ</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>キャンセル可</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>小休止のキャンセルを許可</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>延期可</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>小休止の延期を許可</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>休憩の長さ</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>休憩の長さ (分)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>繰り返しの休憩</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>時刻指定</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>決まった時刻の休憩</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>休憩と休憩の間の小休止の回数</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>選択した時刻を削除</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>時刻を追加</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>新しい休憩の時刻</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>休憩の時刻</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>休憩のメッセージ</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>休憩のキャンセルを許可</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>休憩の延期を許可</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>全画面のプログラムの実行中やおやすみモード中は休憩を保留</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>小休止の頻度には数値を入力してください</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>小休止の頻度は2分から45分の間にしてください</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>小休止の長さには数値を入力してください</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>小休止の長さは15秒から15分の間にしてください</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>休憩の長さには数値を入力してください</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>休憩の長さは15秒から60分の間にしてください</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>小休止のメッセージは2～30文字にしてください</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>休憩のメッセージは2～30文字にしてください</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>時間の設定には数値を使用してください。</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>休憩の間隔は10分から12時間の間にしてください。</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>通話中やマイクまたはカメラの使用中は休憩を保留</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>通話中やマイクまたはカメラの
使用中は休憩を保留</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>および次のプログラムの実行中</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>実行中は休憩を保留するプログラム</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>例: zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>プログラム名 (半角コンマ区切り)</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>休憩の開始時と終了時に音を鳴らす</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>今すぐ小休止(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>今すぐ休憩(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>メッセージの設定(&amp;C)</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>1時間通知を停止</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>オンラインレポート(&amp;O)</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Lumoraを終了</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>分析モード</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>予防モード</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5分延期</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Lumoraメッセージ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>この休憩を今すぐ終了します</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>5分延期</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>この休憩を延期します。5分後にもう一度表示されます</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>残り%1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1。それ以降の最長の休止は%2です。</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1。それ以降の最長の休止は%2です (2分必要)。</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 残り%2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>ヘルプページ%1を開けませんでした</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>オンラインレポート</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>無料オンラインツール</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%3に%2の%1</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>現在: %1
最長: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>最低%1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>1分後に%1の休憩があります。</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>次の更新まで%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>オンラインツールを入手するには左のリンクをクリックしてください</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>あと1分未満</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>あと%n分</numerusform>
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
            <numerusform>あと%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>%1まで通知停止中、休憩は保留されます</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>通知停止中、休憩は保留されます</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>予防モードが有効です。</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>分析モードが有効です。</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>休憩を保留中: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>マイク使用中</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>カメラ使用中</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>画面のスリープ抑止中</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>%1を実行中</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>休憩の開始</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>休憩の終了</translation>
    </message>
</context>
</TS>
