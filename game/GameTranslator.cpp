#include "GameTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator> Load(const QString& fileName) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName))
        return nullptr;
    return translator;
}

} // namespace

QString GameTranslator::GameFile(const QString& shippedFolder, const QString& language) {
    return QDir(shippedFolder).filePath(QStringLiteral("translations/vexlet_%1.qm").arg(language));
}

GameTranslator::GameTranslator(const QString& shippedFolder, const QString& language,
                               const QString& qtFolder)
    : language_(language) {
    if (language == u"en")
        return; // the source texts are English: nothing to read at start
    game_ = Load(GameFile(shippedFolder, language));
    const QString qtTranslations =
        qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtFolder;
    qt_ = Load(QDir(qtTranslations).filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
}

GameTranslator::~GameTranslator() {
    // Removed before they go, so the application never asks a translator that is gone.
    if (QCoreApplication::instance()) {
        if (game_)
            QCoreApplication::removeTranslator(game_.get());
        if (qt_)
            QCoreApplication::removeTranslator(qt_.get());
    }
}

void GameTranslator::Install() {
    // The last installed is asked first: the game's own texts before Qt's.
    if (qt_)
        QCoreApplication::installTranslator(qt_.get());
    if (game_)
        QCoreApplication::installTranslator(game_.get());
}
