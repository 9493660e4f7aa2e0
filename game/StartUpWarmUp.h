#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <future>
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

    // The emblem pictures up to SmallEmblemSize from programFolder; read here and now when the
    // thread was given another folder. Once only.
    QList<QImage> TakeSmallEmblems(const QString& programFolder);
    // Call before the first text is measured, so the font configuration is never read twice side
    // by side (that would be correct, only slower).
    void WaitForFontConfig();

private:
    QString programFolder_;
    std::promise<QList<QImage>> emblemsReady_;
    std::future<QList<QImage>> emblems_;
    std::thread worker_;
};

// The folder of the running executable, known before QCoreApplication exists.
QString ExecutableFolder();
