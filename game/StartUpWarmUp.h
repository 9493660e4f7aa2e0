#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <semaphore>
#include <thread>

// Work of the start that needs nothing of Qt's GUI, done on a thread of its own while the
// application and the window are made: reading the small emblem pictures, then the system's
// font configuration (a large part of a start; the font database then finds it loaded).
class StartUpWarmUp final {
public:
    explicit StartUpWarmUp(QString programFolder);
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // The emblem pictures up to SmallEmblemSize from programFolder, as the thread read them; read
    // here and now for another folder or a second call.
    QList<QImage> TakeSmallEmblems(const QString& programFolder);
    // Call before the first text is measured, so the font configuration is never read twice side
    // by side (that would be correct, only slower).
    void WaitForFontConfig();

private:
    QString programFolder_;
    QList<QImage> emblems_; // written by the thread before it releases emblemsReady_
    std::binary_semaphore emblemsReady_{0};
    bool emblemsTaken_ = false;
    std::thread worker_;
};

// The folder of the running executable, known before QCoreApplication exists.
QString ExecutableFolder();
