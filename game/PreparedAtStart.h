#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TImageNode;
class TRV8Library;

// An image library the start read ahead, with the pictures the first window shows already
// decoded. The start holds one use of each such picture; they are given back when this goes,
// by which time the window holds its own.
class PreparedLibrary {
public:
    PreparedLibrary() = default;
    PreparedLibrary(std::unique_ptr<TRV8Library> library, std::vector<TImageNode*> held);
    ~PreparedLibrary();
    PreparedLibrary(PreparedLibrary&& other) noexcept;
    PreparedLibrary& operator=(PreparedLibrary&& other) noexcept;
    PreparedLibrary(const PreparedLibrary&) = delete;
    PreparedLibrary& operator=(const PreparedLibrary&) = delete;

    // The library itself, for the window to own; the held pictures stay counted until this goes,
    // so it must go before the library does.
    std::unique_ptr<TRV8Library> Library;

private:
    void ReleaseHeld();

    TRV8Library* heldIn_ = nullptr;
    std::vector<TImageNode*> held_;
};

// Files the start read ahead for the main window. Each Take gives what was read at most once,
// and only for the path it was read from; otherwise nothing, and the window reads (and reports a
// failure) for itself.
class PreparedAtStart {
public:
    virtual ~PreparedAtStart() = default;
    virtual PreparedLibrary TakeImageLibrary(const QString& fileName) = 0;
    virtual QImage TakeColumnMarker(const QString& programFolder) = 0;
};
