#include "ArtStyle.h"
#include "CaptionTranslations.h"
#include "ForgeArt.h"
#include "PictureCaptions.h"

namespace {

// A caption without a key: its words only.
QString Words(const CaptionTranslations& captions, const char* name) {
    return PictureCaptions::ShownText(captions.Caption(name));
}

ForgeArt Button(const ForgeFonts& fonts, const char* name, const CaptionTranslations& captions) {
    const QString caption = captions.Caption(name);
    return PaintButton(fonts, name, PictureCaptions::ShownText(caption),
                       PictureCaptions::AccessIndex(caption));
}

} // namespace

// Everything the library holds, in file order. Label widths fit the gaps the game leaves before
// each clock; each word ends six pixels short of its clock.
std::vector<ForgeArt> PaintLibrary(const ForgeFonts& fonts, const CaptionTranslations& captions) {
    std::vector<ForgeArt> art;
    art.push_back(PaintTitle(fonts));
    art.push_back(PaintPlaque(fonts, "plaque1", Words(captions, "plaque1")));
    art.push_back(PaintPlaque(fonts, "plaque2", Words(captions, "plaque2")));
    art.push_back(PaintTile());
    art.push_back(PaintClockFace());
    art.push_back(PaintLedDigits("LEDdgts", false));
    art.push_back(PaintLedDigits("LEDblue", true));
    art.push_back(PaintLabel(fonts, "hints_tx", Words(captions, "hints_tx"), 113, 108));
    art.push_back(PaintLabel(fonts, "time_tx", Words(captions, "time_tx"), 112, 107));
    art.push_back(PaintLabel(fonts, "score_tx", Words(captions, "score_tx"), 66, 61));
    art.push_back(PaintLabel(fonts, "best_tx", Words(captions, "best_tx"), 226, 221));
    art.push_back(PaintGlyphSheet(fonts, "07ma16be", ArtStyle::InkBrown));
    art.push_back(PaintGlyphSheet(fonts, "07ma16bh", ArtStyle::InkCrimson));
    for (const char* button :
         {"strt_btn", "next_btn", "exit_btn", "hint_btn", "opts_btn", "help_btn"})
        art.push_back(Button(fonts, button, captions));
    return art;
}
