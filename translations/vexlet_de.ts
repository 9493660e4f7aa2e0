<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>%1 rows of %2 columns; row %3 is the answer row</source>
        <extracomment>%1 and %2 are numbers of rows and columns, %3 the number of the answer row.</extracomment>
        <translation>%1 Zeilen mit %2 Spalten; Zeile %3 ist die Antwortzeile</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Answer row</source>
        <translation>Antwortzeile</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>answer row</source>
        <translation>Antwortzeile</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>ein Ordner trägt denselben Namen</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Die Datei „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vexlet [--data-dir FOLDER]</source>
        <extracomment>The program name and the option stay as they are; FOLDER may be translated.</extracomment>
        <translation>Aufruf: vexlet [--data-dir ORDNER]</translation>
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
        <translation>Aufruf: vexlet [OPTION]...
Vexlet, ein Worträtsel: Sprüche Buchstabe für Buchstabe neu zusammensetzen.

  -h, --help             diese Hilfe zeigen und beenden
  -v, --version          die Version zeigen und beenden
      --data-dir ORDNER  Satzsammlungen, Einstellungen und Rekorde in ORDNER
                         ablegen (wird bei Bedarf angelegt; leer heißt der
                         Standardordner, $XDG_DATA_HOME/Tovin Games/Vexlet)

Es läuft immer nur eine Kopie: Ein weiterer Start holt die erste nach vorn.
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
„vexlet --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>vexlet: the data folder &quot;%1&quot; is a file, not a folder.
</source>
        <translation>vexlet: der Datenordner „%1“ ist eine Datei, kein Ordner.
</translation>
    </message>
    <message>
        <source>vexlet: cannot write to the data folder &quot;%1&quot;.
</source>
        <translation>vexlet: in den Datenordner „%1“ kann nicht geschrieben werden.
</translation>
    </message>
    <message>
        <source>vexlet: cannot create the data folder &quot;%1&quot;.
</source>
        <translation>vexlet: der Datenordner „%1“ kann nicht angelegt werden.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the word the player gave.</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--version takes no other arguments</source>
        <translation>--version nimmt keine weiteren Argumente an</translation>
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
        <translation>vexlet: der Datenordner „%1“ kann nicht geöffnet werden.
