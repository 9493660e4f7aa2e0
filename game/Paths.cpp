#include "Paths.h"

#include "KelException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
const QString DeveloperWord = QStringLiteral("moxtrubel");
const QString DeveloperFragment = QStringLiteral("dev/fact");

QString WithDelimiter(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

namespace {
// The build tree keeps everything beside the executable; an install puts it in the folder given
// relative to the executable's folder.
QString BuildTreeOrInstalled(const QString& executableFolder, const QString& installedRelative) {
    const QDir executable(executableFolder);
    if (executable.exists(ImageLibraryFileName))
        return executableFolder;
    const QString installed = QDir::cleanPath(executable.absoluteFilePath(installedRelative));
    if (QFileInfo(installed).isDir())
        return installed;
    return executableFolder;
}
} // namespace

QString ShippedFilesFolder(const QString& executableFolder) {
    return BuildTreeOrInstalled(executableFolder, QStringLiteral("../share/vexlet"));
}

QString ModulesFolder(const QString& executableFolder) {
    return BuildTreeOrInstalled(executableFolder, QStringLiteral("../lib/games/vexlet"));
}

PathSources PathSources::FromProcess(const QStringList& arguments,
                                     const QString& dataFolderOverride) {
    PathSources sources;
    sources.ProgramFolder = ShippedFilesFolder(QCoreApplication::applicationDirPath());
    sources.Arguments = arguments;
    sources.XdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    sources.Home = qEnvironmentVariable("HOME");
    sources.DataFolderOverride = dataFolderOverride;
    return sources;
}

GamePaths SetPaths(const PathSources& sources) {
    GamePaths paths;
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    QString dataHome = sources.XdgDataHome;
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        if (sources.Home.isEmpty())
            throw KelException(
                QCoreApplication::translate("Paths", "SetPaths: Unable to locate a public "
                                                     "application data folder on this system.")
                    .toStdString());
        dataHome = sources.Home + QStringLiteral("/.local/share");
    }
    paths.CommonDataFolder = WithDelimiter(dataHome);
    paths.ProgramFolder = WithDelimiter(sources.ProgramFolder);
    paths.WavFolder = paths.ProgramFolder + QStringLiteral("wav/");

    const bool developerFolder = paths.ProgramFolder.toLower().contains(DeveloperFragment);
    const bool developerWord =
        !sources.Arguments.isEmpty() && sources.Arguments.first() == DeveloperWord;
    if (developerFolder && developerWord) {
        paths.DataFolder = paths.ProgramFolder + QStringLiteral("game/");
        paths.DatFolder = paths.ProgramFolder + QStringLiteral("dat/");
        return paths;
    }
    if (!sources.DataFolderOverride.isEmpty())
        paths.DataFolder = WithDelimiter(sources.DataFolderOverride);
    else
        paths.DataFolder = paths.CommonDataFolder + QStringLiteral("Tovin Games/Vexlet/");
    paths.DatFolder = paths.DataFolder + QStringLiteral("dat/");
    return paths;
}

DataFolderState PrepareDataFolder(const GamePaths& paths) {
    DataFolderState state;
    const QString datFolder = paths.DatFolder;
    if (!QFileInfo::exists(datFolder)) {
        if (!QDir().mkpath(datFolder)) {
            state.Problem =
                QCoreApplication::translate("Paths", "Vexlet cannot create its data folder \"%1\".")
                    .arg(datFolder);
            return state;
        }
        const QString seed = paths.ProgramFolder + QStringLiteral("dat/phrases.dat");
        const QString target = datFolder + QStringLiteral("phrases.dat");
        // A copy keeps the mode of the shipped file (group-writable in a build tree); the
        // player's own phrasebook is for the player only.
        if (QFileInfo::exists(seed) && !QFile::exists(target) && QFile::copy(seed, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The settings and phrase files are replaced atomically, so the folder itself must be
    // writable; when it is not, the game is still worth playing.
    QTemporaryFile probe(datFolder + QStringLiteral("write-check-XXXXXX"));
    if (!probe.open())
        //: %1 is the data folder, %2 the reason.
        state.NotSaved = QCoreApplication::translate(
                             "Paths", "Vexlet cannot write to its data folder \"%1\": %2. You "
                                      "can play, but no settings, records or phrasebooks will "
                                      "be saved.")
                             .arg(datFolder, probe.errorString());
    return state;
}
