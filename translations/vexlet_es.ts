<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PictureCaption</name>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="8"/>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="9"/>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="10"/>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="11"/>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="12"/>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="13"/>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="14"/>
        <source>&amp;Start round</source>
        <translation>&amp;Empezar ronda</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="15"/>
        <source>&amp;Next phrase</source>
        <translation>&amp;Siguiente frase</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="16"/>
        <source>&amp;Exit round</source>
        <translation>&amp;Terminar ronda</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="17"/>
        <source>&amp;Use hint</source>
        <translation>Usar &amp;pista</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="18"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location filename="../presentation/PictureCaptions.cpp" line="19"/>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
</TS>
