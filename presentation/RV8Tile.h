#pragma once

#include "KelGeometry.h"
#include "RV8Device.h"
#include "RV8ImageName.h"
#include "RV8LibraryReference.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class PictureGrid;
class QPainter;
class TImageNode;
class TRV8ImageData;
class TRV8Library;

// Covers its parent's whole client area with copies of one library image laid edge to edge,
// anchored at the client origin, then lets its owner paint over them. Mouse input passes
// through it to the parent.
class TTileBG : public QWidget {
    Q_OBJECT
public:
    // Called after the tiles are drawn, with the library palette still selected into dc.
    using PaintEvent = std::function<void(QPainter& canvas, RV8Device& dc, const TRect& clip)>;

    explicit TTileBG(QWidget* parent);
    ~TTileBG() override;

    // The library every background without its own uses (separate from the buttons' one).
    static void SetGlobalImageLibrary(TRV8Library* library);
    static TRV8Library* GlobalImageLibrary() { return globalLibrary_; }

    // scale is the library's pixels per logical pixel: the tiles of a library painted at twice
    // the size cover the same logical area with twice the detail.
    void SetLibrary(TRV8Library* library, int scale = 1);
    TRV8Library* Library() const { return library_; }
    int LibraryScale() const { return scale_; }

    const RV8ImageName& ImageName() const { return imageName_; }
    void SetImageName(std::string_view name);

    // Fills surface with the tiles exactly as they lie under it when it is shown at origin (both
    // in library pixels).
    void FillImage(TRV8ImageData& surface, TPoint origin);

    PaintEvent OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReleaseTile();
    bool HaveTile(); // fetches library and tile on demand
    void PaintHatch(QPainter& painter);
    const QPixmap& TilePicture(const RV8ColourTable& palette);
    void PaintTilesOnGrid(QPainter& painter, const PictureGrid& grid, const QRect& area,
                          const QPixmap& tile);

    static RV8LibraryReference globalLibrary_;

    RV8ImageName imageName_;
    RV8LibraryReference library_;
    TImageNode* tileImage_ = nullptr;
    TRV8ImageData* tileSurface_ = nullptr;
    int scale_ = 1;
    QPixmap tilePicture_;        // the tile in screen colours, made on first paint
    RV8ColourTable tilePalette_; // the palette it was made with
};
