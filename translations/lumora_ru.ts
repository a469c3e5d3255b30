<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation>Микропауза</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Перерыв на отдых</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation>Последняя проверка микропаузы была в %1</translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation>Последняя микропауза закончилась в %1</translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation>Последняя проверка перерыва на отдых была в %1</translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation>Последний перерыв на отдых закончился в %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation>нет данных</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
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
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
        <translation>Что-то пошло не так (%1):
%2

Lumora продолжает работу.</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>Не удаётся записать %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>Не удаётся записать %1: это папка.</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Не удаётся записать в стандартный вывод.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation>нет</translation>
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
        <translation>сайте поставщика</translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation>Укажите адрес электронной почты, на который будут отправлены данные вашей учётной записи.</translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation>Указанный адрес электронной почты, по-видимому, недействителен.</translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation>Не удалось получить инструменты онлайн-отчётов.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation>Ожидание ответа службы онлайн-отчётов...</translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation>Я прочитал и принимаю оговорки, правила и условия использования, 
изложенные в разделе загрузок на %1</translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation>Инструменты онлайн-отчётов успешно получены.

Открыть онлайн-отчёты Lumora можно несколькими способами.

&gt; Выберите «Онлайн-отчёты» в разделе «Использование клавиатуры» программы Lumora
&gt; Щёлкните правой кнопкой мыши по значку Lumora на панели задач и выберите «Онлайн-отчёты»
&gt; Войдите в систему на %1 с учётными данными, отправленными на «%2»</translation>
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
        <translation>Lumora не может убедиться, что в этом сеансе работает только одна её копия: %1.</translation>
    </message>
    <message>
        <source>A second copy started now would not be noticed.</source>
        <translation>Вторая копия, запущенная сейчас, не будет замечена.</translation>
    </message>
    <message>
        <source>Lumora cannot save anything: %1.</source>
        <translation>Lumora не может ничего сохранить: %1.</translation>
    </message>
    <message>
        <source>Lumora keeps running with its breaks and keeps today&apos;s usage in memory; it saves it as soon as the folder can be written.</source>
        <translation>Lumora продолжает работать, следит за перерывами и хранит сегодняшнее использование в памяти; она сохранит его, как только в папку можно будет записывать.</translation>
    </message>
    <message>
        <source>The usage database %1 is locked by another program.</source>
        <translation>База данных использования %1 заблокирована другой программой.</translation>
    </message>
    <message>
        <source>Lumora keeps running and stores the day&apos;s usage in it once it is free.</source>
        <translation>Lumora продолжает работать и запишет в неё использование за день, как только база освободится.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: line %2 (%3).</source>
        <translation>Lumora не удалось прочитать весь системный файл настроек %1: строка %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: line %2 (%3).</source>
        <translation>Lumora не удалось прочитать весь файл настроек %1: строка %2 (%3).</translation>
    </message>
    <message>
        <source>Lumora could not read all of its system settings file %1: %2.</source>
        <translation>Lumora не удалось прочитать весь системный файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>Lumora could not read all of its settings file %1: %2.</source>
        <translation>Lumora не удалось прочитать весь файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>%1 more lines could not be read.</source>
        <translation>Не удалось прочитать ещё строк: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1; a fresh one holds what could be read, and defaults stand for the rest.</source>
        <translation>Прежний файл сохранён как %1; новый содержит то, что удалось прочитать, а для остального действуют значения по умолчанию.</translation>
    </message>
    <message>
        <source>The file is left as it is (%1); defaults stand for what could not be read.</source>
        <translation>Файл оставлен как есть (%1); для того, что не удалось прочитать, действуют значения по умолчанию.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its system settings file %2: %3.</source>
        <translation>Lumora не удалось сохранить %1 в системном файле настроек %2: %3.</translation>
    </message>
    <message>
        <source>Lumora could not save %1 in its settings file %2: %3.</source>
        <translation>Lumora не удалось сохранить %1 в файле настроек %2: %3.</translation>
    </message>
    <message>
        <source>Lumora keeps running with the values it has in memory.</source>
        <translation>Lumora продолжает работать со значениями, которые хранятся в памяти.</translation>
    </message>
