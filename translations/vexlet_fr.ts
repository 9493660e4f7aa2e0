<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>blank</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1 rows of %2 columns; row %3 is the answer row</source>
        <extracomment>%1 and %2 are numbers of rows and columns, %3 the number of the answer row.</extracomment>
        <translation>%1 lignes de %2 colonnes&#xa0;; la ligne %3 est la ligne de réponse</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Answer row</source>
        <translation>Ligne de réponse</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>answer row</source>
        <translation>ligne de réponse</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>impossible d&apos;écrire dans le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>un dossier porte son nom</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <extracomment>Why a file could not be saved; follows a colon.</extracomment>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Impossible d&apos;enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vexlet [--data-dir FOLDER]</source>
        <extracomment>The program name and the option stay as they are; FOLDER may be translated.</extracomment>
        <translation>Utilisation&#xa0;: vexlet [--data-dir DOSSIER]</translation>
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
        <translation>Utilisation&#xa0;: vexlet [OPTION]...
Vexlet, un jeu de lettres&#xa0;: reconstituez des dictons mélangés, lettre par lettre.

  -h, --help              afficher cette aide et quitter
  -v, --version           afficher la version et quitter
      --data-dir DOSSIER  garder recueils, réglages et records dans DOSSIER
                          (créé s&apos;il manque&#xa0;; vide&#xa0;: le dossier par défaut,
                          $XDG_DATA_HOME/Tovin Games/Vexlet)

Un seul exemplaire tourne à la fois&#xa0;: en lancer un autre ramène le premier
au premier plan.
</translation>
    </message>
    <message>
        <source>vexlet: %1
%2
Try &apos;vexlet --help&apos; for more information.
</source>
        <extracomment>%1 is what is wrong with the command line, %2 the usage line.</extracomment>
        <translation>vexlet&#xa0;: %1
%2
Saisissez «&#xa0;vexlet --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>vexlet: the data folder &quot;%1&quot; is a file, not a folder.
</source>
        <translation>vexlet&#xa0;: le dossier de données «&#xa0;%1&#xa0;» est un fichier, pas un dossier.
</translation>
    </message>
    <message>
        <source>vexlet: cannot write to the data folder &quot;%1&quot;.
</source>
        <translation>vexlet&#xa0;: impossible d&apos;écrire dans le dossier de données «&#xa0;%1&#xa0;».
</translation>
    </message>
    <message>
        <source>vexlet: cannot create the data folder &quot;%1&quot;.
</source>
        <translation>vexlet&#xa0;: impossible de créer le dossier de données «&#xa0;%1&#xa0;».
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the word the player gave.</extracomment>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--version takes no other arguments</source>
        <translation>--version n&apos;accepte aucun autre argument</translation>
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
        <translation>vexlet&#xa0;: impossible d&apos;ouvrir le dossier de données «&#xa0;%1&#xa0;».
</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Vexlet cannot read its settings file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet ne peut pas lire son fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: %2. Le jeu continue avec les réglages par défaut et n&apos;enregistre rien dans ce fichier.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>it could not be read, and Vexlet does not write over what it cannot read</source>
        <translation>il n&apos;a pas pu être lu, et Vexlet n&apos;écrase pas ce qu&apos;il ne peut pas lire</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>SetPaths: Unable to locate a public application data folder on this system.</source>
        <translation>SetPaths&#xa0;: impossible de trouver un dossier public de données d&apos;application sur ce système.</translation>
    </message>
    <message>
        <source>Vexlet cannot create its data folder &quot;%1&quot;.</source>
        <translation>Vexlet ne peut pas créer son dossier de données «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Vexlet cannot write to its data folder &quot;%1&quot;: %2. You can play, but no settings, records or phrasebooks will be saved.</source>
        <extracomment>%1 is the data folder, %2 the reason.</extracomment>
        <translation>Vexlet ne peut pas écrire dans son dossier de données «&#xa0;%1&#xa0;»&#xa0;: %2. Vous pouvez jouer, mais aucun réglage, record ni recueil ne sera enregistré.</translation>
    </message>
