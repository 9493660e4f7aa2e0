<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German texts for the language tests, independent of the shipped translations. -->
<TS version="2.1" language="de_DE">
<context>
    <name>TFormVexlet</name>
    <message>
        <source>Vexlet: %1 Phrasebook</source>
        <translation>Vexlet: Phrasensammlung %1</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Sorry! Vexlet cannot find the needed file &quot;%1&quot;.</source>
        <translation>Leider findet Vexlet die nötige Datei &quot;%1&quot; nicht.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n Buchstabe</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
</context>
</TS>