</context>
<context>
    <name>lumora::CommandLine</name>
    <message>
        <source>micro or rest</source>
        <translation>micro или rest</translation>
    </message>
    <message>
        <source>preventative or analysis</source>
        <translation>preventative или analysis</translation>
    </message>
    <message>
        <source>minutes from 0 to 1440, or off</source>
        <translation>минуты от 0 до 1440 или off</translation>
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
        <translation>Вызов: lumora [--help | --version | --export-csv FILE]
       lumora --status [--json] [--watch] | --break-now micro|rest | --show
       lumora --quiet MINUTES|off | --mode preventative|analysis | --quit
Lumora напоминает делать перерывы в работе с клавиатурой. Запущенная без
параметров, она работает в фоне со значком в области уведомлений.

  -h, --help             показать эту справку и выйти
      --version          показать версию и выйти
      --export-csv FILE  записать сохранённые дни в CSV-файл FILE (- значит stdout)

Команды для Lumora, работающей в этом сеансе (через сеансовую шину):
      --status           сообщить, что делает Lumora и когда следующий перерыв
      --json             с --status: состояние одним объектом JSON
      --watch            с --status: новая строка JSON при каждом изменении
      --break-now KIND   начать перерыв сейчас: micro или rest
      --quiet MINUTES    задержать плановые перерывы на MINUTES минут (до 1440);
                         off отменяет тишину
      --mode MODE        перейти в режим preventative (профилактический)
                         или analysis (анализа)
      --show             показать главное окно
      --quit             завершить Lumora

Справочная страница lumora(1) описывает переменные окружения, файлы и сигналы.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>неизвестный параметр &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>неожиданный аргумент &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 needs a file to write, or - for standard output.</source>
        <translation>%1: нужно указать файл для записи или - для стандартного вывода.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1: нужно указать значение.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 указан более одного раза.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos; (%3).</source>
        <translation>%1 не принимает &apos;%2&apos; (%3).</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <translation>%1 и %2 нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 используется только с --status.</translation>
    </message>
    <message>
        <source>lumora: %1 Try &apos;lumora --help&apos;.</source>
        <translation>lumora: %1 Попробуйте &apos;lumora --help&apos;.</translation>
    </message>