</context>
<context>
    <name>PhraseFileError</name>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <extracomment>Followed by the reason, when known. %1 is a phrase file.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;: the phrases would take %2 MB, more than the %3 MB a phrase file may hold, so nothing was saved. Delete some phrases and save again.</source>
        <extracomment>%1 is the phrase file, %2 and %3 sizes in megabytes.</extracomment>
        <translation>Impossible d&apos;enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: les phrases occuperaient %2 Mo, plus que les %3 Mo que peut contenir un fichier de phrases&#xa0;; rien n&apos;a donc été enregistré. Supprimez quelques phrases et enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>PhraseLoader</name>
    <message>
        <source>Unable to open file &quot;%1&quot;: no phrases loaded</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: aucune phrase chargée</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>&amp;Start round</source>
        <translation>&amp;Lancer la manche</translation>
    </message>
    <message>
        <source>&amp;Next phrase</source>
        <translation>Phrase &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Exit round</source>
        <translation>&amp;Quitter la manche</translation>
    </message>
    <message>
        <source>&amp;Use hint</source>
        <translation>Prendre un &amp;indice</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Click &quot;Start round&quot; to begin</source>
        <extracomment>Shown in the board&apos;s letter cells before a round: one cell per character, Windows-1252 characters only. &quot;Start round&quot; is the caption of the button.</extracomment>
        <translation>Cliquez sur « Lancer la manche »</translation>
    </message>
    <message>
        <source>None of the phrases in this phrasebook contains a letter, so there is nothing to play. Add a phrase with letters to it, or choose another phrasebook, in Options.</source>
        <translation>Aucune phrase de ce recueil ne contient de lettre&#xa0;: il n&apos;y a rien à jouer. Ajoutez-y une phrase avec des lettres, ou choisissez un autre recueil, dans les Options.</translation>
    </message>
    <message>
        <source>Every phrase with letters in this phrasebook is too long to be read on this screen, so there is nothing to play. Add a shorter phrase to it, or choose another phrasebook, in Options.</source>
        <translation>Toutes les phrases avec des lettres de ce recueil sont trop longues pour être lues sur cet écran&#xa0;: il n&apos;y a rien à jouer. Ajoutez-y une phrase plus courte, ou choisissez un autre recueil, dans les Options.</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Enter Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Enter your initials (up to three letters)</source>
        <translation>Saisissez vos initiales (trois lettres au plus)</translation>
    </message>
    <message>
        <source>The record score at the current time limit and difficulty level is %1, held by %2. Do you wish to clear this record? </source>
        <extracomment>%1 is the record score, %2 its holder&apos;s initials.</extracomment>
        <translation>Le record pour la limite de temps et le niveau de difficulté actuels est de %1, détenu par %2. Voulez-vous effacer ce record&#xa0;? </translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <extracomment>Why the registry file could not be saved; follows a colon. %1 is a folder.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is larger than %1.</source>
        <extracomment>Why a file was not read; %1 is a size (&quot;64 MB&quot;, &quot;100 bytes&quot;).</extracomment>
        <translation>Sa taille dépasse %1.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1&#xa0;Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1&#xa0;octets</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ScreenDepth</name>
    <message>
        <source>This game cannot be played on a monochrome display.</source>
        <translation>Ce jeu ne peut pas se jouer sur un écran monochrome.</translation>
    </message>
    <message>
        <source>This program is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ce programme est conçu pour un affichage d&apos;au moins 256 couleurs. Votre affichage n&apos;a que 16 couleurs, ce qui nuira à l&apos;aspect des images du jeu. Continuer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>vexlet: neither the runtime folder &quot;%1&quot; nor &quot;%2&quot; is a private folder of this user, so starting Vexlet again opens another copy; a copy on the same data folder is still refused.
</source>
        <translation>vexlet&#xa0;: ni le dossier d&apos;exécution «&#xa0;%1&#xa0;» ni «&#xa0;%2&#xa0;» n&apos;est un dossier privé de cet utilisateur&#xa0;: relancer Vexlet ouvre donc un autre exemplaire&#xa0;; un exemplaire sur le même dossier de données reste refusé.
</translation>
    </message>
    <message>
        <source>vexlet: the runtime folder &quot;%1&quot; is not a private folder of this user; using &quot;%2&quot; instead.
</source>
        <translation>vexlet&#xa0;: le dossier d&apos;exécution «&#xa0;%1&#xa0;» n&apos;est pas un dossier privé de cet utilisateur&#xa0;; «&#xa0;%2&#xa0;» est utilisé à la place.
</translation>
    </message>
