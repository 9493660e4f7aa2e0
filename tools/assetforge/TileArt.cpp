#include "ArtStyle.h"
#include "ForgeArt.h"
#include "PaintKit.h"

#include <cmath>
#include <cstdint>

// The background: warm parchment with soft clouding and a few fibres. Everything wraps at the
// tile's edges, so the tiles join without seams.
namespace {

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double Lattice(int x, int y, int period, std::uint32_t seed) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return (Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xffff) /
           65535.0;
}

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Value noise on a lattice of cell pixels that repeats every size pixels, at any point of the
// plane (the larger scales sample between the 1x pixels).
double PeriodicNoise(double px, double py, int cell, int size, std::uint32_t seed) {
    const int period = size / cell;
    const double cx = px / cell, cy = py / cell;
    const int gx = static_cast<int>(std::floor(cx)), gy = static_cast<int>(std::floor(cy));
    const double fx = Smooth(cx - gx), fy = Smooth(cy - gy);
    const double a = Lattice(gx, gy, period, seed), b = Lattice(gx + 1, gy, period, seed);
    const double c = Lattice(gx, gy + 1, period, seed), d = Lattice(gx + 1, gy + 1, period, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

} // namespace

ForgeArt PaintTile() {
    using namespace ArtStyle;
    const int n = TileSize;
    const int scale = PaintKit::Scale();
    QImage image = PaintKit::NewCanvas(n, n, Parchment);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The 1x pixel centres land exactly on the 1x lattice, as before.
        const double ly = (y + 0.5) / scale - 0.5;
        for (int x = 0; x < image.width(); ++x) {
            const double lx = (x + 0.5) / scale - 0.5;
            const double cloud = 0.5 * PeriodicNoise(lx, ly, 32, n, 11) +
                                 0.3 * PeriodicNoise(lx, ly, 16, n, 23) +
                                 0.2 * PeriodicNoise(lx, ly, 4, n, 37);
            // -1 .. 1 around the mean, so the tile averages to the parchment colour.
            const double t = (cloud - 0.5) * 2.0;
            const QColor c = t < 0 ? PaintKit::Mix(Parchment, ParchmentFibre, -t * 0.16)
                                   : PaintKit::Mix(Parchment, ParchmentLight, t * 0.45);
            line[x] = c.rgba();
        }
    }
    // Fibres: short soft curves, each drawn at the nine wrapped positions.
    QPainter painter(&image);
    PaintKit::Prepare(painter);
    struct Fibre {
        double x0, y0, cx, cy, x1, y1, alpha;
    };
    const Fibre fibres[] = {
        {6, 10, 20, 4, 34, 12, 0.11},   {40, 30, 52, 38, 63, 33, 0.09},
        {12, 44, 22, 52, 30, 47, 0.08}, {46, 54, 54, 60, 70, 56, 0.07},
        {28, 22, 34, 26, 44, 21, 0.09}, {54, 6, 60, 14, 58, 24, 0.08},
    };
    for (const Fibre& f : fibres) {
        QColor c = ParchmentFibre;
        c.setAlphaF(f.alpha);
        painter.setPen(QPen(c, 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        for (int dy = -n; dy <= n; dy += n)
            for (int dx = -n; dx <= n; dx += n) {
                QPainterPath path(QPointF(f.x0 + dx, f.y0 + dy));
                path.quadTo(f.cx + dx, f.cy + dy, f.x1 + dx, f.y1 + dy);
                painter.drawPath(path);
            }
    }
    painter.end();
    return {"tile", image, false, {}, RV8Coding::Uncoded};
}
