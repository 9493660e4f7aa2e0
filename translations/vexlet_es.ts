<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>blank</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 rows of %2 columns; row %3 is the answer row</source>
        <extracomment>%1 and %2 are numbers of rows and columns, %3 the number of the answer row.</extracomment>
        <translation>%1 filas de %2 columnas; la fila %3 es la fila de respuesta</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Answer row</source>
        <translation>Fila de respuesta</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>answer row</source>
        <translation>fila de respuesta</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>no se puede escribir en la carpeta «%1»</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>la carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>No se puede guardar el archivo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vexlet [--data-dir FOLDER]</source>
        <extracomment>The program name and the option stay as they are; FOLDER may be translated.</extracomment>
        <translation>Uso: vexlet [--data-dir CARPETA]</translation>
    </message>
    <message>
        <source>Usage: vexlet [OPTION]...
Vexlet, a word puzzle: rebuild scrambled sayings letter by letter.

  -h, --help             show this help and exit
  -v, --version          show the version and exit
      --data-dir FOLDER  keep phrasebooks, settings and records in FOLDER
                         (made when missing; empty means the default folder,
                         $XDG_DATA_HOME/Tovin Games/Vexlet)

Only one copy runs at a time: starting another brings the first to the front.
</source>
        <extracomment>The output of &quot;vexlet --help&quot;. Keep the options, the program name and $XDG_DATA_HOME/Tovin Games/Vexlet as they are, and the descriptions in one column.</extracomment>
        <translation>Uso: vexlet [OPCIÓN]...
Vexlet, un pasatiempo de palabras: reconstruye dichos mezclados letra a letra.

  -h, --help              muestra esta ayuda y termina
  -v, --version           muestra la versión y termina
      --data-dir CARPETA  guarda libros de frases, configuración y récords en
                          CARPETA (se crea si falta; vacía indica la carpeta
                          predeterminada, $XDG_DATA_HOME/Tovin Games/Vexlet)

Solo se ejecuta una copia a la vez: al iniciar otra, la primera pasa al frente.
</translation>
    </message>
    <message>
        <source>vexlet: %1
%2
Try &apos;vexlet --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line, %2 the usage line.</extracomment>
        <translation>vexlet: %1
%2
Prueba &apos;vexlet --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>vexlet: the data folder &quot;%1&quot; is a file, not a folder.
</source>
        <translation>vexlet: la carpeta de datos «%1» es un archivo, no una carpeta.
</translation>
    </message>
    <message>
        <source>vexlet: cannot write to the data folder &quot;%1&quot;.
</source>
        <translation>vexlet: no se puede escribir en la carpeta de datos «%1».
</translation>
    </message>
    <message>
        <source>vexlet: cannot create the data folder &quot;%1&quot;.
</source>
        <translation>vexlet: no se puede crear la carpeta de datos «%1».
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the word the player gave.</extracomment>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--version takes no other arguments</source>
        <translation>--version no admite más argumentos</translation>
    </message>
    <message>
        <source>Vexlet %1
</source>
        <extracomment>The output of &quot;vexlet --version&quot;; %1 is the version.</extracomment>
        <translation>Vexlet %1
</translation>
    </message>
    <message>
        <source>vexlet: cannot open the data folder &quot;%1&quot;.
</source>
        <translation>vexlet: no se puede abrir la carpeta de datos «%1».
</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Vexlet cannot read its settings file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet no puede leer su archivo de configuración «%1»: %2. Sigue funcionando con la configuración predeterminada y no guarda nada en ese archivo.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read, and Vexlet does not write over what it cannot read</source>
        <translation>no se ha podido leer, y Vexlet no sobrescribe lo que no puede leer</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>SetPaths: Unable to locate a public application data folder on this system.</source>
        <translation>SetPaths: no se encuentra ninguna carpeta pública de datos de aplicaciones en este sistema.</translation>
    </message>
    <message>
        <source>Vexlet cannot create its data folder &quot;%1&quot;.</source>
        <translation>Vexlet no puede crear su carpeta de datos «%1».</translation>
    </message>
    <message>
        <source>Vexlet cannot write to its data folder &quot;%1&quot;: %2. You can play, but no settings, records or phrasebooks will be saved.</source>
        <extracomment>%1 is the data folder, %2 the reason.</extracomment>
        <translation>Vexlet no puede escribir en su carpeta de datos «%1»: %2. Puedes jugar, pero no se guardará la configuración, ni los récords ni los libros de frases.</translation>
    </message>