</context>
<context>
    <name>SplashSetting</name>
    <message>
        <source>Vexlet cannot read its registry file &quot;%1&quot;: %2. It plays on with the default settings and saves nothing into that file.</source>
        <extracomment>%1 is the registry file, %2 the reason.</extracomment>
        <translation>Vexlet ne peut pas lire son fichier de registre «&#xa0;%1&#xa0;»&#xa0;: %2. Le jeu continue avec les réglages par défaut et n&apos;enregistre rien dans ce fichier.</translation>
    </message>
    <message>
        <source>Vexlet could not save the choice &quot;Show this window each time Vexlet starts&quot; to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the registry file, %2 the reason. The quoted choice is the About screen&apos;s check box.</extracomment>
        <translation>Vexlet n&apos;a pas pu enregistrer le choix «&#xa0;Afficher cette fenêtre à chaque lancement&#xa0;» dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its key could not be opened</source>
        <translation>sa clé n&apos;a pas pu être ouverte</translation>
    </message>
</context>
<context>
    <name>SpokenGame</name>
    <message>
        <source>blank</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>column %1 of %2, %3</source>
        <extracomment>Where the cursor is: column number, number of columns, the letter there.</extracomment>
        <translation>colonne %1 sur %2, %3</translation>
    </message>
    <message>
        <source>New phrase: %1 in %2.</source>
        <extracomment>%1 is the number of letters (&quot;13 letters&quot;), %2 the number of words (&quot;3 words&quot;).</extracomment>
        <translation>Nouvelle phrase&#xa0;: %1 en %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n lettre</numerusform>
            <numerusform>%n lettres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 placed.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 placé.</translation>
    </message>
    <message>
        <source>%1 is already there.</source>
        <extracomment>%1 is a letter.</extracomment>
        <translation>%1 est déjà en place.</translation>
    </message>
    <message>
        <source>no %1 here.</source>
        <extracomment>%1 is the letter typed, which the current column lacks.</extracomment>
        <translation>pas de %1 ici.</translation>
    </message>
    <message>
        <source>column %1 is locked.</source>
        <translation>colonne %1 verrouillée.</translation>
    </message>
    <message>
        <source>Hint: %1 in column %2, locked. %3 left.</source>
        <extracomment>%1 is the letter the hint placed, %2 its column, %3 the hints left (&quot;4 hints&quot;).</extracomment>
        <translation>Indice&#xa0;: %1 en colonne %2, verrouillée. Il reste %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <source>No hints left.</source>
        <translation>Il ne reste aucun indice.</translation>
    </message>
    <message>
        <source>Solved: %1. %2.</source>
        <extracomment>%1 is the phrase, %2 the points it scored (&quot;10 points&quot;).</extracomment>
        <translation>Résolue&#xa0;: %1. %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>Score %1.</translation>
    </message>
    <message>
        <source>New record.</source>
        <translation>Nouveau record.</translation>
    </message>
    <message>
        <source>Press Enter for the next phrase.</source>
        <translation>Appuyez sur Entrée pour la phrase suivante.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Temps écoulé.</translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Manche terminée.</translation>
    </message>
    <message>
        <source>The phrase was: %1.</source>
        <extracomment>%1 is the phrase.</extracomment>
        <translation>La phrase était&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Press Enter to play again.</source>
        <translation>Appuyez sur Entrée pour rejouer.</translation>
    </message>
    <message>
        <source>10 seconds left.</source>
        <translation>Plus que 10 secondes.</translation>
    </message>
    <message>
        <source>30 seconds left.</source>
        <translation>Plus que 30 secondes.</translation>
    </message>
    <message>
        <source>One minute left.</source>
        <translation>Plus qu&apos;une minute.</translation>
    </message>
    <message>
        <source>Press Enter to start a round, F1 for help.</source>
        <translation>Appuyez sur Entrée pour lancer une manche, F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <source>No phrases to play. F1 for help.</source>
        <translation>Aucune phrase à jouer. F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <source>No time limit.</source>
        <translation>Pas de limite de temps.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>%1 is a time (&quot;2 minutes&quot;, &quot;30 seconds&quot;) or a number of hints (&quot;4 hints&quot;).</extracomment>
        <translation>Il reste %1.</translation>
    </message>
    <message>
        <source>%1 %2 left.</source>
        <extracomment>%1 is the minutes (&quot;2 minutes&quot;), %2 the seconds (&quot;5 seconds&quot;).</extracomment>
        <translation>Il reste %1 %2.</translation>
    </message>
    <message>
        <source>Score %1. No records without a time limit.</source>
        <translation>Score %1. Pas de record sans limite de temps.</translation>
    </message>
    <message>
        <source>Score %1. Record %2, held by %3.</source>
        <extracomment>%1 is the score, %2 the record score, %3 the record holder&apos;s initials.</extracomment>
        <translation>Score %1. Record %2, détenu par %3.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Answer row: %1.</source>
        <extracomment>%1 is the answer row spelled letter by letter.</extracomment>
        <translation>Ligne de réponse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 in the answer row</source>
        <extracomment>%1 is the letter that stands in the answer row.</extracomment>
        <translation>%1 dans la ligne de réponse</translation>
    </message>
    <message>
        <source>column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its letters, from the top (&quot;b, q in the answer row, x&quot;).</extracomment>
        <translation>colonne %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Sorry! Vexlet cannot find the needed file &quot;%1&quot;.</source>
        <translation>Désolé&#xa0;! Vexlet ne trouve pas le fichier nécessaire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Vexlet cannot start: the lock file &quot;%1&quot; is held by a program that does not answer. Close that program, or remove the file, and start Vexlet again.</source>
        <translation>Vexlet ne peut pas démarrer&#xa0;: le fichier de verrou «&#xa0;%1&#xa0;» est tenu par un programme qui ne répond pas. Fermez ce programme, ou supprimez le fichier, puis relancez Vexlet.</translation>
    </message>
    <message>
        <source>Vexlet cannot enter its program folder &quot;%1&quot;.</source>
        <translation>Vexlet ne peut pas accéder à son dossier de programme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Vexlet is already running with the data folder &quot;%1&quot;. Close that copy first, or start this one with another data folder.</source>
        <translation>Vexlet est déjà lancé avec le dossier de données «&#xa0;%1&#xa0;». Fermez d&apos;abord cet exemplaire, ou lancez celui-ci avec un autre dossier de données.</translation>
    </message>
    <message>
        <source>vexlet: no display was found. Vexlet needs a graphical desktop: start it from one, or set DISPLAY or WAYLAND_DISPLAY.
