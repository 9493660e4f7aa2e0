#pragma once

#include "PreparedAtStart.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <latch>
#include <memory>
#include <semaphore>
#include <thread>

// Work of the start done on a thread of its own while the application and the window are made.
// Before the application exists: the system's font configuration (a large part of a start), the
// image library with the first window's pictures, and the column marker. Once it exists: the
// session bus (the screen-reader bridge asks for it when the first widget changes) and the font
// database.
class StartUpWarmUp final : public PreparedAtStart {
public:
    explicit StartUpWarmUp(QString programFolder);
    ~StartUpWarmUp() override;
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    PreparedLibrary TakeImageLibrary(const QString& fileName) override;
    QImage TakeColumnMarker(const QString& programFolder) override;
    // Call before the first text is measured, so the font configuration is never read twice side
    // by side (that would be correct, only slower).
    void WaitForFontConfig();
    // Lets the thread go on to the work that needs the application.
    void ApplicationStarted();
    // Waits for the thread; call while the application still exists.
    void Finish();

private:
    bool SameFolder(const QString& programFolder) const;

    QString programFolder_;
    // Chosen here, on the starting thread, which alone reads the environment.
    QString libraryFile_;
    // Each written by the thread before it counts down the latch after it.
    std::latch fontConfigReady_{1};
    PreparedLibrary library_;
    QImage marker_;
    std::latch filesReady_{1};
    bool libraryTaken_ = false;
    bool markerTaken_ = false;
    std::binary_semaphore applicationStarted_{0};
    bool applicationSignalled_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

// The folder of the running executable, known before QCoreApplication exists.
QString ExecutableFolder();