</context>
<context>
    <name>lumora::ControlCommand</name>
    <message>
        <source>lumora: Lumora is not running in this session.</source>
        <translation>lumora: Lumora не запущена в этом сеансе.</translation>
    </message>
    <message>
        <source>lumora: Lumora refused: %1</source>
        <translation>lumora: Lumora отклонила запрос: %1</translation>
    </message>
    <message>
        <source>lumora: Lumora did not answer as expected: %1</source>
        <translation>lumora: Lumora ответила не так, как ожидалось: %1</translation>
    </message>
    <message>
        <source>in %1 s</source>
        <translation>через %1 с</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>lumora: Lumora&apos;s answer could not be read.</source>
        <translation>lumora: не удалось прочитать ответ Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to pass on Lumora&apos;s changes.</source>
        <translation>lumora: сеансовая шина отказалась передавать изменения Lumora.</translation>
    </message>
    <message>
        <source>lumora: the session bus has closed.</source>
        <translation>lumora: сеансовая шина закрылась.</translation>
    </message>
    <message>
        <source>lumora: Lumora has ended.</source>
        <translation>lumora: Lumora завершила работу.</translation>
    </message>
    <message>
        <source>lumora: the session bus refused to tell when Lumora ends.</source>
        <translation>lumora: сеансовая шина отказалась сообщить о завершении Lumora.</translation>
    </message>
    <message>
        <source>lumora: Lumora was asked to end, but still runs.</source>
        <translation>lumora: Lumora получила команду завершиться, но всё ещё работает.</translation>
    </message>
    <message>
        <source>Lumora: Preventative mode</source>
        <translation>Lumora: профилактический режим</translation>
    </message>
    <message>
        <source>Lumora: Analysis mode</source>
        <translation>Lumora: режим анализа</translation>
    </message>
    <message>
        <source>, a break is running (%1 s left)</source>
        <translation>, идёт перерыв (осталось %1 с)</translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation>Перерыв на отдых</translation>
    </message>
    <message>
        <source>Micro Pause</source>
        <translation>Микропауза</translation>
    </message>
    <message>
        <source>, next %1 at %2 (%3)</source>
        <translation>, далее: %1 в %2 (%3)</translation>
    </message>
    <message>
        <source>, not needed so far</source>
        <translation>, пока не требуется</translation>
    </message>
    <message>
        <source>, no more breaks today</source>
        <translation>, на сегодня перерывов больше нет</translation>
    </message>
    <message>
        <source> Quiet until %1.</source>
        <translation> Тишина до %1.</translation>
    </message>
    <message>
        <source> Keyboard use today: %1 min of %2 min.</source>
        <translation> Использование клавиатуры сегодня: %1 мин из %2 мин.</translation>
    </message>
    <message>
        <source>lumora: Lumora is not running: there is no session bus.</source>
        <translation>lumora: Lumora не запущена: нет сеансовой шины.</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation>Использование клавиатуры по дням</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation>Использование клавиатуры в течение каждого дня</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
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
        <translation>История Lumora</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation>Показано дней</translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Последний %n день</numerusform>
            <numerusform>Последние %n дня</numerusform>
            <numerusform>Последние %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation>Использование клавиатуры по дням. Красный столбец с отметкой: выше дневного лимита; пунктирная линия: дневной лимит.</translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation>Использование клавиатуры в каждую четверть часа, с 00:00 до 24:00. Темнее: больше минут с использованием; серый: Lumora не работала.</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Истории пока нет</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (сегодня)</translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation>%1: использование не записано.</translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation>%1: клавиатура не использовалась.</translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation>%1: первая активность %2, последняя активность %3, всего %4, самое долгое непрерывное использование %5</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation>%1, выше дневного лимита %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>Экспортирован %n день в %1.</numerusform>
            <numerusform>Экспортировано %n дня в %1.</numerusform>
            <numerusform>Экспортировано %n дней в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation>История не экспортирована. %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Экспорт истории</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation>lumora: Lumora уже работает в этом сеансе, но её окно не удалось показать: %1.</translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation>lumora: повторный запуск не покажет окно: %1.</translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Для Lumora нужен графический сеанс рабочего стола: переменные DISPLAY и WAYLAND_DISPLAY не заданы.</translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation>Lumora не удалось прочитать файл настроек %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation>Lumora не удалось записать файл настроек %1: %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation>Lumora не удалось использовать файлы настроек %1 и %2%3.</translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation>Не удалось запустить Lumora: %1</translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation>В Wayland Lumora видит только часть вашей работы с клавиатурой (см. «Следующее сообщение»).</translation>
    </message>
</context>
<context>
    <name>lumora::ReportOptions</name>
    <message>
        <source>lumora-report: %1
Try &apos;lumora-report --help&apos;.</source>
        <translation>lumora-report: %1
Попробуйте &apos;lumora-report --help&apos;.</translation>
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
        <translation>Вызов: lumora-report [OPTION]...
Служба отчётов Lumora: POST /soap принимает регистрации и дневное использование от программы,
GET /report показывает отчёт пользователя, GET /health отвечает 200, пока отвечает база данных.

  --listen HOST:PORT            где слушать (по умолчанию 127.0.0.1:8080; порт 0 выбирает свободный)
  --data DIR                    хранить базу SQLite в DIR/lumora-report.db
  --database ADDRESS            postgresql://user@host/dbname или файл SQLite
  --signups-per-hour N          регистраций с одного адреса в час (по умолчанию 10; 0: без ограничения)
  --trust-forwarded-for         считать регистрации по X-Forwarded-For от прокси на этом хосте
  --threads N                   потоки, обслуживающие запросы целиком (по умолчанию 16)
  --request-time-limit SECONDS  время соединения на весь запрос (по умолчанию 10)
  --connections-per-address N   открытых соединений с одного адреса (по умолчанию 16; 0: без ограничения)
  --tls-certificate FILE        работать по HTTPS с этой цепочкой сертификатов PEM (с --tls-key)
  --tls-key FILE                закрытый ключ PEM для --tls-certificate
  -h, --help                    показать эту справку и выйти
  --version                     показать версию и выйти