</source>
        <translation>vexlet&#xa0;: aucun affichage n&apos;a été trouvé. Vexlet a besoin d&apos;un bureau graphique&#xa0;: lancez-le depuis un bureau, ou définissez DISPLAY ou WAYLAND_DISPLAY.
</translation>
    </message>
</context>
<context>
    <name>TDlgAbout</name>
    <message>
        <source>New phrasebooks to download, free of charge</source>
        <translation>De nouveaux recueils à télécharger gratuitement</translation>
    </message>
    <message>
        <source>Home of Vexlet and our other word games</source>
        <translation>Vexlet et nos autres jeux de lettres</translation>
    </message>
    <message>
        <source>Tips from players who beat the Expert clock</source>
        <translation>Les astuces des as du niveau Expert</translation>
    </message>
    <message>
        <source>Send us your own phrases for the next release</source>
        <translation>Envoyez-nous vos phrases pour la prochaine version</translation>
    </message>
    <message>
        <source>Vexlet: About</source>
        <translation>Vexlet&#xa0;: À propos</translation>
    </message>
    <message>
        <source>Vexlet emblem</source>
        <translation>Emblème de Vexlet</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Visit Tovin Games on the web at</source>
        <extracomment>One line of 342 pixels in 16 px bold Arial.</extracomment>
        <translation>Retrouvez Tovin Games sur le web</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <extracomment>Two short lines in a small yellow panel (52 by 30 pixels).</extracomment>
        <translation>Passez nous voir&#xa0;!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <extracomment>Two short lines in a small yellow panel (64 by 30 pixels).</extracomment>
        <translation>Tant à voir et à faire&#xa0;!</translation>
    </message>
    <message>
        <source>Web address %1</source>
        <extracomment>Screen reader name of the web link; %1 is the address.</extracomment>
        <translation>Adresse web %1</translation>
    </message>
    <message>
        <source>Made by Tovin Games</source>
        <translation>Créé par Tovin Games</translation>
    </message>
    <message>
        <source>Vexlet comes without warranty of any kind. Have fun!</source>
        <extracomment>One line of 343 pixels in 11 px Arial.</extracomment>
        <translation>Vexlet est fourni sans aucune garantie. Amusez-vous bien&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this window each time Vexlet starts</source>
        <extracomment>A check box of 229 pixels in 11 px Arial.</extracomment>
        <translation>Afficher cette fenêtre à chaque lancement</translation>
    </message>
    <message>
        <source>No web browser is set up to open the address. Vexlet&apos;s page is at %1</source>
        <extracomment>%1 is the web address.</extracomment>
        <translation>Aucun navigateur web n&apos;est configuré pour ouvrir l&apos;adresse. La page de Vexlet se trouve à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>TDlgDelBook</name>
    <message>
        <source>Delete Phrasebook?</source>
        <translation>Supprimer le recueil&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete this phrasebook?</source>
        <extracomment>One line in a frame of 325 pixels.</extracomment>
        <translation>Voulez-vous vraiment supprimer ce recueil&#xa0;?</translation>
    </message>
    <message>
        <source>Phrasebook to delete</source>
        <translation>Recueil à supprimer</translation>
    </message>
    <message>
        <source>Also delete phrase file &quot;%1&quot;</source>
        <extracomment>A check box of 297 pixels; %1 is the phrasebook&apos;s file name.</extracomment>
        <translation>Supprimer aussi le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Buttons of 89 pixels, with an icon.</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes, delete the phrasebook</source>
        <translation>Oui, supprimer le recueil</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>No, keep the phrasebook</source>
        <translation>Non, garder le recueil</translation>
    </message>
