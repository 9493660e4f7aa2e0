#include "ArtStyle.h"
#include "ForgeArt.h"

// Everything the library holds, in file order. Label widths fit the gaps the game leaves before
// each clock; each word ends six pixels short of its clock.
std::vector<ForgeArt> PaintLibrary(const ForgeFonts& fonts) {
    std::vector<ForgeArt> art;
    art.push_back(PaintTitle(fonts));
    art.push_back(PaintPlaque(fonts, "plaque1", QStringLiteral("Player")));
    art.push_back(PaintPlaque(fonts, "plaque2", QStringLiteral("Record")));
    art.push_back(PaintTile());
    art.push_back(PaintClockFace());
    art.push_back(PaintLedDigits("LEDdgts", false));
    art.push_back(PaintLedDigits("LEDblue", true));
    art.push_back(PaintLabel(fonts, "hints_tx", QStringLiteral("Hints"), 113, 108));
    art.push_back(PaintLabel(fonts, "time_tx", QStringLiteral("Time"), 112, 107));
    art.push_back(PaintLabel(fonts, "score_tx", QStringLiteral("Score"), 66, 61));
    art.push_back(PaintLabel(fonts, "best_tx", QStringLiteral("Best"), 226, 221));
    art.push_back(PaintGlyphSheet(fonts, "07ma16be", ArtStyle::InkBrown));
    art.push_back(PaintGlyphSheet(fonts, "07ma16bh", ArtStyle::InkCrimson));
    art.push_back(PaintButton(fonts, "strt_btn", QStringLiteral("Start round"), 0));
    art.push_back(PaintButton(fonts, "next_btn", QStringLiteral("Next phrase"), 0));
    art.push_back(PaintButton(fonts, "exit_btn", QStringLiteral("Exit round"), 0));
    art.push_back(PaintButton(fonts, "hint_btn", QStringLiteral("Use hint"), 0));
    art.push_back(PaintButton(fonts, "opts_btn", QStringLiteral("Options"), 0));
    art.push_back(PaintButton(fonts, "help_btn", QStringLiteral("Help"), 0));
    return art;
}