Без --data и --database база данных — lumora-report.db в $STATE_DIRECTORY, а если его нет,
в $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). Вместо этого адрес базы
можно задать в LUMORA_REPORT_DATABASE, и тогда пароль не виден в списке процессов.
</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3</source>
        <translation>%1: нужно целое число от %2 до %3</translation>
    </message>
    <message>
        <source>no data folder: give --data DIR</source>
        <translation>нет папки данных: укажите --data DIR</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT</source>
        <translation>для --listen нужно указать HOST:PORT</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру &apos;%1&apos; нужно значение</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>нераспознанный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр &apos;%1&apos; не принимает значения</translation>
    </message>
    <message>
        <source>--tls-certificate and --tls-key go together</source>
        <translation>--tls-certificate и --tls-key указываются вместе</translation>
    </message>
    <message>
        <source>--data and --database exclude each other</source>
        <translation>--data и --database исключают друг друга</translation>
    </message>
</context>
<context>
    <name>lumora::SingleInstanceChannel</name>
    <message>
        <source>the path %1 is too long for a socket</source>
        <translation>путь %1 слишком длинный для сокета</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>%1 is not a socket of this user</source>
        <translation>%1 не является сокетом этого пользователя</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>не удаётся слушать на %1: %2</translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation>Сохранение сегодняшнего использования клавиатуры</translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation>Следующее сообщение</translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation>Использование клавиатуры сегодня</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка онлайн</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>О программе Lumora</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation>Использование клавиатуры</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Профилактический режим</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation>Режим анализа</translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation>Показывать сообщения о микропаузах и перерывах на отдых при интенсивной работе с клавиатурой.  Включает функции анализа.</translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation>Отслеживать использование клавиатуры для необязательного онлайн-анализа.  См. «Использование клавиатуры».</translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation>Настроить сообщения.</translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation>Область уведомлений не найдена, поэтому это окно остаётся открытым.</translation>
    </message>
    <message>
        <source>Next message </source>
        <translation>Следующее сообщение </translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation>Следующее сообщение обязательно </translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation>Перерыв в работе с клавиатурой с момента последней проверки</translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation>Перерыв, чтобы избежать сообщения </translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation>Общее использование</translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation>Самое долгое непрерывное использование</translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation>Дневной лимит клавиатуры чч:мм </translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation>Дневной лимит клавиатуры</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation>Сегодня, с 00:00 до 24:00</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Онлайн-отчёты</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История...</translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation>Чтобы открыть справку онлайн в веб-браузере, щёлкните ссылку ниже.</translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation>Проверить наличие новых версий Lumora</translation>
    </message>
    <message>
        <source>A globe</source>
        <translation>Земной шар</translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation>Создано для рабочего стола Linux.  %1</translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation>Показать картину использования</translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation>Показать расписание</translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation>Сегодня на данный момент: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n минута работы с клавиатурой</numerusform>
            <numerusform>%n минуты работы с клавиатурой</numerusform>
            <numerusform>%n минут работы с клавиатурой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n минута простоя</numerusform>
            <numerusform>%n минуты простоя</numerusform>
            <numerusform>%n минут простоя</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation>Использование клавиатуры сегодня по минутам</translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation>Сегодня, с 00:00 до 24:00: тёмное = клавиатура использовалась, светлое = простой, пусто = Lumora не работала</translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation>Время между перерывами на отдых</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation>Настройка Lumora</translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation>Микропаузы</translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation>Микропауза:</translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation>Единица длительности микропаузы</translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation>Минут между микропаузами</translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation>мин между ними</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation>Сообщение микропаузы</translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation>можно отменить</translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation>Разрешить отмену микропаузы</translation>
    </message>
    <message>
        <source>postpone</source>
        <translation>можно отложить</translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation>Разрешить откладывать микропаузу</translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation>Перерывы на отдых</translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation>Перерыв на отдых:</translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation>Перерыв на отдых, в минутах</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Повторяющиеся</translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation>Повторяющиеся перерывы на отдых</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>По расписанию</translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation>Перерывы на отдых в заданное время</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Каждые</translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation>Число микропауз между перерывами на отдых</translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation>Удалить выбранное время</translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation>Время нового перерыва на отдых</translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation>Время перерывов на отдых</translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation>Сообщение перерыва на отдых</translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation>Разрешить отмену перерыва на отдых</translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation>Разрешить откладывать перерыв на отдых</translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation>Задерживать перерывы при полноэкранных программах и в режиме «Не беспокоить»</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation>Введите числовое значение частоты микропауз</translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation>Частота микропауз должна быть от 2 до 45 минут</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation>Введите числовое значение длительности микропаузы</translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation>Длительность микропаузы должна быть от 15 секунд до 15 минут</translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation>Введите числовое значение длительности перерыва на отдых</translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation>Длительность перерыва на отдых должна быть от 15 секунд до 60 минут</translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation>Сообщение микропаузы должно содержать от 2 до 30 символов</translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation>Сообщение перерыва на отдых должно содержать от 2 до 30 символов</translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation>Используйте числовые значения для параметров времени.</translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation>Время между перерывами на отдых должно быть от 10 минут до 12 часов.</translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation>Не удалось сохранить настройки: %1</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone or camera is in use</source>
        <translation>Задерживать перерывы во время звонков и когда используются микрофон или камера</translation>
    </message>
    <message>
        <source>Hold breaks during calls and while the microphone