</context>
<context>
    <name>TDlgEdPhrase</name>
    <message>
        <source>Modify Phrase</source>
        <translation>Modifier la phrase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, keep the changed phrase</source>
        <translation>OK, garder la phrase modifiée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel, keep the phrase as it was</source>
        <translation>Annuler, garder la phrase telle quelle</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Phrase</translation>
    </message>
</context>
<context>
    <name>TDlgFont</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <extracomment>Letters shown in the chosen font.</extracomment>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>No such font: choose one from the list.</source>
        <translation>Police inconnue&#xa0;: choisissez-en une dans la liste.</translation>
    </message>
</context>
<context>
    <name>TDlgOptions</name>
    <message>
        <source>Vexlet Options</source>
        <translation>Options de Vexlet</translation>
    </message>
    <message>
        <source> Difficulty level </source>
        <extracomment>A frame&apos;s caption; the blanks around it are part of the look.</extracomment>
        <translation> Niveau de difficulté </translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>Screen reader name of a level&apos;s radio button; %1 is its caption (&quot;Easy&quot;).</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source> Time limit </source>
        <translation> Limite de temps </translation>
    </message>
    <message>
        <source>&amp;No limit</source>
        <extracomment>Radio buttons of 73 pixels; &amp; marks the access key, unique in this dialog.</extracomment>
        <translation>&amp;Illimité</translation>
    </message>
    <message>
        <source>&amp;2 minutes</source>
        <translation>&amp;2 minutes</translation>
    </message>
    <message>
        <source>&amp;4 minutes</source>
        <translation>&amp;4 minutes</translation>
    </message>
    <message>
        <source>&amp;6 minutes</source>
        <translation>&amp;6 minutes</translation>
    </message>
    <message>
        <source>&amp;8 minutes</source>
        <translation>&amp;8 minutes</translation>
    </message>
    <message>
        <source>Time limit %1</source>
        <extracomment>Screen reader name of a time limit&apos;s radio button; %1 is its caption (&quot;2 minutes&quot;).</extracomment>
        <translation>Limite de temps %1</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Police </translation>
    </message>
    <message>
        <source>Select &amp;Font...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>Po&amp;lice...</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Aperçu de la police</translation>
    </message>
    <message>
        <source>Current font:</source>
        <translation>Police actuelle&#xa0;:</translation>
    </message>
    <message>
        <source> Phrases </source>
        <translation> Phrases </translation>
    </message>
    <message>
        <source>Use this phrasebook</source>
        <translation>Utiliser ce recueil</translation>
    </message>
    <message>
        <source>&amp;Use this phrasebook:</source>
        <translation>&amp;Utiliser ce recueil&#xa0;:</translation>
    </message>
    <message>
        <source>Edit &amp;Phrases...</source>
        <extracomment>A button of 121 pixels.</extracomment>
        <translation>Éditer les &amp;phrases...</translation>
    </message>
    <message>
        <source>Phrasebook &amp;Operations...</source>
        <extracomment>A button of 157 pixels.</extracomment>
        <translation>&amp;Gérer les recueils...</translation>
    </message>
    <message>
        <source>(Create, Rename, Delete)</source>
        <translation>(Créer, Renommer, Supprimer)</translation>
    </message>
    <message>
        <source>NB: Most options can only be set when a game is not in progress.</source>
        <extracomment>Two lines of 178 pixels.</extracomment>
        <translation>NB&#xa0;: la plupart des options ne se règlent qu&apos;entre deux manches.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Current font: %1 Bold %2</source>
        <extracomment>%1 is the font&apos;s name, %2 its size in points.</extracomment>
        <translation>Police actuelle&#xa0;: %1 Gras %2</translation>
    </message>
    <message>
        <source>Current font: %1 %2</source>
        <translation>Police actuelle&#xa0;: %1 %2</translation>
    </message>