</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Vexlet cannot read its settings file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet kann seine Einstellungsdatei „%1“ nicht lesen: %2. Das Spiel läuft mit den Standardeinstellungen weiter und speichert nichts in diese Datei.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read, and Vexlet does not write over what it cannot read</source>
        <translation>sie konnte nicht gelesen werden, und Vexlet überschreibt nichts, was es nicht lesen kann</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>SetPaths: Unable to locate a public application data folder on this system.</source>
        <translation>SetPaths: Auf diesem System wurde kein öffentlicher Ordner für Anwendungsdaten gefunden.</translation>
    </message>
    <message>
        <source>Vexlet cannot create its data folder &quot;%1&quot;.</source>
        <translation>Vexlet kann seinen Datenordner „%1“ nicht anlegen.</translation>
    </message>
    <message>
        <source>Vexlet cannot write to its data folder &quot;%1&quot;: %2. You can play, but no settings, records or phrasebooks will be saved.</source>
        <extracomment>%1 is the data folder, %2 the reason.</extracomment>
        <translation>Vexlet kann nicht in seinen Datenordner „%1“ schreiben: %2. Sie können spielen, aber Einstellungen, Rekorde und Satzsammlungen werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>PhraseFileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <extracomment>Followed by the reason, when known. %1 is a phrase file.</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the phrases would take %2 MB, more than the %3 MB a phrase file may hold, so nothing was saved. Delete some phrases and save again.</source>
        <extracomment>%1 is the phrase file, %2 and %3 sizes in megabytes.</extracomment>
        <translation>Die Datei „%1“ kann nicht gespeichert werden: Die Sätze würden %2 MB belegen, mehr als die %3 MB, die eine Satzdatei fassen darf; daher wurde nichts gespeichert. Löschen Sie einige Sätze und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>PhraseLoader</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: no phrases loaded</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: keine Sätze geladen</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>&amp;Start round</source>
        <translation>Runde &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Next phrase</source>
        <translation>&amp;Nächster Satz</translation>
    </message>
    <message>
        <source>&amp;Exit round</source>
        <translation>Runde &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Use hint</source>
        <translation>&amp;Tipp nutzen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Click &quot;Start round&quot; to begin</source>
        <extracomment>Shown in the board&apos;s letter cells before a round: one cell per character, Windows-1252 characters only. &quot;Start round&quot; is the caption of the button.</extracomment>
        <translation>Klicken Sie auf „Runde starten“</translation>
    </message>
    <message>
        <source>None of the phrases in this phrasebook contains a letter, so there is nothing to play. Add a phrase with letters to it, or choose another phrasebook, in Options.</source>
        <translation>Keiner der Sätze dieser Satzsammlung enthält einen Buchstaben, daher gibt es nichts zu spielen. Fügen Sie in den Optionen einen Satz mit Buchstaben hinzu oder wählen Sie eine andere Satzsammlung.</translation>
    </message>
    <message>
        <source>Every phrase with letters in this phrasebook is too long to be read on this screen, so there is nothing to play. Add a shorter phrase to it, or choose another phrasebook, in Options.</source>
        <translation>Jeder Satz mit Buchstaben in dieser Satzsammlung ist zu lang, um auf diesem Bildschirm lesbar zu sein, daher gibt es nichts zu spielen. Fügen Sie in den Optionen einen kürzeren Satz hinzu oder wählen Sie eine andere Satzsammlung.</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Spielernamen eingeben</translation>
    </message>
    <message>
        <source>Enter your initials (up to three letters)</source>
        <translation>Geben Sie Ihre Initialen ein (bis zu drei Buchstaben)</translation>
    </message>
    <message>
        <source>The record score at the current time limit and difficulty level is %1, held by %2. Do you wish to clear this record? </source>
        <extracomment>%1 is the record score, %2 its holder&apos;s initials.</extracomment>
        <translation>Der Rekord für das aktuelle Zeitlimit und den aktuellen Schwierigkeitsgrad beträgt %1, gehalten von %2. Möchten Sie diesen Rekord löschen? </translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why the registry file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is larger than %1.</source>
        <extracomment>Why a file was not read; %1 is a size (&quot;64 MB&quot;, &quot;100 bytes&quot;).</extracomment>
        <translation>Die Datei ist größer als %1.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es handelt sich um einen Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich nicht um eine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>ScreenDepth</name>
    <message>
        <source>This game cannot be played on a monochrome display.</source>
        <translation>Dieses Spiel kann nicht auf einer Schwarzweiß-Anzeige gespielt werden.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dieses Programm ist für eine Anzeige mit mindestens 256 Farben ausgelegt. Ihre Anzeige zeigt nur 16 Farben. Das beeinträchtigt das Aussehen der Grafiken im Spiel. Trotzdem fortfahren?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>vexlet: neither the runtime folder &quot;%1&quot; nor &quot;%2&quot; is a private folder of this user, so starting Vexlet again opens another copy; a copy on the same data folder is still refused.
</source>
        <translation>vexlet: weder der Laufzeitordner „%1“ noch „%2“ ist ein privater Ordner dieses Benutzers, daher öffnet ein erneuter Start von Vexlet eine weitere Kopie; eine Kopie mit demselben Datenordner wird weiterhin abgewiesen.
</translation>
    </message>
    <message>
        <source>vexlet: the runtime folder &quot;%1&quot; is not a private folder of this user; using &quot;%2&quot; instead.
</source>
        <translation>vexlet: der Laufzeitordner „%1“ ist kein privater Ordner dieses Benutzers; stattdessen wird „%2“ verwendet.
</translation>
    </message>
