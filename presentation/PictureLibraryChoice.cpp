/*
 * Picks and opens the picture library for a device pixel ratio. ScaleFor turns the ratio into a
 * whole scale from 1 to 3. FileNameFor and LanguageFileName derive the file names from the 1x
 * name. For tries Open from that scale down to 2, then falls back to the base library. Open loads
 * each larger library once, keeping it in larger_ or marking it in refused_.
 */
#include "PictureLibraryChoice.h"

#include "RV8Lib.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

PictureLibraryChoice::PictureLibraryChoice(TRV8Library& base, QString baseFileName)
    : base_(base), baseFileName_(std::move(baseFileName)) {}

PictureLibraryChoice::~PictureLibraryChoice() = default;

int PictureLibraryChoice::ScaleFor(qreal ratio) {
    // A ratio a hair above a whole one (1.0000001 from a screen's dots per inch) is that one.
    const int scale = static_cast<int>(std::ceil(ratio - 1e-3));
    return std::clamp(scale, 1, LargestScale);
}

QString PictureLibraryChoice::FileNameFor(const QString& baseFileName, int scale) {
    if (scale <= 1)
        return baseFileName;
    const QString mark = QStringLiteral("@%1x").arg(scale);
    const qsizetype dot = baseFileName.lastIndexOf(QLatin1Char('.'));
    // When there is no dot in the last path part, the mark is appended: "dir.v/vexlet" becomes
    // "dir.v/vexlet@2x".
    if (dot <= baseFileName.lastIndexOf(QLatin1Char('/')))
        return baseFileName + mark;
    return baseFileName.left(dot) + mark + baseFileName.mid(dot);
}

QString PictureLibraryChoice::LanguageFileName(const QString& baseFileName,
                                               const QString& language) {
    // English is the library itself.
    if (language.isEmpty() || language == QLatin1String("en"))
        return baseFileName;
    const qsizetype dot = baseFileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= baseFileName.lastIndexOf(QLatin1Char('/')))
        return baseFileName;
    const QString translated =
        baseFileName.left(dot) + QLatin1Char('.') + language + baseFileName.mid(dot);
    // For example, "vexlet.rv8" with "de" is tried as "vexlet.de.rv8".
    return QFileInfo::exists(translated) ? translated : baseFileName;
}

PictureLibraryChoice::Choice PictureLibraryChoice::For(qreal ratio) {
    for (int scale = ScaleFor(ratio); scale > 1; --scale)
        if (TRV8Library* library = Open(scale))
            return {library, scale};
    return {&base_, 1};
}

bool PictureLibraryChoice::IsOpen(int scale) const {
    // Scale 1 is the base library, which is always at hand.
    return scale == 1 || (scale > 1 && scale <= LargestScale && larger_[scale]);
}

TRV8Library* PictureLibraryChoice::Open(int scale) {
    if (larger_[scale])
        return larger_[scale].get();
    // Once a load has failed, that scale is skipped for good.
    if (refused_[scale])
        return nullptr;
    try {
        auto library = std::make_unique<TRV8Library>();
        library->LoadLibraryFile(FileNameFor(baseFileName_, scale).toStdString(), true);
        larger_[scale] = std::move(library);
    } catch (const std::exception&) {
        // Only std::exception failures are caught. The slot stays empty, so the call answers null.
        refused_[scale] = true;
    }
    return larger_[scale].get();
}
