#pragma once

#include <QColor>

// The house style of the image library: every colour and size the recipes share, in one place,
// so the pictures stay one family. Warm parchment behind everything, polished wood and brass for
// frames, cream fields with dark ink, dark glass with lit segments for the clocks.
namespace ArtStyle {

// The background the game lays under everything. The column marker picture stands on
// 255, 235, 217, so the parchment averages to that and only its fibres differ.
inline const QColor Parchment{255, 235, 217};
inline const QColor ParchmentFibre{226, 196, 168};
inline const QColor ParchmentLight{255, 246, 234};

// Wood of the plaques, the clock bezels and the buttons.
inline const QColor WoodLight{196, 124, 62};
inline const QColor WoodMid{150, 84, 38};
inline const QColor WoodDark{92, 48, 22};
inline const QColor WoodEdge{58, 30, 14};

// Brass trim and the amber of the title.
inline const QColor BrassLight{255, 226, 140};
inline const QColor BrassMid{222, 168, 64};
inline const QColor BrassDark{140, 92, 28};

// The plaques' text field and the ink the glyph sheets are drawn in.
inline const QColor FieldCream{255, 247, 228};
inline const QColor InkBrown{64, 34, 18};
inline const QColor InkCrimson{150, 28, 24};

// Captions on wood and on parchment.
inline const QColor CaptionCream{255, 240, 214};
inline const QColor LabelInk{104, 52, 24};

// The clock glass and the two LED colours.
inline const QColor GlassTop{44, 26, 22};
inline const QColor GlassBottom{18, 10, 10};
inline const QColor LedRed{255, 72, 40};
inline const QColor LedRedCore{255, 214, 170};
inline const QColor LedBlue{70, 170, 255};
inline const QColor LedBlueCore{210, 240, 255};

// Sizes the game's layout expects.
constexpr int TitleWidth = 256;
constexpr int TitleHeight = 58;
constexpr int PlaqueWidth = 150;
constexpr int PlaqueHeight = 31;
constexpr int FieldLeft = 68; // the game centres the initials in this 76-pixel field
constexpr int FieldWidth = 76;
constexpr int FieldTop = 3;
constexpr int FieldHeight = 25;
constexpr int TileSize = 64;
constexpr int ClockWidth = 76;  // kind 0 draws digits from x 9 to 66
constexpr int ClockHeight = 40; // digits 8 below the top, 23 high
constexpr int ClockEdge = 9;    // left and right ends kept when a face is stretched
constexpr int DigitTop = 8;
constexpr int DigitWidth = 16;
constexpr int DigitHeight = 23;
constexpr int ColonWidth = 4;
constexpr int ButtonWidth = 156;
constexpr int ButtonHeight = 28; // one frame; the image stacks three
constexpr int LabelHeight = 13;
constexpr int LabelTopInClock = 15; // a label's top stands this far below its clock's top

} // namespace ArtStyle
