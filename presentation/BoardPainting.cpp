/*
 * Composes pictures on library image surfaces. UpdatePlaques redraws both plaque work images from
 * their plain plaques and then writes the text. ComposeLabelImage builds a new work image that
 * lays a label over the tiled background at the given position.
 */
#include "BoardPainting.h"

#include "KelException.h"
#include "RV8Font.h"
#include "RV8ImageData.h"
#include "RV8Lib.h"
#include "RV8Tile.h"

namespace {

TRect Whole(const TRV8ImageData& surface) {
    return {0, 0, surface.Width, surface.Height};
}

} // namespace

bool UpdatePlaques(const PlaqueSurfaces& plaques, const TRV8Font& plaqueFont,
                   const TRV8Font& plaqueFontAlt, const QString& playerInitials,
                   const std::optional<QString>& recordHolder) {
    // Copying the plain plaques first wipes out the text of the previous call.
    plaques.PlayerWork.DrawImage({0, 0}, plaques.Player, Whole(plaques.Player));
    plaques.RecordWork.DrawImage({0, 0}, plaques.Record, Whole(plaques.Record));

    // Without a record holder the record plaque stays plain and the function returns false.
    if (recordHolder) {
        // Measured with the alternative font: same metric table, so the same widths.
        TPoint pen = PlaqueTextPos(plaqueFontAlt.TextWidth(*recordHolder));
        plaqueFont.DrawText(pen, plaques.RecordWork, *recordHolder);
    }
    TPoint pen = PlaqueTextPos(plaqueFont.TextWidth(playerInitials));
    plaqueFont.DrawText(pen, plaques.PlayerWork, playerInitials);
    return recordHolder.has_value();
}

TImageNode* ComposeLabelImage(TRV8Library& library, TTileBG& background, std::string_view name,
                              TPoint position) {
    const RV8ImageName label = ToImageName(name);
    TImageNode* source = library.AcquireImage(label);
    TImageNode* composed = nullptr;
    bool composedSurface = false;
    try {
        TRV8ImageData* src = library.AcquireImageData(source);
        if (!src)
            throw KelException("ComposeLabelImage: image surface unavailable");
        composed = library.CreateImage(ToImageName("_" + label), src->Width, src->Height);
        TRV8ImageData* dst = library.AcquireImageData(composed);
        if (!dst)
            throw KelException("ComposeLabelImage: image surface unavailable");
        // Set only once dst's data is acquired, so the cleanup releases that data only then.
        composedSurface = true;
        // The background pattern at position goes down first, then the label is drawn on top.
        background.FillImage(*dst, position);
        dst->DrawImage({0, 0}, *src, Whole(*src));
    } catch (...) {
        library.ReleaseImage(source);
        if (composedSurface)
            library.ReleaseImageData(composed);
        library.ReleaseImage(composed);
        throw;
    }
    library.ReleaseImage(source);
    // Only the data is let go here; the composed image stays acquired for the caller.
    library.ReleaseImageData(composed); // the composed pixels stay in the image
    return composed;
}
