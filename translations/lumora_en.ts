<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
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
    <name>lumora::HistoryView</name>
    <message numerus="yes">
        <source>Last %n day(s)</source>
        <translation>
            <numerusform>Last %n day</numerusform>
            <numerusform>Last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n day(s) to %1.</source>
        <translation>
            <numerusform>Exported %n day to %1.</numerusform>
            <numerusform>Exported %n days to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumora::UsageStrip</name>
    <message numerus="yes">
        <source>%n minutes with keyboard use</source>
        <translation>
            <numerusform>%n minutes with keyboard use</numerusform>
            <numerusform>%n minutes with keyboard use</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes idle</source>
        <translation>
            <numerusform>%n minutes idle</numerusform>
            <numerusform>%n minutes idle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumora::frmStatistics</name>
    <message numerus="yes">
        <source>Next update in %n minute(s)</source>
        <translation>
            <numerusform>Next update in %n minute</numerusform>
            <numerusform>Next update in %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n min</source>
        <translation>
            <numerusform>in %n min</numerusform>
            <numerusform>in %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute(s)</source>
        <translation>
            <numerusform>in %n minute</numerusform>
            <numerusform>in %n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
