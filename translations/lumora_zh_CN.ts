<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Breaks</name>
    <message>
        <source>Micro Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>the next break is required</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <comment>the next break is required</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Micro Pause check was at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Micro Pause ended at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Rest Break check was at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Rest Break ended at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>no data</source>
        <extracomment>A duration too short to tell with the units shown, or one that cannot be told</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> </source>
        <comment>between duration parts</comment>
        <extracomment>Joins the parts of a duration: &quot;1 hour&quot; and &quot;5 minutes&quot; give &quot;1 hour 5 minutes&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>Cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>none</source>
        <comment>no usage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day month</comment>
        <extracomment>A day on the history&apos;s scale: the day of the month and the month&apos;s short name, &quot;7 Feb&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>the vendor&apos;s web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide an e-mail address for your account information to be sent to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address supplied does not appear to be valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online reporting tools could not be acquired.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the online-reporting service to answer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have read and accept the disclaimers, terms and conditions for use 
as defined on the download section of %1</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online reporting tools have been successfully acquired.

There are several ways to access Lumora online reporting.

&gt; Choose &apos;Online Reporting&apos; from the Keyboard Usage area of Lumora
&gt; Right click over the Lumora taskbar icon and choose &apos;Online Reporting&apos;
&gt; Login to %1 using the credentials sent to &apos;%2&apos;</source>
        <extracomment>%1 is the vendor&apos;s web site (its host name), %2 the e-mail address the user typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::HistoryBars</name>
    <message>
        <source>Keyboard usage per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours on the scale of the bars</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::HistoryHeatMap</name>
    <message>
        <source>Keyboard use through each day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday day</comment>
        <extracomment>A row of the history&apos;s heat map: the weekday&apos;s short name and the day, &quot;Mon 7&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month year</comment>
        <extracomment>The first row of a year on the history&apos;s heat map: &quot;Jan 2012&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::HistoryView</name>
    <message>
        <source>Lumora History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard usage per day. Red with a mark: over the daily limit; dashed line: the daily limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more minutes with use; grey: Lumora was not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no usage recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no keyboard use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: first active %2, last active %3, total %4, longest continuous usage %5</source>
        <extracomment>The figures of one day; %1 is the date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, over the daily limit of %2.</source>
        <extracomment>The figures of a day over the limit: %1 the figures as above, %2 the daily limit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The history was not exported. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::Main</name>
    <message>
        <source>lumora: Lumora already runs in this session, but its window could not be shown: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumora: a second start will not show the window: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora could not read its settings file %1: %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora could not write its settings file %1: %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora could not use its settings files %1 and %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Wayland, Lumora sees only part of your keyboard activity (see Next Message).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::SleepWatcher</name>
    <message>
        <source>Saving the day&apos;s keyboard usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::StatisticsPages</name>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Usage Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show micro pause and rest break messages on high keyboard usage.  Includes analysis features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor my keyboard usage for optional analysis online.  See Keyboard Usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Messages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notification area was found, so this window stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next message </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next message required </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break from keyboard since last message check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break required to prevent next message </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest continuous usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily keyboard limit hh:mm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily keyboard limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view online help in your web browser please click the link below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Newer Versions of Lumora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A globe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made for the Linux desktop.  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the usage pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message>
        <source>Today so far: %1, %2.</source>
        <extracomment>%1 and %2 are the two counts of minutes that follow</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s keyboard usage by minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, 00:00 to 24:00: dark = keyboard used, light = idle, blank = Lumora not running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::frmConfiguration</name>
    <message>
        <source>Time between Rest Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause length unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes between Micro Pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allow cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow cancelling a Micro Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postpone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow postponing a Micro Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break of, in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating Rest Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Breaks at fixed times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pauses between Rest Breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rest Break time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow cancelling a Rest Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow postponing a Rest Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold breaks during full-screen programs and do-not-disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause frequency must be between 2 minutes and 45 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a numeric value for Micro Pause duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause duration must be between 15 seconds and 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a numeric value for Rest Break duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break duration must be between 15 seconds and 60 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Pause message must be 2 to 30 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest Break message must be 2 to 30 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use numeric values for timing parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duraton between rest breaks must be between 10 minutes and 12 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::frmMenu</name>
    <message>
        <source>&amp;Micro Pause Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rest Break Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet for 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Lumora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis Mode</source>
        <extracomment>The tray menu item that switches to the mode it names</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preventative Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::frmMessage</name>
    <message>
        <source>Lumora Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End this break now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postpone 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put this break off; it comes back in 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <extracomment>Under the break&apos;s message: &quot;20 seconds remaining&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2.</source>
        <extracomment>The break window: &quot;Last Micro Pause ended at 10:21. Longest break since then was 1 minute.&quot;; %1 is that first sentence, %2 the rest</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Longest break since then was %2 (2 minutes required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The break window&apos;s title: &quot;Micro Pause 20 seconds remaining&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message>
        <source>the help page %1 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Online Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 at %3</source>
        <extracomment>The Next Message page: &quot;Micro Pause of 20 seconds at 10:21&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently %1
Longest %2</source>
        <extracomment>The rest the user takes now and the longest since the last break, on two lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break of %1 due in 1 minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>To acquire online tools click the link to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in less than a minute</source>
        <extracomment>The tray&apos;s tooltip: &quot;in 5 min&quot;, said of the next break</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Lumora: %1 %2 (%3)</source>
        <extracomment>The tray&apos;s tooltip: &quot;Lumora: Micro Pause in 5 min (10:21)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The Next Message page: &quot;Micro Pause in 5 minutes&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet until %1; breaks wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet; breaks wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preventative mode is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis mode is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
