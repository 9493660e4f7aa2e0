#include "StartUpWarmUp.h"

#include "AppIdentity.h"

#include <QDir>
#include <QFileInfo>

#ifdef VEXLET_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

StartUpWarmUp::StartUpWarmUp(QString programFolder)
    : programFolder_(std::move(programFolder)), emblems_(emblemsReady_.get_future()) {
    worker_ = std::thread([this] {
        emblemsReady_.set_value(EmblemPictures(programFolder_, SmallEmblemSize));
#ifdef VEXLET_HAVE_FONTCONFIG
        // Safe from any thread; a later call finds the configuration loaded.
        FcInit();
#endif
    });
}

StartUpWarmUp::~StartUpWarmUp() {
    WaitForFontConfig();
}

QList<QImage> StartUpWarmUp::TakeSmallEmblems(const QString& programFolder) {
    if (!emblems_.valid())
        return EmblemPictures(programFolder, SmallEmblemSize);
    QList<QImage> pictures = emblems_.get();
    return QDir::cleanPath(programFolder) == QDir::cleanPath(programFolder_)
               ? pictures
               : EmblemPictures(programFolder, SmallEmblemSize);
}

void StartUpWarmUp::WaitForFontConfig() {
    if (worker_.joinable())
        worker_.join();
}

QString ExecutableFolder() {
    // What QCoreApplication::applicationDirPath() gives on Linux, without needing the instance.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
