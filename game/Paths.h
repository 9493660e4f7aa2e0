#pragma once

#include <QString>
#include <QStringList>

// The image library, in the program folder.
inline const QString ImageLibraryFileName = QStringLiteral("vexlet.rv8");

// The game's folders; every one ends with "/".
struct GamePaths {
    QString CommonDataFolder; // the per-user data home
    QString ProgramFolder;    // where the shipped files live (library, help, sound, seed book)
    QString WavFolder;
    QString DataFolder;
    QString DatFolder;
};

// What SetPaths needs from the outside world, so tests can give their own.
struct PathSources {
    QString ProgramFolder;      // folder of the shipped files (see ShippedFilesFolder)
    QStringList Arguments;      // command-line arguments without the program name
    QString XdgDataHome;        // $XDG_DATA_HOME, may be empty
    QString Home;               // $HOME, may be empty
    QString DataFolderOverride; // --data-dir, may be empty

    static PathSources FromProcess(const QStringList& arguments, const QString& dataFolderOverride);
};

// The shipped files lie beside the executable in the build tree and in a portable copy; an
// install by the file-system hierarchy puts them in ../share/vexlet instead (/usr/games/vexlet
// reads /usr/share/vexlet). The executable's own folder wins when it holds the image library.
QString ShippedFilesFolder(const QString& executableFolder);
// Folder of the game's loadable modules: beside the executable in the build tree,
// ../lib/games/vexlet once installed (they are architecture-dependent, so they cannot sit with
// the shared files).
QString ModulesFolder(const QString& executableFolder);

// Computes the folders. Throws KelException when there is no data home at all.
GamePaths SetPaths(const PathSources& sources);

// What the start learns about the data folder; both messages name the folder.
struct DataFolderState {
    QString Problem;  // the folder is missing and cannot be made: the game cannot run
    QString NotSaved; // the folder is there but cannot be written: play on, nothing is saved
};

// On first start the data folder does not exist yet: make it and seed it with the shipped
// phrasebook of the player's language (language as DesktopLanguage gives it; English where none
// is shipped). Then checks that the folder can be written.
DataFolderState PrepareDataFolder(const GamePaths& paths,
                                  const QString& language = QStringLiteral("en"));

// The shipped phrasebook a new data folder starts with: "phrasebooks/phrases-<language>.dat" when
// the program folder has it, else the English "dat/phrases.dat".
QString DefaultBookSeed(const QString& programFolder, const QString& language);
