<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of %2 columns; row %3 is the answer row</source>
        <extracomment>%1 and %2 are numbers of rows and columns, %3 the number of the answer row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer row</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vexlet [--data-dir FOLDER]</source>
        <extracomment>The program name and the option stay as they are; FOLDER may be translated.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: %1
%2
Try &apos;vexlet --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line, %2 the usage line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: the data folder &quot;%1&quot; is a file, not a folder.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: cannot write to the data folder &quot;%1&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: cannot create the data folder &quot;%1&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the word the player gave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--version takes no other arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet %1
</source>
        <extracomment>The output of &quot;vexlet --version&quot;; %1 is the version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: cannot open the data folder &quot;%1&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet cannot read its settings file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read, and Vexlet does not write over what it cannot read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>SetPaths: Unable to locate a public application data folder on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet cannot create its data folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet cannot write to its data folder &quot;%1&quot;: %2. You can play, but no settings, records or phrasebooks will be saved.</source>
        <extracomment>%1 is the data folder, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhraseFileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <extracomment>Followed by the reason, when known. %1 is a phrase file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the phrases would take %2 MB, more than the %3 MB a phrase file may hold, so nothing was saved. Delete some phrases and save again.</source>
        <extracomment>%1 is the phrase file, %2 and %3 sizes in megabytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhraseLoader</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: no phrases loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Click &quot;Start round&quot; to begin</source>
        <extracomment>Shown in the board&apos;s letter cells before a round: one cell per character, Windows-1252 characters only. &quot;Start round&quot; is the caption of the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the phrases in this phrasebook contains a letter, so there is nothing to play. Add a phrase with letters to it, or choose another phrasebook, in Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every phrase with letters in this phrasebook is too long to be read on this screen, so there is nothing to play. Add a shorter phrase to it, or choose another phrasebook, in Options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Enter Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your initials (up to three letters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record score at the current time limit and difficulty level is %1, held by %2. Do you wish to clear this record? </source>
        <extracomment>%1 is the record score, %2 its holder&apos;s initials.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why the registry file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is larger than %1.</source>
        <extracomment>Why a file was not read; %1 is a size (&quot;64 MB&quot;, &quot;100 bytes&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenDepth</name>
    <message>
        <source>This game cannot be played on a monochrome display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>vexlet: neither the runtime folder &quot;%1&quot; nor &quot;%2&quot; is a private folder of this user, so starting Vexlet again opens another copy; a copy on the same data folder is still refused.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: the runtime folder &quot;%1&quot; is not a private folder of this user; using &quot;%2&quot; instead.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashSetting</name>
    <message>
        <source>Vexlet cannot read its registry file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the registry file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet could not save the choice &quot;Show this window each time Vexlet starts&quot; to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the registry file, %2 the reason. The quoted choice is the About screen&apos;s check box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its key could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 of %2, %3</source>
        <extracomment>Where the cursor is: column number, number of columns, the letter there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New phrase: %1 in %2.</source>
        <extracomment>%1 is the number of letters (&quot;13 letters&quot;), %2 the number of words (&quot;3 words&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 placed.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already there.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1 here.</source>
        <extracomment>%1 is the letter typed, which the current column lacks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1 is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 in column %2, locked. %3 left.</source>
        <extracomment>%1 is the letter the hint placed, %2 its column, %3 the hints left (&quot;4 hints&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No hints left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved: %1. %2.</source>
        <extracomment>%1 is the phrase, %2 the points it scored (&quot;10 points&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter for the next phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phrase was: %1.</source>
        <extracomment>%1 is the phrase.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to play again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One minute left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to start a round, F1 for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phrases to play. F1 for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>%1 is a time (&quot;2 minutes&quot;, &quot;30 seconds&quot;) or a number of hints (&quot;4 hints&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 left.</source>
        <extracomment>%1 is the minutes (&quot;2 minutes&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1. No records without a time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1. Record %2, held by %3.</source>
        <extracomment>%1 is the score, %2 the record score, %3 the record holder&apos;s initials.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer row: %1.</source>
        <extracomment>%1 is the answer row spelled letter by letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the answer row</source>
        <extracomment>%1 is the letter that stands in the answer row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its letters, from the top (&quot;b, q in the answer row, x&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Sorry! Vexlet cannot find the needed file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet cannot start: the lock file &quot;%1&quot; is held by a program that does not answer. Close that program, or remove the file, and start Vexlet again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet cannot enter its program folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet is already running with the data folder &quot;%1&quot;. Close that copy first, or start this one with another data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vexlet: no display was found. Vexlet needs a graphical desktop: start it from one, or set DISPLAY or WAYLAND_DISPLAY.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>New phrasebooks to download, free of charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home of Vexlet and our other word games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips from players who beat the Expert clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send us your own phrases for the next release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet: About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Tovin Games on the web at</source>
        <extracomment>One line of 342 pixels in 16 px bold Arial.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <extracomment>Two short lines in a small yellow panel (52 by 30 pixels).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <extracomment>Two short lines in a small yellow panel (64 by 30 pixels).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address %1</source>
        <extracomment>Screen reader name of the web link; %1 is the address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by Tovin Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet comes without warranty of any kind. Have fun!</source>
        <extracomment>One line of 343 pixels in 11 px Arial.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this window each time Vexlet starts</source>
        <extracomment>A check box of 229 pixels in 11 px Arial.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser is set up to open the address. Vexlet&apos;s page is at %1</source>
        <extracomment>%1 is the web address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgDelBook</name>
    <message>
        <source>Delete Phrasebook?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this phrasebook?</source>
        <extracomment>One line in a frame of 325 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrasebook to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also delete phrase file &quot;%1&quot;</source>
        <extracomment>A check box of 297 pixels; %1 is the phrasebook&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Buttons of 89 pixels, with an icon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, delete the phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, keep the phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgEdPhrase</name>
    <message>
        <source>Modify Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK, keep the changed phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel, keep the phrase as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgFont</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>Letters shown in the chosen font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such font: choose one from the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Vexlet Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Difficulty level </source>
        <extracomment>A frame&apos;s caption; the blanks around it are part of the look.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Screen reader name of a level&apos;s radio button; %1 is its caption (&quot;Easy&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time limit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No limit</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit %1</source>
        <extracomment>Screen reader name of a time limit&apos;s radio button; %1 is its caption (&quot;2 minutes&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Font </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Font...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Phrases </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use this phrasebook:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Phrases...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrasebook &amp;Operations...</source>
        <extracomment>A button of 157 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Create, Rename, Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NB: Most options can only be set when a game is not in progress.</source>
        <extracomment>Two lines of 178 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current font: %1 Bold %2</source>
        <extracomment>%1 is the font&apos;s name, %2 its size in points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current font: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFontPreviewBox</name>
    <message>
        <source> The quick brown fox jumps over the lazy dog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormBooks</name>
    <message>
        <source>Enter a name for the new phrasebook:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already in use. Try a different one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name for &quot;%1&quot;:</source>
        <extracomment>%1 is the phrasebook&apos;s present name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrasebooks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the selected phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Phrasebook</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormPhrases</name>
    <message>
        <source>Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases of the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>&amp; marks the access key, unique in this dialog. The second text of each button is its name for screen readers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the typed phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the selected phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>You are about to delete %n phrases. Proceed?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This phrase has %1 characters, more than the %2 that can be modified here. It is kept as it is; you can still delete it.</source>
        <extracomment>%1 is the phrase&apos;s length, %2 the longest phrase the Modify box takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormVexlet</name>
    <message>
        <source>About Vexlet</source>
        <extracomment>Screen reader name of the game&apos;s title picture, which opens the About screen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player, no initials</source>
        <extracomment>Screen reader name of the player plaque; %1 is the player&apos;s initials.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record holder %1</source>
        <extracomment>Screen reader name of the record plaque; %1 is the holder&apos;s initials.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record holder none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>Screen reader name of the time clock; %1 is the time it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>Screen reader name of the hints clock; %1 is the number it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Screen reader name of the score clock; %1 is the number it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>Screen reader name of the record score clock; %1 is the number it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet encountered a problem on start-up: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or Alt+S</source>
        <extracomment>The keys of a main window button, told to screen readers. Key names may be translated; the Alt letters stay, they are the same in every language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+N, or Enter once solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape or Alt+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= or Alt+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1 or Alt+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet: %1 Phrasebook</source>
        <extracomment>The main window&apos;s caption; %1 is the name of the phrasebook in use.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlet could not save the settings and records to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of %2, %3, answer row.</source>
        <extracomment>Read when the player walks a column: row number, number of rows, the letter there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THTMLHelp</name>
    <message>
        <source>Vexlet Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