</context>
<context>
    <name>SplashSetting</name>
    <message>
        <source>Vexlet cannot read its registry file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the registry file, %2 the reason.</extracomment>
        <translation>Vexlet kann seine Registrierungsdatei „%1“ nicht lesen: %2. Das Spiel läuft mit den Standardeinstellungen weiter und speichert nichts in diese Datei.</translation>
    </message>
    <message>
        <source>Vexlet could not save the choice &quot;Show this window each time Vexlet starts&quot; to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the registry file, %2 the reason. The quoted choice is the About screen&apos;s check box.</extracomment>
        <translation>Vexlet konnte die Einstellung „Dieses Fenster bei jedem Start zeigen“ nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source>its key could not be opened</source>
        <translation>ihr Schlüssel konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>column %1 of %2, %3</source>
        <extracomment>Where the cursor is: column number, number of columns, the letter there.</extracomment>
        <translation>Spalte %1 von %2, %3</translation>
    </message>
    <message>
        <source>New phrase: %1 in %2.</source>
        <extracomment>%1 is the number of letters (&quot;13 letters&quot;), %2 the number of words (&quot;3 words&quot;).</extracomment>
        <translation>Neuer Satz: %1 in %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n Buchstabe</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörtern</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 placed.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 gesetzt.</translation>
    </message>
    <message>
        <source>%1 is already there.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 steht schon da.</translation>
    </message>
    <message>
        <source>no %1 here.</source>
        <extracomment>%1 is the letter typed, which the current column lacks.</extracomment>
        <translation>kein %1 hier.</translation>
    </message>
    <message>
        <source>column %1 is locked.</source>
        <translation>Spalte %1 ist gesperrt.</translation>
    </message>
    <message>
        <source>Hint: %1 in column %2, locked. %3 left.</source>
        <extracomment>%1 is the letter the hint placed, %2 its column, %3 the hints left (&quot;4 hints&quot;).</extracomment>
        <translation>Tipp: %1 in Spalte %2, gesperrt. Noch %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n Tipp</numerusform>
            <numerusform>%n Tipps</numerusform>
        </translation>
    </message>
    <message>
        <source>No hints left.</source>
        <translation>Keine Tipps mehr.</translation>
    </message>
    <message>
        <source>Solved: %1. %2.</source>
        <extracomment>%1 is the phrase, %2 the points it scored (&quot;10 points&quot;).</extracomment>
        <translation>Gelöst: %1. %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Punktestand %1.</translation>
    </message>
    <message>
        <source>New record.</source>
        <translation>Neuer Rekord.</translation>
    </message>
    <message>
        <source>Press Enter for the next phrase.</source>
        <translation>Drücken Sie die Eingabetaste für den nächsten Satz.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Runde vorbei.</translation>
    </message>
    <message>
        <source>The phrase was: %1.</source>
        <extracomment>%1 is the phrase.</extracomment>
        <translation>Der Satz war: %1.</translation>
    </message>
    <message>
        <source>Press Enter to play again.</source>
        <translation>Drücken Sie die Eingabetaste, um erneut zu spielen.</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Noch 10 Sekunden.</translation>
    </message>
    <message>
        <source>30 seconds left.</source>
        <translation>Noch 30 Sekunden.</translation>
    </message>
    <message>
        <source>One minute left.</source>
        <translation>Noch eine Minute.</translation>
    </message>
    <message>
        <source>Press Enter to start a round, F1 for help.</source>
        <translation>Drücken Sie die Eingabetaste, um eine Runde zu starten, F1 für Hilfe.</translation>
    </message>
    <message>
        <source>No phrases to play. F1 for help.</source>
        <translation>Keine Sätze zum Spielen. F1 für Hilfe.</translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation>Kein Zeitlimit.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>%1 is a time (&quot;2 minutes&quot;, &quot;30 seconds&quot;) or a number of hints (&quot;4 hints&quot;).</extracomment>
        <translation>Noch %1.</translation>
    </message>
    <message>
        <source>%1 %2 left.</source>
        <extracomment>%1 is the minutes (&quot;2 minutes&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>Noch %1 und %2.</translation>
    </message>
    <message>
        <source>Score %1. No records without a time limit.</source>
        <translation>Punktestand %1. Ohne Zeitlimit gibt es keine Rekorde.</translation>
    </message>
    <message>
        <source>Score %1. Record %2, held by %3.</source>
        <extracomment>%1 is the score, %2 the record score, %3 the record holder&apos;s initials.</extracomment>
        <translation>Punktestand %1. Rekord %2, gehalten von %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Answer row: %1.</source>
        <extracomment>%1 is the answer row spelled letter by letter.</extracomment>
        <translation>Antwortzeile: %1.</translation>
    </message>
    <message>
        <source>%1 in the answer row</source>
        <extracomment>%1 is the letter that stands in the answer row.</extracomment>
        <translation>%1 in der Antwortzeile</translation>
    </message>
    <message>
        <source>column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its letters, from the top (&quot;b, q in the answer row, x&quot;).</extracomment>
        <translation>Spalte %1: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Sorry! Vexlet cannot find the needed file &quot;%1&quot;.</source>
        <translation>Leider findet Vexlet die benötigte Datei „%1“ nicht.</translation>
    </message>
    <message>
        <source>Vexlet cannot start: the lock file &quot;%1&quot; is held by a program that does not answer. Close that program, or remove the file, and start Vexlet again.</source>
        <translation>Vexlet kann nicht starten: Die Sperrdatei „%1“ wird von einem Programm gehalten, das nicht antwortet. Schließen Sie dieses Programm oder entfernen Sie die Datei und starten Sie Vexlet erneut.</translation>
    </message>
    <message>
        <source>Vexlet cannot enter its program folder &quot;%1&quot;.</source>
        <translation>Vexlet kann nicht in seinen Programmordner „%1“ wechseln.</translation>
    </message>
    <message>
        <source>Vexlet is already running with the data folder &quot;%1&quot;. Close that copy first, or start this one with another data folder.</source>
        <translation>Vexlet läuft bereits mit dem Datenordner „%1“. Schließen Sie zuerst diese Kopie oder starten Sie diese mit einem anderen Datenordner.</translation>
    </message>
    <message>
        <source>vexlet: no display was found. Vexlet needs a graphical desktop: start it from one, or set DISPLAY or WAYLAND_DISPLAY.
</source>
        <translation>vexlet: keine Anzeige gefunden. Vexlet braucht eine grafische Arbeitsumgebung: Starten Sie es darin oder setzen Sie DISPLAY oder WAYLAND_DISPLAY.
</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>New phrasebooks to download, free of charge</source>
        <translation>Neue Satzsammlungen zum kostenlosen Herunterladen</translation>
    </message>
    <message>
        <source>Home of Vexlet and our other word games</source>
        <translation>Die Heimat von Vexlet und unseren anderen Wortspielen</translation>
    </message>
    <message>
        <source>Tips from players who beat the Expert clock</source>
        <translation>Tipps von Spielern, die die Experten-Uhr besiegt haben</translation>
    </message>
    <message>
        <source>Send us your own phrases for the next release</source>
        <translation>Schicken Sie uns Ihre Sätze für die nächste Version</translation>
    </message>
    <message>
        <source>Vexlet: About</source>
        <translation>Vexlet: Info</translation>
    </message>
    <message>
        <source>Vexlet emblem</source>
        <translation>Vexlet-Emblem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Visit Tovin Games on the web at</source>
        <extracomment>One line of 342 pixels in 16 px bold Arial.</extracomment>
        <translation>Besuchen Sie Tovin Games unter</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <extracomment>Two short lines in a small yellow panel (52 by 30 pixels).</extracomment>
        <translation>Schauen Sie vorbei!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <extracomment>Two short lines in a small yellow panel (64 by 30 pixels).</extracomment>
        <translation>Viel zu entdecken!</translation>
    </message>
    <message>
        <source>Web address %1</source>
        <extracomment>Screen reader name of the web link; %1 is the address.</extracomment>
        <translation>Webadresse %1</translation>
    </message>
    <message>
        <source>Made by Tovin Games</source>
        <translation>Ein Spiel von Tovin Games</translation>
    </message>
    <message>
        <source>Vexlet comes without warranty of any kind. Have fun!</source>
        <extracomment>One line of 343 pixels in 11 px Arial.</extracomment>
        <translation>Vexlet wird ohne jede Gewährleistung geliefert. Viel Spaß!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this window each time Vexlet starts</source>
        <extracomment>A check box of 229 pixels in 11 px Arial.</extracomment>
        <translation>Dieses Fenster bei jedem Start zeigen</translation>
    </message>
    <message>
        <source>No web browser is set up to open the address. Vexlet&apos;s page is at %1</source>
        <extracomment>%1 is the web address.</extracomment>
        <translation>Es ist kein Webbrowser eingerichtet, der die Adresse öffnen kann. Die Seite von Vexlet finden Sie unter %1</translation>
    </message>
</context>
<context>
    <name>TDlgDelBook</name>
    <message>
        <source>Delete Phrasebook?</source>
        <translation>Satzsammlung löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this phrasebook?</source>
        <extracomment>One line in a frame of 325 pixels.</extracomment>
        <translation>Möchten Sie diese Satzsammlung wirklich löschen?</translation>
    </message>
    <message>
        <source>Phrasebook to delete</source>
        <translation>Zu löschende Satzsammlung</translation>
    </message>
    <message>
        <source>Also delete phrase file &quot;%1&quot;</source>
        <extracomment>A check box of 297 pixels; %1 is the phrasebook&apos;s file name.</extracomment>
        <translation>Auch die Satzdatei „%1“ löschen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Buttons of 89 pixels, with an icon.</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes, delete the phrasebook</source>
        <translation>Ja, die Satzsammlung löschen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>No, keep the phrasebook</source>
        <translation>Nein, die Satzsammlung behalten</translation>
    </message>
</context>
<context>
    <name>TDlgEdPhrase</name>
    <message>
        <source>Modify Phrase</source>
        <translation>Satz ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, keep the changed phrase</source>
        <translation>OK, den geänderten Satz übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel, keep the phrase as it was</source>
        <translation>Abbrechen, den Satz unverändert lassen</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Satz</translation>
    </message>
</context>
<context>
    <name>TDlgFont</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>Letters shown in the chosen font.</extracomment>
        <translation>AaBbÄäÖöß</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>No such font: choose one from the list.</source>
        <translation>Diese Schrift gibt es nicht: Wählen Sie eine aus der Liste.</translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Vexlet Options</source>
        <translation>Vexlet-Optionen</translation>
    </message>
    <message>
        <source> Difficulty level </source>
        <extracomment>A frame&apos;s caption; the blanks around it are part of the look.</extracomment>
        <translation> Schwierigkeitsgrad </translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Screen reader name of a level&apos;s radio button; %1 is its caption (&quot;Easy&quot;).</extracomment>
        <translation>Schwierigkeitsgrad %1</translation>
    </message>
    <message>
        <source> Time limit </source>
        <translation> Zeitlimit </translation>
    </message>
    <message>
        <source>&amp;No limit</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Kein Limit</translation>
    </message>
    <message>
        <source>&amp;2 minutes</source>
        <translation>&amp;2 Minuten</translation>
    </message>
    <message>
        <source>&amp;4 minutes</source>
        <translation>&amp;4 Minuten</translation>
    </message>
    <message>
        <source>&amp;6 minutes</source>
        <translation>&amp;6 Minuten</translation>
    </message>
    <message>
        <source>&amp;8 minutes</source>
        <translation>&amp;8 Minuten</translation>
    </message>
    <message>
        <source>Time limit %1</source>
        <extracomment>Screen reader name of a time limit&apos;s radio button; %1 is its caption (&quot;2 minutes&quot;).</extracomment>
        <translation>Zeitlimit %1</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Schrift </translation>
    </message>
    <message>
        <source>Select &amp;Font...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>Schrift &amp;wählen...</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Schriftvorschau</translation>
    </message>
    <message>
        <source>Current font:</source>
        <translation>Aktuelle Schrift:</translation>
    </message>
    <message>
        <source> Phrases </source>
        <translation> Sätze </translation>
    </message>
    <message>
        <source>Use this phrasebook</source>
        <translation>Diese Sammlung verwenden</translation>
    </message>
    <message>
        <source>&amp;Use this phrasebook:</source>
        <translation>&amp;Diese Sammlung verwenden:</translation>
    </message>
    <message>
        <source>Edit &amp;Phrases...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>Sätze &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Phrasebook &amp;Operations...</source>
        <extracomment>A button of 157 pixels.</extracomment>
        <translation>Sammlungen &amp;verwalten...</translation>
    </message>
    <message>
        <source>(Create, Rename, Delete)</source>
        <translation>(Anlegen, Umbenennen, Löschen)</translation>
    </message>
    <message>
        <source>NB: Most options can only be set when a game is not in progress.</source>
        <extracomment>Two lines of 178 pixels.</extracomment>
        <translation>Hinweis: Die meisten Optionen lassen sich nur außerhalb einer Runde ändern.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Current font: %1 Bold %2</source>
        <extracomment>%1 is the font&apos;s name, %2 its size in points.</extracomment>
        <translation>Aktuelle Schrift: %1 fett %2</translation>
    </message>
    <message>
        <source>Current font: %1 %2</source>
        <translation>Aktuelle Schrift: %1 %2</translation>
    </message>
</context>
<context>
    <name>TFontPreviewBox</name>
    <message>
        <source> The quick brown fox jumps over the lazy dog</source>
        <translation> Franz jagt im Taxi quer durch Bayern</translation>
    </message>
</context>
<context>
    <name>TFormBooks</name>
    <message>
        <source>Enter a name for the new phrasebook:</source>
        <translation>Geben Sie einen Namen für die neue Satzsammlung ein:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already in use. Try a different one.</source>
        <translation>Der Name „%1“ ist bereits vergeben. Versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Enter a new name for &quot;%1&quot;:</source>
        <extracomment>%1 is the phrasebook&apos;s present name.</extracomment>
        <translation>Geben Sie einen neuen Namen für „%1“ ein:</translation>
    </message>
    <message>
        <source>Phrasebooks</source>
        <translation>Satzsammlungen</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Anlegen...</translation>
    </message>
    <message>
        <source>Create a phrasebook</source>
        <translation>Eine Satzsammlung anlegen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Rename the selected phrasebook</source>
        <translation>Die ausgewählte Satzsammlung umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected phrasebook</source>
        <translation>Die ausgewählte Satzsammlung löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create Phrasebook</source>
        <translation>Satzsammlung anlegen</translation>
    </message>
    <message>
        <source>Rename Phrasebook</source>
        <translation>Satzsammlung umbenennen</translation>
    </message>
</context>
<context>
    <name>TFormPhrases</name>
    <message>
        <source>Phrases</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>Phrases of the book</source>
        <translation>Sätze der Sammlung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>&amp; marks the access key, unique in this dialog. The second text of each button is its name for screen readers.</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add the typed phrase</source>
        <translation>Den eingegebenen Satz hinzufügen</translation>
    </message>
    <message>
        <source>New phrase</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Modify the selected phrase</source>
        <translation>Den ausgewählten Satz ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected phrases</source>
        <translation>Die ausgewählten Sätze löschen</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>Änderungen &amp;speichern</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message numerus="yes">
        <source>You are about to delete %n phrases. Proceed?</source>
        <translation>
            <numerusform>Sie sind dabei, %n Satz zu löschen. Fortfahren?</numerusform>
            <numerusform>Sie sind dabei, %n Sätze zu löschen. Fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>This phrase has %1 characters, more than the %2 that can be modified here. It is kept as it is; you can still delete it.</source>
        <extracomment>%1 is the phrase&apos;s length, %2 the longest phrase the Modify box takes.</extracomment>
        <translation>Dieser Satz hat %1 Zeichen, mehr als die %2, die sich hier ändern lassen. Er bleibt, wie er ist; löschen können Sie ihn trotzdem.</translation>
    </message>
    <message>
        <source>Import phrases from file…</source>
        <translation>Sätze aus Datei importieren…</translation>
    </message>
    <message>
        <source>Export phrases to file…</source>
        <translation>Sätze in Datei exportieren…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Phrases</source>
        <translation>Sätze importieren</translation>
    </message>
    <message>
        <source>Export Phrases</source>
        <translation>Sätze exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n phrase added</source>
        <translation>
            <numerusform>%n Satz hinzugefügt</numerusform>
            <numerusform>%n Sätze hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phrases added</source>
        <translation>
            <numerusform>%n Satz hinzugefügt</numerusform>
            <numerusform>%n Sätze hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the book</source>
        <translation>
            <numerusform>, %n schon in der Sammlung</numerusform>
            <numerusform>, %n schon in der Sammlung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped: no letters</source>
        <translation>
            <numerusform>, %n übersprungen: ohne Buchstaben</numerusform>
            <numerusform>, %n übersprungen: ohne Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters, and it is too long to read on this screen.</source>
        <translation>Das Spiel überspringt diesen Satz: Er hat keine Buchstaben und ist zu lang, um auf diesem Bildschirm lesbar zu sein.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters.</source>
        <translation>Das Spiel überspringt diesen Satz: Er hat keine Buchstaben.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it is too long to read on this screen.</source>
        <translation>Das Spiel überspringt diesen Satz: Er ist zu lang, um auf diesem Bildschirm lesbar zu sein.</translation>
    </message>
    <message>
        <source>Cannot import phrases from &quot;%1&quot;: %2. Nothing was added.</source>
        <translation>Aus „%1“ lassen sich keine Sätze importieren: %2. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>it is not a text file (it holds control characters)</source>
        <translation>die Datei ist keine Textdatei (sie enthält Steuerzeichen)</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 text but is not valid UTF-16</source>
        <translation>die Datei ist als UTF-16-Text gekennzeichnet, ist aber kein gültiges UTF-16</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not valid UTF-8</source>
        <translation>die Datei ist als UTF-8-Text gekennzeichnet, ist aber kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>TFormVexlet</name>
    <message>
        <source>About Vexlet</source>
        <extracomment>Screen reader name of the game&apos;s title picture, which opens the About screen.</extracomment>
        <translation>Über Vexlet</translation>
    </message>
    <message>
        <source>Player, no initials</source>
        <extracomment>Screen reader name of the player plaque; %1 is the player&apos;s initials.</extracomment>
        <translation>Spieler, keine Initialen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Record holder %1</source>
        <extracomment>Screen reader name of the record plaque; %1 is the holder&apos;s initials.</extracomment>
        <translation>Rekordhalter %1</translation>
    </message>
    <message>
        <source>Record holder none</source>
        <translation>Rekordhalter keiner</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>Screen reader name of the time clock; %1 is the time it shows.</extracomment>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>Screen reader name of the hints clock; %1 is the number it shows.</extracomment>
        <translation>Tipps %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Screen reader name of the score clock; %1 is the number it shows.</extracomment>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>Screen reader name of the record score clock; %1 is the number it shows.</extracomment>
        <translation>Bestwert %1</translation>
    </message>
    <message>
        <source>Vexlet encountered a problem on start-up: </source>
        <translation>Vexlet ist beim Start auf ein Problem gestoßen: </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vexlet: %1 Phrasebook</source>
        <extracomment>The main window&apos;s caption; %1 is the name of the phrasebook in use.</extracomment>
        <translation>Vexlet: Satzsammlung %1</translation>
    </message>
    <message>
        <source>Vexlet could not save the settings and records to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet konnte die Einstellungen und Rekorde nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3, answer row.</source>
        <extracomment>Read when the player walks a column: row number, number of rows, the letter there.</extracomment>
        <translation>Zeile %1 von %2, %3, Antwortzeile.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3.</source>
        <translation>Zeile %1 von %2, %3.</translation>
    </message>
    <message>
        <source>Enter or Alt+%1</source>
        <extracomment>The keys of a main window button, told to screen readers; %1 is the button&apos;s Alt letter, the one underlined in its painted caption.</extracomment>
        <translation>Eingabetaste oder Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1, or Enter once solved</source>
        <translation>Alt+%1 oder, sobald gelöst, Eingabetaste</translation>
    </message>
    <message>
        <source>Escape or Alt+%1</source>
        <translation>Esc oder Alt+%1</translation>
    </message>
    <message>
        <source>= or Alt+%1</source>
        <translation>= oder Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>F1 or Alt+%1</source>
        <translation>F1 oder Alt+%1</translation>
    </message>
</context>
<context>
    <name>THTMLHelp</name>
    <message>
        <source>Vexlet Help</source>
        <translation>Vexlet-Hilfe</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