</context>
<context>
    <name>TFontPreviewBox</name>
    <message>
        <source> The quick brown fox jumps over the lazy dog</source>
        <translation> Portez ce vieux whisky au juge blond qui fume</translation>
    </message>
</context>
<context>
    <name>TFormBooks</name>
    <message>
        <source>Enter a name for the new phrasebook:</source>
        <translation>Saisissez le nom du nouveau recueil&#xa0;:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is already in use. Try a different one.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà utilisé. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>Enter a new name for &quot;%1&quot;:</source>
        <extracomment>%1 is the phrasebook&apos;s present name.</extracomment>
        <translation>Saisissez un nouveau nom pour «&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Phrasebooks</source>
        <translation>Recueils</translation>
    </message>
    <message>
        <source>&amp;Create...</source>
        <translation>&amp;Créer...</translation>
    </message>
    <message>
        <source>Create a phrasebook</source>
        <translation>Créer un recueil</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Rename the selected phrasebook</source>
        <translation>Renommer le recueil sélectionné</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected phrasebook</source>
        <translation>Supprimer le recueil sélectionné</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Create Phrasebook</source>
        <translation>Créer un recueil</translation>
    </message>
    <message>
        <source>Rename Phrasebook</source>
        <translation>Renommer le recueil</translation>
    </message>
