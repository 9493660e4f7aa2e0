<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>PictureCaption</name>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="8"/>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="9"/>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="10"/>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="11"/>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="12"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="13"/>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="14"/>
        <source>&amp;Start round</source>
        <translation>&amp;Lancer la manche</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="15"/>
        <source>&amp;Next phrase</source>
        <translation>Phrase &amp;suivante</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="16"/>
        <source>&amp;Exit round</source>
        <translation>&amp;Quitter la manche</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="17"/>
        <source>&amp;Use hint</source>
        <translation>Prendre un &amp;indice</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="18"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="19"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
</TS>
