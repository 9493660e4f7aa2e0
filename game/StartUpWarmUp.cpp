#include "StartUpWarmUp.h"

#include "CursorPicture.h"
#include "Paths.h"
#include "PictureLibraryChoice.h"
#include "RV8Lib.h"
#include "platform/DesktopLanguage.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QThread>

#include <array>
#include <string_view>

#ifdef VEXLET_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The library the window will open: the one of the desktop's language, as the start chooses it.
QString LibraryFileIn(const QString& programFolder) {
    return PictureLibraryChoice::LanguageFileName(
        QDir(programFolder).filePath(ImageLibraryFileName), DesktopLanguage());
}

// The pictures the window shows at once: the background, the buttons, the clocks, the title, the
// plaques with their lettering and the clock captions. One left out is decoded when the window
// asks for it.
constexpr std::array<std::string_view, 19> FirstWindowPictures = {
    "tile",     "strt_btn", "next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn",
    "clock",    "LEDdgts",  "LEDblue",  "title",    "plaque1",  "plaque2",  "07ma16be",
    "07ma16bh", "time_tx",  "hints_tx", "score_tx", "best_tx"};

PreparedLibrary ReadLibraryAhead(const QString& fileName) {
    auto library = std::make_unique<TRV8Library>();
    try {
        library->LoadLibraryFile(fileName.toStdString(), true);
    } catch (...) {
        return {}; // the window reads it again and tells the player what is wrong
    }
    std::vector<TImageNode*> held;
    for (const std::string_view name : FirstWindowPictures) {
        try {
            TImageNode* node = library->AcquireImage(name);
            try {
                library->AcquireImageData(node);
            } catch (...) {
                library->ReleaseImage(node);
                throw;
            }
            held.push_back(node);
        } catch (...) {
            // A missing or damaged picture is the window's to report.
        }
    }
    return PreparedLibrary(std::move(library), std::move(held));
}

} // namespace

StartUpWarmUp::StartUpWarmUp(QString programFolder)
    : programFolder_(std::move(programFolder)), libraryFile_(LibraryFileIn(programFolder_)) {
    // Qt takes the first thread that asks for its thread data as the main thread. The worker
    // reads files through Qt, so this thread must ask first, or QApplication would later find
    // itself on a foreign thread.
    (void)QThread::currentThread();
    worker_ = std::thread([this] {
#ifdef VEXLET_HAVE_FONTCONFIG
        // Safe from any thread; a later call finds the configuration loaded.
        FcInit();
#endif
        fontConfigReady_.count_down();
        library_ = ReadLibraryAhead(libraryFile_);
        marker_ = ColumnMarkerPicture(programFolder_);
        filesReady_.count_down();

        applicationStarted_.acquire();
        if (cancelled_)
            return;
        // Both are thread-safe and shared with the main thread, which would otherwise build the
        // font database when the board is first measured, and then wait for the bus when the
        // window's controls are first described to a screen reader. In that order.
        (void)QFontDatabase::families();
        (void)QDBusConnection::sessionBus();
    });
}

StartUpWarmUp::~StartUpWarmUp() {
    cancelled_ = true;
    ApplicationStarted();
    Finish();
}

bool StartUpWarmUp::SameFolder(const QString& programFolder) const {
    return QDir::cleanPath(programFolder) == QDir::cleanPath(programFolder_);
}

PreparedLibrary StartUpWarmUp::TakeImageLibrary(const QString& fileName) {
    if (libraryTaken_ || QDir::cleanPath(fileName) != QDir::cleanPath(libraryFile_))
        return {};
    filesReady_.wait();
    libraryTaken_ = true;
    return std::move(library_);
}

QImage StartUpWarmUp::TakeColumnMarker(const QString& programFolder) {
    if (markerTaken_ || !SameFolder(programFolder))
        return {};
    filesReady_.wait();
    markerTaken_ = true;
    return std::move(marker_);
}

void StartUpWarmUp::WaitForFontConfig() {
    fontConfigReady_.wait();
}

void StartUpWarmUp::ApplicationStarted() {
    if (applicationSignalled_)
        return;
    applicationSignalled_ = true;
    applicationStarted_.release();
}

void StartUpWarmUp::Finish() {
    if (worker_.joinable())
        worker_.join();
}

QString ExecutableFolder() {
    // What QCoreApplication::applicationDirPath() gives on Linux, without needing the instance.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}
