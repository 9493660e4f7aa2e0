<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PictureCaption</name>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="8"/>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="9"/>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="10"/>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="11"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="12"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="13"/>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="14"/>
        <source>&amp;Start round</source>
        <translation>Runde &amp;starten</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="15"/>
        <source>&amp;Next phrase</source>
        <translation>&amp;Nächster Satz</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="16"/>
        <source>&amp;Exit round</source>
        <translation>Runde &amp;beenden</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="17"/>
        <source>&amp;Use hint</source>
        <translation>&amp;Tipp nutzen</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="18"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="19"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
