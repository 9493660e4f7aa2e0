#include "StartUpWarmUp.h"

#include "AppIdentity.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#ifdef VEXLET_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

StartUpWarmUp::StartUpWarmUp(QString programFolder) : programFolder_(std::move(programFolder)) {
    // Qt takes the first thread that asks for its thread data as the main thread. The worker
    // reads files through Qt, so this thread must ask first, or QApplication would later find
    // itself on a foreign thread.
    (void)QThread::currentThread();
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