</context>
<context>
    <name>PhraseFileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <extracomment>Followed by the reason, when known. %1 is a phrase file.</extracomment>
        <translation>No se puede abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>No se puede crear el archivo «%1».</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;.</source>
        <translation>No se puede escribir el archivo «%1».</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the phrases would take %2 MB, more than the %3 MB a phrase file may hold, so nothing was saved. Delete some phrases and save again.</source>
        <extracomment>%1 is the phrase file, %2 and %3 sizes in megabytes.</extracomment>
        <translation>No se puede guardar el archivo «%1»: las frases ocuparían %2 MB, más de los %3 MB que admite un archivo de frases, así que no se ha guardado nada. Elimina algunas frases y vuelve a guardar.</translation>
    </message>
</context>
<context>
    <name>PhraseLoader</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: no phrases loaded</source>
        <translation>No se puede abrir el archivo «%1»: no se ha cargado ninguna frase</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>&amp;Start round</source>
        <translation>&amp;Empezar ronda</translation>
    </message>
    <message>
        <source>&amp;Next phrase</source>
        <translation>&amp;Siguiente frase</translation>
    </message>
    <message>
        <source>&amp;Exit round</source>
        <translation>&amp;Terminar ronda</translation>
    </message>
    <message>
        <source>&amp;Use hint</source>
        <translation>Usar &amp;pista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Click &quot;Start round&quot; to begin</source>
        <extracomment>Shown in the board&apos;s letter cells before a round: one cell per character, Windows-1252 characters only. &quot;Start round&quot; is the caption of the button.</extracomment>
        <translation>Pulsa «Empezar ronda» para comenzar</translation>
    </message>
    <message>
        <source>None of the phrases in this phrasebook contains a letter, so there is nothing to play. Add a phrase with letters to it, or choose another phrasebook, in Options.</source>
        <translation>Ninguna frase de este libro de frases contiene una letra, así que no hay nada que jugar. Añádele una frase con letras o elige otro libro de frases en Opciones.</translation>
    </message>
    <message>
        <source>Every phrase with letters in this phrasebook is too long to be read on this screen, so there is nothing to play. Add a shorter phrase to it, or choose another phrasebook, in Options.</source>
        <translation>Todas las frases con letras de este libro de frases son demasiado largas para leerse en esta pantalla, así que no hay nada que jugar. Añádele una frase más corta o elige otro libro de frases en Opciones.</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Enter your initials (up to three letters)</source>
        <translation>Escribe tus iniciales (hasta tres letras)</translation>
    </message>
    <message>
        <source>The record score at the current time limit and difficulty level is %1, held by %2. Do you wish to clear this record? </source>
        <extracomment>%1 is the record score, %2 its holder&apos;s initials.</extracomment>
        <translation>El récord del límite de tiempo y el nivel de dificultad actuales es de %1 y lo tiene %2. ¿Quieres borrar este récord? </translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why the registry file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is larger than %1.</source>
        <extracomment>Why a file was not read; %1 is a size (&quot;64 MB&quot;, &quot;100 bytes&quot;).</extracomment>
        <translation>Ocupa más de %1.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ScreenDepth</name>
    <message>
        <source>This game cannot be played on a monochrome display.</source>
        <translation>Este juego no se puede jugar en una pantalla monocroma.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este programa está pensado para una pantalla de 256 colores como mínimo. Tu pantalla usa 16 colores, y eso perjudicará el aspecto de los gráficos del juego. ¿Continuar de todos modos?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>vexlet: neither the runtime folder &quot;%1&quot; nor &quot;%2&quot; is a private folder of this user, so starting Vexlet again opens another copy; a copy on the same data folder is still refused.
</source>
        <translation>vexlet: ni la carpeta de ejecución «%1» ni «%2» es una carpeta privada de este usuario, así que iniciar Vexlet otra vez abre otra copia; una copia con la misma carpeta de datos se sigue rechazando.
