#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

// Fonts the art is lettered in, loaded from the font files of the system's Debian packages by
// path, so the pictures do not depend on how fontconfig happens to be set up. Text becomes
// unhinted outlines at a fixed design size, scaled to the size asked for, so every build
// rasterises the same pixels whatever the screen's resolution.
enum class ForgeFace { SansBold, SerifBold, SansCondensedBold, SerifBoldDejaVu };

class ForgeFonts {
public:
    // Loads every face; throws std::runtime_error naming a file that is missing.
    ForgeFonts();

    // Outline of text in the face at pixelSize (em height), its baseline starting at (x, y).
    QPainterPath TextPath(ForgeFace face, double pixelSize, const QString& text, double x,
                          double y) const;
    // Advance width of text, for centring.
    double TextAdvance(ForgeFace face, double pixelSize, const QString& text) const;
    // The largest size up to pixelSize at which text, set from x = 0, keeps its advance and its
    // ink within [0, width]: a caption too long for its picture is set smaller, never cut.
    double FittingSize(ForgeFace face, double pixelSize, const QString& text, double width) const;

private:
    QFont DesignFont(ForgeFace face) const;
    QString families_[4];
};
