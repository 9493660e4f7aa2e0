#include "RV8Tile.h"

#include "KelException.h"
#include "RV8ImageData.h"
#include "RV8Lib.h"
#include "RV8PainterDevice.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

RV8LibraryReference TTileBG::globalLibrary_;

namespace {

// Remainder that keeps tiles anchored at the origin also for negative coordinates.
std::int32_t FloorMod(std::int32_t a, std::int32_t b) {
    const std::int32_t r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace

TTileBG::TTileBG(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

TTileBG::~TTileBG() {
    ReleaseTile();
}

bool TTileBG::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TTileBG::SetGlobalImageLibrary(TRV8Library* library) {
    globalLibrary_.Set(library);
}

void TTileBG::SetLibrary(TRV8Library* library, int scale) {
    ReleaseTile();
    library_.Set(library);
    scale_ = std::max(1, scale);
    SetImageName(imageName_);
}

void TTileBG::ReleaseTile() {
    if (library_ && tileImage_)
        library_->ReleaseImage(tileImage_);
    tileImage_ = nullptr;
    tileSurface_ = nullptr;
    tilePicture_ = QPixmap();
}

// The tile as the screen shows it, drawn once through the same device as any library picture.
// Painting the background then takes one tiled fill instead of a colour conversion and a flip
// per copy, which on a large screen is thousands of copies.
const QPixmap& TTileBG::TilePicture(const RV8ColourTable& palette) {
    if (!tilePicture_.isNull() && tilePalette_ == palette)
        return tilePicture_;
    QImage picture(tileSurface_->Width, tileSurface_->Height, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        RV8PainterDevice device(painter);
        const RV8PaletteSelection selection(device, palette);
        library_->DisplayImage(device, {0, 0}, tileImage_);
    }
    tilePalette_ = palette;
    tilePicture_ = QPixmap::fromImage(std::move(picture));
    return tilePicture_;
}

void TTileBG::SetImageName(std::string_view name) {
    const RV8ImageName wanted = ToImageName(name);
    ReleaseTile();
    imageName_ = wanted;
    if (!library_ || !library_->ImageExists(imageName_))
        return;
    try {
        tileImage_ = library_->AcquireImage(imageName_);
        tileSurface_ = library_->AcquireImageData(tileImage_);
        if (!tileSurface_ || tileSurface_->Width == 0 || tileSurface_->Height == 0)
            throw KelException("TTileBG: tile image unavailable");
        update();
    } catch (...) {
        ReleaseTile();
        throw;
    }
}

bool TTileBG::HaveTile() {
    if (!library_)
        SetLibrary(globalLibrary_, 1);
    if (library_ && !tileSurface_)
        SetImageName(imageName_);
    return library_ && tileSurface_;
}

void TTileBG::PaintHatch(QPainter& painter) {
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
}

void TTileBG::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    bool tiled = false;
    try {
        tiled = HaveTile();
    } catch (const std::exception&) {
    }
    if (!tiled) {
        PaintHatch(painter);
        return;
    }
    const QRect r = event->rect();
    const TRect clip{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    const std::int32_t tw = tileSurface_->Width;
    const std::int32_t th = tileSurface_->Height;

    RV8PainterDevice device(painter);
    std::optional<RV8PaletteSelection> palette;
    try {
        const RV8ColourTable& colours = library_->GetHPal();
        palette.emplace(device, colours);
        if (const PictureGrid grid(painter); grid.Fractional() || scale_ > 1)
            PaintTilesOnGrid(painter, grid, r, TilePicture(colours));
        else // tiles stay anchored at the client origin whatever part is painted
            painter.drawTiledPixmap(r, TilePicture(colours),
                                    QPoint(FloorMod(clip.Left, tw), FloorMod(clip.Top, th)));
    } catch (const std::exception&) {
        // A paint event must not throw; the owner still draws its part.
    }
    if (OnPaint)
        OnPaint(painter, device, clip);
}

void TTileBG::PaintTilesOnGrid(QPainter& painter, const PictureGrid& grid, const QRect& area,
                               const QPixmap& tile) {
    // The tile scaled smoothly as a repeating pattern from the client origin: the filter wraps
    // round the tile's edges, so the joins show no seam, and the tiles lie where they lie in
    // logical pixels, under the pictures composed over them.
    // A larger library's tile is scale_ library pixels per logical one: where that meets the
    // device pixels one to one it is copied, elsewhere smoothed.
    const qreal sx = grid.ScaleX() / scale_;
    const qreal sy = grid.ScaleY() / scale_;
    QBrush pattern(tile);
    pattern.setTransform(
        QTransform::fromScale(sx, sy) *
        QTransform::fromTranslate(grid.DeviceOrigin().x(), grid.DeviceOrigin().y()));
    painter.save();
    grid.UseDevicePixels(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          std::abs(sx - 1) > 1e-6 || std::abs(sy - 1) > 1e-6);
    painter.fillRect(grid.DeviceRect(area), pattern);
    painter.restore();
}

void TTileBG::FillImage(TRV8ImageData& surface, TPoint origin) {
    if (!HaveTile())
        return;
    const std::int32_t tw = tileSurface_->Width;
    const std::int32_t th = tileSurface_->Height;
    const std::int32_t sw = surface.Width;
    const std::int32_t sh = surface.Height;
    const std::int32_t x0 = -FloorMod(origin.X, tw);
    std::int32_t y = -FloorMod(origin.Y, th);
    for (std::int32_t x = x0; x < sw && y < sh;) {
        surface.DrawImage({x, y}, *tileSurface_, {0, 0, tw, th});
        x += tw;
        if (x >= sw) {
            x = x0;
            y += th;
        }
    }
}