or camera is in use</source>
        <translation>Задерживать перерывы во время звонков и когда
используются микрофон или камера</translation>
    </message>
    <message>
        <source>and while these programs run</source>
        <translation>а также пока работают эти программы</translation>
    </message>
    <message>
        <source>Programs during which breaks wait</source>
        <translation>Программы, во время работы которых перерывы ждут</translation>
    </message>
    <message>
        <source>for example zoom, obs, teams</source>
        <translation>например, zoom, obs, teams</translation>
    </message>
    <message>
        <source>Program names, separated by commas</source>
        <translation>Названия программ через запятую</translation>
    </message>
    <message>
        <source>Play a sound when a break starts and ends</source>
        <translation>Воспроизводить звук в начале и в конце перерыва</translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation>&amp;Микропауза сейчас</translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation>&amp;Перерыв на отдых сейчас</translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation>&amp;Настроить сообщения</translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation>Тишина на 1 час</translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation>&amp;Онлайн-отчёты</translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation>Выйти из Lumora</translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation>Режим анализа</translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation>Профилактический режим</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Начать сейчас</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Отложить на 5 минут</translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation>Сообщение Lumora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation>Завершить этот перерыв сейчас</translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation>Отложить на 5 минут</translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation>Отложить этот перерыв; он вернётся через 5 минут</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation>%1. Самый долгий перерыв с тех пор: %2.</translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation>%1. Самый долгий перерыв с тех пор: %2 (требуется 2 минуты).</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation>%1 — осталось %2</translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation>не удалось открыть страницу справки %1</translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation>Онлайн-отчёты</translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation>Бесплатные онлайн-инструменты</translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation>%1: %2, в %3</translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation>Сейчас: %1
Самый долгий: %2</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Не менее %1</translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation>Через 1 минуту перерыв длительностью %1.</translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Следующее обновление через %n минуту</numerusform>
            <numerusform>Следующее обновление через %n минуты</numerusform>
            <numerusform>Следующее обновление через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation>Чтобы получить онлайн-инструменты, щёлкните ссылку слева</translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation>Lumora: %1</translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation>менее чем через минуту</translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>через %n мин</numerusform>
            <numerusform>через %n мин</numerusform>
            <numerusform>через %n мин</numerusform>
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
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation>Тишина до %1; перерывы ждут</translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation>Тишина; перерывы ждут</translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation>Профилактический режим включён.</translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation>Режим анализа включён.</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Breaks wait: %1</source>
        <translation>Перерывы ждут: %1</translation>
    </message>
    <message>
        <source>microphone in use</source>
        <translation>используется микрофон</translation>
    </message>
    <message>
        <source>camera in use</source>
        <translation>используется камера</translation>
    </message>
    <message>
        <source>screen kept awake</source>
        <translation>экран не гаснет</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>работает %1</translation>
    </message>
    <message>
        <source>A break starts</source>
        <translation>Перерыв начинается</translation>
    </message>
    <message>
        <source>The break is over</source>
        <translation>Перерыв окончен</translation>
    </message>
</context>
</TS>
