#pragma once

#include <QString>

#include <array>
#include <memory>

class TRV8Library;

// Which picture library fits a screen. Pictures come from the library painted at the smallest
// whole scale that is at least the screen's device pixel ratio (at most 3): at a whole ratio
// that library shows pixel for pixel, at a fractional one it is smoothed down, never up. The
// window keeps the 1x library it opened at start; a larger one ("vexlet@2x.rv8" beside
// "vexlet.rv8") is read only when a screen first needs it. A larger library that is missing or
// unreadable is not tried again: the next smaller one stands in.
class PictureLibraryChoice {
public:
    static constexpr int LargestScale = 3;

    struct Choice {
        TRV8Library* Library = nullptr;
        int Scale = 1; // library pixels per logical pixel
    };

    // base is the 1x library, read from baseFileName; it must outlive this.
    PictureLibraryChoice(TRV8Library& base, QString baseFileName);
    ~PictureLibraryChoice();
    PictureLibraryChoice(const PictureLibraryChoice&) = delete;
    PictureLibraryChoice& operator=(const PictureLibraryChoice&) = delete;

    // The scale of library that fits a device pixel ratio.
    static int ScaleFor(qreal ratio);
    // The file the library of scale is read from: "name@2x.rv8" beside "name.rv8".
    static QString FileNameFor(const QString& baseFileName, int scale);
    // The 1x library with the captions painted in language ("de"): "name.de.rv8" beside
    // "name.rv8" when that file is there, else the English "name.rv8" itself. The larger
    // libraries then follow from the name chosen ("name.de@2x.rv8").
    static QString LanguageFileName(const QString& baseFileName, const QString& language);

    Choice For(qreal ratio);
    bool IsOpen(int scale) const;

private:
    TRV8Library* Open(int scale);

    TRV8Library& base_;
    QString baseFileName_;
    std::array<std::unique_ptr<TRV8Library>, LargestScale + 1> larger_; // by scale; 0, 1 unused
    std::array<bool, LargestScale + 1> refused_{};
};
