#include "StartUpWarmUp.h"

#include "AppIdentity.h"

#include <QDir>
#include <QFileInfo>

#ifdef VEXLET_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

StartUpWarmUp::StartUpWarmUp(QString programFolder) : programFolder_(std::move(programFolder)) {
    worker_ = std::thread([this] {
        emblems_ = EmblemPictures(programFolder_, SmallEmblemSize);
        emblemsReady_.release();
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
    if (emblemsTaken_ || QDir::cleanPath(programFolder) != QDir::cleanPath(programFolder_))
        return EmblemPictures(programFolder, SmallEmblemSize);
    emblemsReady_.acquire();
    emblemsTaken_ = true;
    return std::move(emblems_);
}

void StartUpWarmUp::WaitForFontConfig() {
    if (worker_.joinable())
        worker_.join();
}

QString ExecutableFolder() {
    // What QCoreApplication::applicationDirPath() gives on Linux, without needing the instance.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
