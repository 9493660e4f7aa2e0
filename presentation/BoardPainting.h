#pragma once

#include "KelGeometry.h"

#include <QString>

#include <optional>
#include <string_view>

class TImageNode;
class TRV8Font;
class TRV8ImageData;
class TRV8Library;
class TTileBG;

// Where the plaque text starts for text of the given width: centred in the 76-pixel field that
// begins 68 pixels from the plaque's left edge, 3 pixels below its top.
inline TPoint PlaqueTextPos(std::int32_t textWidth) {
    return {68 + (76 - textWidth) / 2, 3};
}

// The surfaces the plaques are composed from and into.
struct PlaqueSurfaces {
    TRV8ImageData& Player;     // "plaque1"
    TRV8ImageData& Record;     // "plaque2"
    TRV8ImageData& PlayerWork; // "_WORK1_"
    TRV8ImageData& RecordWork; // "_WORK2_"
};

// Rebuilds both plaque work images: fresh copies of the plaques, the record holder's text
// (only when there is a record for the current level and time limit) and the player's
// initials. Returns whether the record plaque got text, and so must be shown again; the
// player plaque always must.
bool UpdatePlaques(const PlaqueSurfaces& plaques, const TRV8Font& plaqueFont,
                   const TRV8Font& plaqueFontAlt, const QString& playerInitials,
                   const std::optional<QString>& recordHolder);

// A label image as it looks over the tiled background at position: a new work image named
// "_" + name (cut to 8 characters). The caller owns the returned node (ReleaseImage). On
// failure everything made is released and the error passes on.
TImageNode* ComposeLabelImage(TRV8Library& library, TTileBG& background, std::string_view name,
                              TPoint position);