</translation>
    </message>
    <message>
        <source>vexlet: the runtime folder &quot;%1&quot; is not a private folder of this user; using &quot;%2&quot; instead.
</source>
        <translation>vexlet: la carpeta de ejecución «%1» no es una carpeta privada de este usuario; se usa «%2» en su lugar.
</translation>
    </message>
</context>
<context>
    <name>SplashSetting</name>
    <message>
        <source>Vexlet cannot read its registry file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the registry file, %2 the reason.</extracomment>
        <translation>Vexlet no puede leer su archivo de registro «%1»: %2. Sigue funcionando con la configuración predeterminada y no guarda nada en ese archivo.</translation>
    </message>
    <message>
        <source>Vexlet could not save the choice &quot;Show this window each time Vexlet starts&quot; to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the registry file, %2 the reason. The quoted choice is the About screen&apos;s check box.</extracomment>
        <translation>Vexlet no ha podido guardar la opción «Mostrar esta ventana al iniciar Vexlet» en «%1»: %2.</translation>
    </message>
    <message>
        <source>its key could not be opened</source>
        <translation>no se ha podido abrir su clave</translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message>
        <source>blank</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>column %1 of %2, %3</source>
        <extracomment>Where the cursor is: column number, number of columns, the letter there.</extracomment>
        <translation>columna %1 de %2, %3</translation>
    </message>
    <message>
        <source>New phrase: %1 in %2.</source>
        <extracomment>%1 is the number of letters (&quot;13 letters&quot;), %2 the number of words (&quot;3 words&quot;).</extracomment>
        <translation>Frase nueva: %1 en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n letra</numerusform>
            <numerusform>%n letras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 placed.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 colocada.</translation>
    </message>
    <message>
        <source>%1 is already there.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 ya está ahí.</translation>
    </message>
    <message>
        <source>no %1 here.</source>
        <extracomment>%1 is the letter typed, which the current column lacks.</extracomment>
        <translation>no hay %1 aquí.</translation>
    </message>
    <message>
        <source>column %1 is locked.</source>
        <translation>la columna %1 está bloqueada.</translation>
    </message>
    <message>
        <source>Hint: %1 in column %2, locked. %3 left.</source>
        <extracomment>%1 is the letter the hint placed, %2 its column, %3 the hints left (&quot;4 hints&quot;).</extracomment>
        <translation>Pista: %1 en la columna %2, bloqueada. Quedan: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>No hints left.</source>
        <translation>No quedan pistas.</translation>
    </message>
    <message>
        <source>Solved: %1. %2.</source>
        <extracomment>%1 is the phrase, %2 the points it scored (&quot;10 points&quot;).</extracomment>
        <translation>Resuelta: %1. %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Puntos: %1.</translation>
    </message>
    <message>
        <source>New record.</source>
        <translation>Nuevo récord.</translation>
    </message>
    <message>
        <source>Press Enter for the next phrase.</source>
        <translation>Pulsa Intro para la siguiente frase.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Ronda terminada.</translation>
    </message>
    <message>
        <source>The phrase was: %1.</source>
        <extracomment>%1 is the phrase.</extracomment>
        <translation>La frase era: %1.</translation>
    </message>
    <message>
        <source>Press Enter to play again.</source>
        <translation>Pulsa Intro para volver a jugar.</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Quedan 10 segundos.</translation>
    </message>
    <message>
        <source>30 seconds left.</source>
        <translation>Quedan 30 segundos.</translation>
    </message>
    <message>
        <source>One minute left.</source>
        <translation>Queda un minuto.</translation>
    </message>
    <message>
        <source>Press Enter to start a round, F1 for help.</source>
        <translation>Pulsa Intro para empezar una ronda, F1 para la ayuda.</translation>
    </message>
    <message>
        <source>No phrases to play. F1 for help.</source>
        <translation>No hay frases para jugar. F1 para la ayuda.</translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation>Sin límite de tiempo.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>%1 is a time (&quot;2 minutes&quot;, &quot;30 seconds&quot;) or a number of hints (&quot;4 hints&quot;).</extracomment>
        <translation>Quedan: %1.</translation>
    </message>
    <message>
        <source>%1 %2 left.</source>
        <extracomment>%1 is the minutes (&quot;2 minutes&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>Quedan: %1 y %2.</translation>
    </message>
    <message>
        <source>Score %1. No records without a time limit.</source>
        <translation>Puntos: %1. Sin límite de tiempo no hay récords.</translation>
    </message>
    <message>
        <source>Score %1. Record %2, held by %3.</source>
        <extracomment>%1 is the score, %2 the record score, %3 the record holder&apos;s initials.</extracomment>
        <translation>Puntos: %1. Récord: %2, de %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Answer row: %1.</source>
        <extracomment>%1 is the answer row spelled letter by letter.</extracomment>
        <translation>Fila de respuesta: %1.</translation>
    </message>
    <message>
        <source>%1 in the answer row</source>
        <extracomment>%1 is the letter that stands in the answer row.</extracomment>
        <translation>%1 en la fila de respuesta</translation>
    </message>
    <message>
        <source>column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its letters, from the top (&quot;b, q in the answer row, x&quot;).</extracomment>
        <translation>columna %1: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Sorry! Vexlet cannot find the needed file &quot;%1&quot;.</source>
        <translation>¡Lo sentimos! Vexlet no encuentra el archivo necesario «%1».</translation>
    </message>
    <message>
        <source>Vexlet cannot start: the lock file &quot;%1&quot; is held by a program that does not answer. Close that program, or remove the file, and start Vexlet again.</source>
        <translation>Vexlet no puede iniciarse: el archivo de bloqueo «%1» lo retiene un programa que no responde. Cierra ese programa o borra el archivo, y vuelve a iniciar Vexlet.</translation>
    </message>
    <message>
        <source>Vexlet cannot enter its program folder &quot;%1&quot;.</source>
        <translation>Vexlet no puede entrar en su carpeta de programa «%1».</translation>
    </message>
    <message>
        <source>Vexlet is already running with the data folder &quot;%1&quot;. Close that copy first, or start this one with another data folder.</source>
        <translation>Vexlet ya se está ejecutando con la carpeta de datos «%1». Cierra antes esa copia o inicia esta con otra carpeta de datos.</translation>
    </message>
    <message>
        <source>vexlet: no display was found. Vexlet needs a graphical desktop: start it from one, or set DISPLAY or WAYLAND_DISPLAY.
</source>
        <translation>vexlet: no se ha encontrado ninguna pantalla. Vexlet necesita un escritorio gráfico: inícialo desde uno, o define DISPLAY o WAYLAND_DISPLAY.
</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>New phrasebooks to download, free of charge</source>
        <translation>Libros de frases nuevos para descargar, gratis</translation>
    </message>
    <message>
        <source>Home of Vexlet and our other word games</source>
        <translation>La casa de Vexlet y de nuestros otros juegos de palabras</translation>
    </message>
    <message>
        <source>Tips from players who beat the Expert clock</source>
        <translation>Consejos de quienes vencieron al reloj en Experto</translation>
    </message>
    <message>
        <source>Send us your own phrases for the next release</source>
        <translation>Mándanos tus frases para la próxima versión</translation>
    </message>
    <message>
        <source>Vexlet: About</source>
        <translation>Vexlet: Acerca de</translation>
    </message>
    <message>
        <source>Vexlet emblem</source>
        <translation>Emblema de Vexlet</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Visit Tovin Games on the web at</source>
        <extracomment>One line of 342 pixels in 16 px bold Arial.</extracomment>
        <translation>Visita la web de Tovin Games en</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <extracomment>Two short lines in a small yellow panel (52 by 30 pixels).</extracomment>
        <translation>¡Ven a vernos!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <extracomment>Two short lines in a small yellow panel (64 by 30 pixels).</extracomment>
        <translation>¡Mucho por descubrir!</translation>
    </message>
    <message>
        <source>Web address %1</source>
        <extracomment>Screen reader name of the web link; %1 is the address.</extracomment>
        <translation>Dirección web %1</translation>
    </message>
    <message>
        <source>Made by Tovin Games</source>
        <translation>Hecho por Tovin Games</translation>
    </message>
    <message>
        <source>Vexlet comes without warranty of any kind. Have fun!</source>
        <extracomment>One line of 343 pixels in 11 px Arial.</extracomment>
        <translation>Vexlet no tiene garantía de ningún tipo. ¡Diviértete!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show this window each time Vexlet starts</source>
        <extracomment>A check box of 229 pixels in 11 px Arial.</extracomment>
        <translation>Mostrar esta ventana al iniciar Vexlet</translation>
    </message>
    <message>
        <source>No web browser is set up to open the address. Vexlet&apos;s page is at %1</source>
        <extracomment>%1 is the web address.</extracomment>
        <translation>No hay ningún navegador web configurado para abrir la dirección. La página de Vexlet está en %1</translation>
    </message>
</context>
<context>
    <name>TDlgDelBook</name>
    <message>
        <source>Delete Phrasebook?</source>
        <translation>¿Eliminar el libro de frases?</translation>
    </message>
    <message>
        <source>Do you really want to delete this phrasebook?</source>
        <extracomment>One line in a frame of 325 pixels.</extracomment>
        <translation>¿De verdad quieres eliminar este libro de frases?</translation>
    </message>
    <message>
        <source>Phrasebook to delete</source>
        <translation>Libro de frases que se eliminará</translation>
    </message>
    <message>
        <source>Also delete phrase file &quot;%1&quot;</source>
        <extracomment>A check box of 297 pixels; %1 is the phrasebook&apos;s file name.</extracomment>
        <translation>Eliminar también el archivo «%1»</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Buttons of 89 pixels, with an icon.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes, delete the phrasebook</source>
        <translation>Sí, eliminar el libro de frases</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>No, keep the phrasebook</source>
        <translation>No, conservar el libro de frases</translation>
    </message>
</context>
<context>
    <name>TDlgEdPhrase</name>
    <message>
        <source>Modify Phrase</source>
        <translation>Modificar frase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK, keep the changed phrase</source>
        <translation>Aceptar, quedarse con la frase cambiada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel, keep the phrase as it was</source>
        <translation>Cancelar, dejar la frase como estaba</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase</translation>
    </message>
</context>
<context>
    <name>TDlgFont</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nombre de la fuente</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de la fuente</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tamaños</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>Letters shown in the chosen font.</extracomment>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>No such font: choose one from the list.</source>
        <translation>Esa fuente no existe: elige una de la lista.</translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Vexlet Options</source>
        <translation>Opciones de Vexlet</translation>
    </message>
    <message>
        <source> Difficulty level </source>
        <extracomment>A frame&apos;s caption; the blanks around it are part of the look.</extracomment>
        <translation> Nivel de dificultad </translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperto</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Screen reader name of a level&apos;s radio button; %1 is its caption (&quot;Easy&quot;).</extracomment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source> Time limit </source>
        <translation> Límite de tiempo </translation>
    </message>
    <message>
        <source>&amp;No limit</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Sin límite</translation>
    </message>
    <message>
        <source>&amp;2 minutes</source>
        <translation>&amp;2 minutos</translation>
    </message>
    <message>
        <source>&amp;4 minutes</source>
        <translation>&amp;4 minutos</translation>
    </message>
    <message>
        <source>&amp;6 minutes</source>
        <translation>&amp;6 minutos</translation>
    </message>
    <message>
        <source>&amp;8 minutes</source>
        <translation>&amp;8 minutos</translation>
    </message>
    <message>
        <source>Time limit %1</source>
        <extracomment>Screen reader name of a time limit&apos;s radio button; %1 is its caption (&quot;2 minutes&quot;).</extracomment>
        <translation>Límite de tiempo %1</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Fuente </translation>
    </message>
    <message>
        <source>Select &amp;Font...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>E&amp;legir fuente...</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Muestra de la fuente</translation>
    </message>
    <message>
        <source>Current font:</source>
        <translation>Fuente actual:</translation>
    </message>
    <message>
        <source> Phrases </source>
        <translation> Frases </translation>
    </message>
    <message>
        <source>Use this phrasebook</source>
        <translation>Usar este libro de frases</translation>
    </message>
    <message>
        <source>&amp;Use this phrasebook:</source>
        <translation>&amp;Usar este libro de frases:</translation>
    </message>
    <message>
        <source>Edit &amp;Phrases...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>&amp;Editar frases...</translation>
    </message>
    <message>
        <source>Phrasebook &amp;Operations...</source>
        <extracomment>A button of 157 pixels.</extracomment>
        <translation>&amp;Gestionar libros...</translation>
    </message>
    <message>
        <source>(Create, Rename, Delete)</source>
        <translation>(Crear, Renombrar, Eliminar)</translation>
    </message>
    <message>
        <source>NB: Most options can only be set when a game is not in progress.</source>
        <extracomment>Two lines of 178 pixels.</extracomment>
        <translation>Nota: casi todas las opciones solo se cambian sin una ronda en curso.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Current font: %1 Bold %2</source>
        <extracomment>%1 is the font&apos;s name, %2 its size in points.</extracomment>
        <translation>Fuente actual: %1 negrita %2</translation>
    </message>
    <message>
        <source>Current font: %1 %2</source>
        <translation>Fuente actual: %1 %2</translation>
    </message>
</context>
<context>
    <name>TFontPreviewBox</name>
    <message>
        <source> The quick brown fox jumps over the lazy dog</source>
        <translation> El veloz murciélago hindú comía feliz cardillo y kiwi</translation>
    </message>
</context>
<context>
    <name>TFormBooks</name>
    <message>
        <source>Enter a name for the new phrasebook:</source>
        <translation>Escribe un nombre para el libro de frases nuevo:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already in use. Try a different one.</source>
        <translation>El nombre «%1» ya está en uso. Prueba con otro.</translation>
    </message>
    <message>
        <source>Enter a new name for &quot;%1&quot;:</source>
        <extracomment>%1 is the phrasebook&apos;s present name.</extracomment>
        <translation>Escribe un nombre nuevo para «%1»:</translation>
    </message>
    <message>
        <source>Phrasebooks</source>
        <translation>Libros de frases</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Crear...</translation>
    </message>
    <message>
        <source>Create a phrasebook</source>
        <translation>Crear un libro de frases</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renombrar...</translation>
    </message>
    <message>
        <source>Rename the selected phrasebook</source>
        <translation>Renombrar el libro de frases seleccionado</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected phrasebook</source>
        <translation>Eliminar el libro de frases seleccionado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Create Phrasebook</source>
        <translation>Crear libro de frases</translation>
    </message>
    <message>
        <source>Rename Phrasebook</source>
        <translation>Renombrar libro de frases</translation>
    </message>
</context>
<context>
    <name>TFormPhrases</name>
    <message>
        <source>Phrases</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>Phrases of the book</source>
        <translation>Frases del libro</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>&amp; marks the access key, unique in this dialog. The second text of each button is its name for screen readers.</extracomment>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add the typed phrase</source>
        <translation>Añadir la frase escrita</translation>
    </message>
    <message>
        <source>New phrase</source>
        <translation>Frase nueva</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>Modify the selected phrase</source>
        <translation>Modificar la frase seleccionada</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected phrases</source>
        <translation>Eliminar las frases seleccionadas</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>&amp;Guardar cambios</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>&amp;Cancel changes</source>
        <translation>&amp;Cancelar cambios</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Cancelar cambios</translation>
    </message>
    <message numerus="yes">
        <source>You are about to delete %n phrases. Proceed?</source>
        <translation>
            <numerusform>Vas a eliminar %n frase. ¿Continuar?</numerusform>
            <numerusform>Vas a eliminar %n frases. ¿Continuar?</numerusform>
        </translation>
    </message>
    <message>
        <source>This phrase has %1 characters, more than the %2 that can be modified here. It is kept as it is; you can still delete it.</source>
        <extracomment>%1 is the phrase&apos;s length, %2 the longest phrase the Modify box takes.</extracomment>
        <translation>Esta frase tiene %1 caracteres, más de los %2 que se pueden modificar aquí. Se conserva tal cual; aún puedes eliminarla.</translation>
    </message>
    <message>
        <source>Import phrases from file…</source>
        <translation>Importar frases desde un archivo…</translation>
    </message>
    <message>
        <source>Export phrases to file…</source>
        <translation>Exportar frases a un archivo…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Phrases</source>
        <translation>Importar frases</translation>
    </message>
    <message>
        <source>Export Phrases</source>
        <translation>Exportar frases</translation>
    </message>
    <message numerus="yes">
        <source>%n phrase added</source>
        <translation>
            <numerusform>%n frase añadida</numerusform>
            <numerusform>%n frases añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phrases added</source>
        <translation>
            <numerusform>%n frase añadida</numerusform>
            <numerusform>%n frases añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the book</source>
        <translation>
            <numerusform>, %n ya estaba en el libro</numerusform>
            <numerusform>, %n ya estaban en el libro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped: no letters</source>
        <translation>
            <numerusform>, %n omitida: sin letras</numerusform>
            <numerusform>, %n omitidas: sin letras</numerusform>
        </translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters, and it is too long to read on this screen.</source>
        <translation>El juego pasa por alto esta frase: no tiene letras y es demasiado larga para leerse en esta pantalla.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters.</source>
        <translation>El juego pasa por alto esta frase: no tiene letras.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it is too long to read on this screen.</source>
        <translation>El juego pasa por alto esta frase: es demasiado larga para leerse en esta pantalla.</translation>
    </message>
    <message>
        <source>Cannot import phrases from &quot;%1&quot;: %2. Nothing was added.</source>
        <translation>No se pueden importar frases de «%1»: %2. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>it is not a text file (it holds control characters)</source>
        <translation>no es un archivo de texto (contiene caracteres de control)</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 text but is not valid UTF-16</source>
        <translation>está marcado como texto UTF-16, pero no es UTF-16 válido</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not valid UTF-8</source>
        <translation>está marcado como texto UTF-8, pero no es UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>TFormVexlet</name>
    <message>
        <source>About Vexlet</source>
        <extracomment>Screen reader name of the game&apos;s title picture, which opens the About screen.</extracomment>
        <translation>Acerca de Vexlet</translation>
    </message>
    <message>
        <source>Player, no initials</source>
        <extracomment>Screen reader name of the player plaque; %1 is the player&apos;s initials.</extracomment>
        <translation>Jugador, sin iniciales</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Record holder %1</source>
        <extracomment>Screen reader name of the record plaque; %1 is the holder&apos;s initials.</extracomment>
        <translation>Titular del récord %1</translation>
    </message>
    <message>
        <source>Record holder none</source>
        <translation>Récord sin titular</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>Screen reader name of the time clock; %1 is the time it shows.</extracomment>
        <translation>Tiempo %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>Screen reader name of the hints clock; %1 is the number it shows.</extracomment>
        <translation>Pistas %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Screen reader name of the score clock; %1 is the number it shows.</extracomment>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>Screen reader name of the record score clock; %1 is the number it shows.</extracomment>
        <translation>Mejor %1</translation>
    </message>
    <message>
        <source>Vexlet encountered a problem on start-up: </source>
        <translation>Vexlet ha tenido un problema al iniciarse: </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Vexlet: %1 Phrasebook</source>
        <extracomment>The main window&apos;s caption; %1 is the name of the phrasebook in use.</extracomment>
        <translation>Vexlet: libro de frases %1</translation>
    </message>
    <message>
        <source>Vexlet could not save the settings and records to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet no ha podido guardar la configuración y los récords en «%1»: %2.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3, answer row.</source>
        <extracomment>Read when the player walks a column: row number, number of rows, the letter there.</extracomment>
        <translation>fila %1 de %2, %3, fila de respuesta.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3.</source>
        <translation>fila %1 de %2, %3.</translation>
    </message>
    <message>
        <source>Enter or Alt+%1</source>
        <extracomment>The keys of a main window button, told to screen readers; %1 is the button&apos;s Alt letter, the one underlined in its painted caption.</extracomment>
        <translation>Intro o Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1, or Enter once solved</source>
        <translation>Alt+%1, o Intro una vez resuelta</translation>
    </message>
    <message>
        <source>Escape or Alt+%1</source>
        <translation>Esc o Alt+%1</translation>
    </message>
    <message>
        <source>= or Alt+%1</source>
        <translation>= o Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>F1 or Alt+%1</source>
        <translation>F1 o Alt+%1</translation>
    </message>
</context>
<context>
    <name>THTMLHelp</name>
    <message>
        <source>Vexlet Help</source>
        <translation>Ayuda de Vexlet</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>No se ha podido abrir el archivo de ayuda «%1».</translation>
    </message>
</context>
</TS>