</context>
<context>
    <name>TFormPhrases</name>
    <message>
        <source>Phrases</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>Phrases of the book</source>
        <translation>Phrases du recueil</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <extracomment>&amp; marks the access key, unique in this dialog. The second text of each button is its name for screen readers.</extracomment>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add the typed phrase</source>
        <translation>Ajouter la phrase saisie</translation>
    </message>
    <message>
        <source>New phrase</source>
        <translation>Nouvelle phrase</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Modify the selected phrase</source>
        <translation>Modifier la phrase sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected phrases</source>
        <translation>Supprimer les phrases sélectionnées</translation>
    </message>
    <message>
        <source>&amp;Save changes</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel changes</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>You are about to delete %n phrases. Proceed?</source>
        <translation>
            <numerusform>Vous allez supprimer %n phrase. Continuer&#xa0;?</numerusform>
            <numerusform>Vous allez supprimer %n phrases. Continuer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This phrase has %1 characters, more than the %2 that can be modified here. It is kept as it is; you can still delete it.</source>
        <extracomment>%1 is the phrase&apos;s length, %2 the longest phrase the Modify box takes.</extracomment>
        <translation>Cette phrase compte %1 caractères, plus que les %2 modifiables ici. Elle est conservée telle quelle&#xa0;; vous pouvez toujours la supprimer.</translation>
    </message>
    <message>
        <source>Import phrases from file…</source>
        <translation>Importer des phrases depuis un fichier…</translation>
    </message>
    <message>
        <source>Export phrases to file…</source>
        <translation>Exporter les phrases vers un fichier…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Phrases</source>
        <translation>Importer des phrases</translation>
    </message>
    <message>
        <source>Export Phrases</source>
        <translation>Exporter les phrases</translation>
    </message>
    <message numerus="yes">
        <source>%n phrase added</source>
        <translation>
            <numerusform>%n phrase ajoutée</numerusform>
            <numerusform>%n phrases ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n phrases added</source>
        <translation>
            <numerusform>%n phrase ajoutée</numerusform>
            <numerusform>%n phrases ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already in the book</source>
        <translation>
            <numerusform>, %n déjà dans le recueil</numerusform>
            <numerusform>, %n déjà dans le recueil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped: no letters</source>
        <translation>
            <numerusform>, %n ignorée&#xa0;: sans lettre</numerusform>
            <numerusform>, %n ignorées&#xa0;: sans lettres</numerusform>
        </translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters, and it is too long to read on this screen.</source>
        <translation>Le jeu ignore cette phrase&#xa0;: elle n&apos;a pas de lettre, et elle est trop longue pour être lue sur cet écran.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it has no letters.</source>
        <translation>Le jeu ignore cette phrase&#xa0;: elle n&apos;a pas de lettre.</translation>
    </message>
    <message>
        <source>The game passes over this phrase: it is too long to read on this screen.</source>
        <translation>Le jeu ignore cette phrase&#xa0;: elle est trop longue pour être lue sur cet écran.</translation>
    </message>
    <message>
        <source>Cannot import phrases from &quot;%1&quot;: %2. Nothing was added.</source>
        <translation>Impossible d&apos;importer des phrases depuis «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>it is not a text file (it holds control characters)</source>
        <translation>ce n&apos;est pas un fichier texte (il contient des caractères de contrôle)</translation>
    </message>
    <message>
        <source>it is marked as UTF-16 text but is not valid UTF-16</source>
        <translation>il est marqué comme texte UTF-16 mais n&apos;est pas de l&apos;UTF-16 valide</translation>
    </message>
    <message>
        <source>it is marked as UTF-8 text but is not valid UTF-8</source>
        <translation>il est marqué comme texte UTF-8 mais n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>TFormVexlet</name>
    <message>
        <source>About Vexlet</source>
        <extracomment>Screen reader name of the game&apos;s title picture, which opens the About screen.</extracomment>
        <translation>À propos de Vexlet</translation>
    </message>
    <message>
        <source>Player, no initials</source>
        <extracomment>Screen reader name of the player plaque; %1 is the player&apos;s initials.</extracomment>
        <translation>Joueur, sans initiales</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Record holder %1</source>
        <extracomment>Screen reader name of the record plaque; %1 is the holder&apos;s initials.</extracomment>
        <translation>Détenteur du record %1</translation>
    </message>
    <message>
        <source>Record holder none</source>
        <translation>Record sans détenteur</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>Screen reader name of the time clock; %1 is the time it shows.</extracomment>
        <translation>Temps %1</translation>
    </message>
    <message>
        <source>Hints %1</source>
        <extracomment>Screen reader name of the hints clock; %1 is the number it shows.</extracomment>
        <translation>Indices %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Screen reader name of the score clock; %1 is the number it shows.</extracomment>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>Screen reader name of the record score clock; %1 is the number it shows.</extracomment>
        <translation>Meilleur %1</translation>
    </message>
    <message>
        <source>Vexlet encountered a problem on start-up: </source>
        <translation>Vexlet a rencontré un problème au démarrage&#xa0;: </translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vexlet: %1 Phrasebook</source>
        <extracomment>The main window&apos;s caption; %1 is the name of the phrasebook in use.</extracomment>
        <translation>Vexlet&#xa0;: recueil %1</translation>
    </message>
    <message>
        <source>Vexlet could not save the settings and records to &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the settings file, %2 the reason.</extracomment>
        <translation>Vexlet n&apos;a pas pu enregistrer les réglages et les records dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3, answer row.</source>
        <extracomment>Read when the player walks a column: row number, number of rows, the letter there.</extracomment>
        <translation>ligne %1 sur %2, %3, ligne de réponse.</translation>
    </message>
    <message>
        <source>row %1 of %2, %3.</source>
        <translation>ligne %1 sur %2, %3.</translation>
    </message>
    <message>
        <source>Enter or Alt+%1</source>
        <extracomment>The keys of a main window button, told to screen readers; %1 is the button&apos;s Alt letter, the one underlined in its painted caption.</extracomment>
        <translation>Entrée ou Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1, or Enter once solved</source>
        <translation>Alt+%1, ou Entrée une fois résolue</translation>
    </message>
    <message>
        <source>Escape or Alt+%1</source>
        <translation>Échap ou Alt+%1</translation>
    </message>
    <message>
        <source>= or Alt+%1</source>
        <translation>= ou Alt+%1</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>F1 or Alt+%1</source>
        <translation>F1 ou Alt+%1</translation>
    </message>
</context>
<context>
    <name>THTMLHelp</name>
    <message>
        <source>Vexlet Help</source>
        <translation>Aide de Vexlet</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
</TS>
