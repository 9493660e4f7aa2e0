#pragma once

#include <QImage>
#include <QString>

#include <memory>

class TRV8Library;

// Files the start read ahead for the main window. Each Take gives what was read at most once,
// and only for the path it was read from; otherwise null, and the window reads (and reports a
// failure) for itself.
class PreparedAtStart {
public:
    virtual ~PreparedAtStart() = default;
    virtual std::unique_ptr<TRV8Library> TakeImageLibrary(const QString& fileName) = 0;
    virtual QImage TakeColumnMarker(const QString& programFolder) = 0;
};
