/*
 * Turns the painted pictures into 8-bit indexed images that share one palette. Gather flattens
 * each picture to opaque RGB and counts every colour; transparent pictures are laid over their
 * matte, and their nearly clear pixels become holes. One Quantise picks the art colours itself, by
 * median cut and then k-means; the other takes a given palette. Map then replaces each pixel with
 * the index of its nearest art colour, and each hole with TransparentIndex. Map looks every pixel
 * up in a table built from counts, so flat and counts must come from the same Gather call.
 */
#include "Quantiser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace Quantiser {
namespace {

// No packed pixel can equal this, because Flatten always leaves the top byte zero.
constexpr std::uint32_t Hole = 0xffffffffu;

// One distinct colour and how many pixels have it across all the pictures.
struct Entry {
    std::array<int, 3> Rgb;
    std::uint64_t Count;
};

// Perceptual weights for red, green and blue differences.
constexpr std::array<int, 3> Weight = {3, 4, 2};

// Weighted squared distance: (10,0,0) against (0,0,0) gives 3 × 100 = 300. The largest term, 4 ×
// 255², fits in an int.
std::uint64_t Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    std::uint64_t sum = 0;
    for (int k = 0; k < 3; ++k)
        sum += static_cast<std::uint64_t>(Weight[k] * (a[k] - b[k]) * (a[k] - b[k]));
    return sum;
}

// One picture as opaque RGB pixels (0x00RRGGBB) or Hole.
std::vector<std::uint32_t> Flatten(const ForgeArt& art) {
    // Premultiplied, so adding the matte's share for the missing alpha gives the colour laid over
    // the matte.
    const QImage image = art.Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    const int mr = art.Matte.red(), mg = art.Matte.green(), mb = art.Matte.blue();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (art.Transparent && a < HoleBelow) {
                pixels.push_back(Hole);
                continue;
            }
            // Premultiplied colour over the matte (over nothing for opaque pictures).
            const int rest = art.Transparent ? 255 - a : 0;
            const int r = std::min(255, qRed(p) + (rest * mr + 127) / 255);
            const int g = std::min(255, qGreen(p) + (rest * mg + 127) / 255);
            const int b = std::min(255, qBlue(p) + (rest * mb + 127) / 255);
            pixels.push_back(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
        }
    }
    return pixels;
}

struct Box {
    std::vector<Entry> Entries;
    double Error = 0; // weighted squared error about the box's mean
};

// A count-weighted mean. Callers pass only non-empty lists; Split keeps both halves non-empty.
std::array<double, 3> Mean(const std::vector<Entry>& entries) {
    std::array<double, 3> sum{0, 0, 0};
    double count = 0;
    for (const Entry& e : entries) {
        for (int k = 0; k < 3; ++k)
            sum[k] += static_cast<double>(e.Rgb[k]) * e.Count;
        count += e.Count;
    }
    for (double& s : sum)
        s /= count;
    return sum;
}

// Sum over entries of weight × squared distance from the mean × count; zero only for a single
// colour.
double ErrorOf(const std::vector<Entry>& entries) {
    const auto mean = Mean(entries);
    double error = 0;
    for (const Entry& e : entries)
        for (int k = 0; k < 3; ++k) {
            const double d = e.Rgb[k] - mean[k];
            error += Weight[k] * d * d * e.Count;
        }
    return error;
}

// Splits the box along its widest weighted axis at the median of its pixels.
std::pair<Box, Box> Split(const Box& box) {
    const auto mean = Mean(box.Entries);
    std::array<double, 3> spread{0, 0, 0};
    for (const Entry& e : box.Entries)
        for (int k = 0; k < 3; ++k) {
            const double d = e.Rgb[k] - mean[k];
            spread[k] += Weight[k] * d * d * e.Count;
        }
    // Where two spreads are equal, max_element takes the first, so red wins over green and green
    // over blue.
    const int axis =
        static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
    std::vector<Entry> sorted = box.Entries;
    // Ties on the axis are ordered by the whole colour. Colours are distinct, so the order does
    // not depend on the input order.
    std::sort(sorted.begin(), sorted.end(), [axis](const Entry& a, const Entry& b) {
        if (a.Rgb[axis] != b.Rgb[axis])
            return a.Rgb[axis] < b.Rgb[axis];
        return a.Rgb < b.Rgb;
    });
    std::uint64_t total = 0;
    for (const Entry& e : sorted)
        total += e.Count;
    std::uint64_t running = 0;
    // The cut is the first point where the running count reaches half the total. The loop stops
    // before the last entry, so the high half keeps at least one. E.g. counts 1, 1, 5 (total 7)
    // give low {1, 1} and high {5}.
    std::size_t cut = 1;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        running += sorted[i].Count;
        cut = i + 1;
        if (running * 2 >= total)
            break;
    }
    Box low, high;
    low.Entries.assign(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(cut));
    high.Entries.assign(sorted.begin() + static_cast<std::ptrdiff_t>(cut), sorted.end());
    low.Error = ErrorOf(low.Entries);
    high.Error = ErrorOf(high.Entries);
    return {low, high};
}

// Returns at most count colours. There are fewer when there are fewer distinct colours, or when
// rounded centres coincide.
std::vector<std::array<int, 3>> ChooseColours(const std::vector<Entry>& histogram, int count) {
    std::vector<Box> boxes;
    if (!histogram.empty())
        boxes.push_back({histogram, ErrorOf(histogram)});
    // The box with the largest error is always split. If that box holds one colour, every box has
    // error 0 and so one colour, and none can be split.
    while (static_cast<int>(boxes.size()) < count) {
        std::size_t worst = 0;
        for (std::size_t i = 1; i < boxes.size(); ++i)
            if (boxes[i].Error > boxes[worst].Error)
                worst = i;
        if (boxes.empty() || boxes[worst].Entries.size() < 2)
            break;
        auto [low, high] = Split(boxes[worst]);
        boxes[worst] = std::move(low);
        boxes.push_back(std::move(high));
    }
    std::vector<std::array<double, 3>> centres;
    for (const Box& box : boxes)
        centres.push_back(Mean(box.Entries));

    // A few rounds of k-means refinement on the box centres.
    for (int round = 0; round < 12; ++round) {
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const Entry& e : histogram) {
            std::size_t best = 0;
            // Strict less-than below: ties go to the earlier centre.
            double bestDistance = 1e300;
            for (std::size_t c = 0; c < centres.size(); ++c) {
                double d = 0;
                for (int k = 0; k < 3; ++k)
                    d += Weight[k] * (e.Rgb[k] - centres[c][k]) * (e.Rgb[k] - centres[c][k]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            for (int k = 0; k < 3; ++k)
                sums[best][k] += static_cast<double>(e.Rgb[k]) * e.Count;
            sums[best][3] += e.Count;
        }
        for (std::size_t c = 0; c < centres.size(); ++c)
            if (sums[c][3] > 0)
                for (int k = 0; k < 3; ++k)
                    centres[c][k] = sums[c][k] / sums[c][3];
    }

    std::vector<std::array<int, 3>> colours;
    // Centres are never negative, so adding 0.5 rounds to nearest.
    for (const auto& c : centres)
        colours.push_back({static_cast<int>(c[0] + 0.5), static_cast<int>(c[1] + 0.5),
                           static_cast<int>(c[2] + 0.5)});
    // Dark to light, for a tidy palette; exact ties by colour.
    std::sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        // The 299/587/114 luma weights (BT.601).
        const int la = 299 * a[0] + 587 * a[1] + 114 * a[2];
        const int lb = 299 * b[0] + 587 * b[1] + 114 * b[2];
        return la != lb ? la < lb : a < b;
    });
    // Equal colours have equal luma, so they sort next to each other and unique removes every
    // duplicate.
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

// The pictures as flat pixels, and how often each colour occurs in all of them.
void Gather(const std::vector<ForgeArt>& art, std::vector<std::vector<std::uint32_t>>& flat,
            std::map<std::uint32_t, std::uint64_t>& counts) {
    // Appends, so flat[i] lines up with art[i].
    for (const ForgeArt& picture : art) {
        flat.push_back(Flatten(picture));
        for (std::uint32_t p : flat.back())
            if (p != Hole)
                ++counts[p];
    }
}

// Every picture in the nearest of the palette's art colours (indices from FirstArtIndex on,
// artColours of them).
Result Map(const std::vector<ForgeArt>& art, const std::vector<std::vector<std::uint32_t>>& flat,
           const std::map<std::uint32_t, std::uint64_t>& counts, const RV8Palette& palette,
           int artColours) {
    Result result;
    result.Palette = palette;
    std::vector<std::array<int, 3>> colours;
    for (int i = 0; i < artColours; ++i) {
        const RV8PaletteEntry& e = palette[FirstArtIndex + i];
        colours.push_back({e.Red, e.Green, e.Blue});
    }
    // The nearest colour is worked out once per distinct colour rather than once per pixel.
    std::map<std::uint32_t, std::uint8_t> nearest;
    for (const auto& [rgb, count] : counts) {
        const std::array<int, 3> c{int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
        std::size_t best = 0;
        // Strict less-than: on a tie the lower palette index wins.
        for (std::size_t i = 1; i < colours.size(); ++i)
            if (Distance(c, colours[i]) < Distance(c, colours[best]))
                best = i;
        nearest[rgb] = static_cast<std::uint8_t>(FirstArtIndex + best);
    }
    for (std::size_t i = 0; i < art.size(); ++i) {
        RV8WriterImage image;
        image.Name = art[i].Name;
        image.Width = static_cast<std::uint16_t>(art[i].Picture.width());
        image.Height = static_cast<std::uint16_t>(art[i].Picture.height());
        image.Transparent = art[i].Transparent;
        image.TransparentIndex = TransparentIndex;
        image.Coding = art[i].Coding;
        image.Pixels.reserve(flat[i].size());
        for (std::uint32_t p : flat[i])
            image.Pixels.push_back(p == Hole ? TransparentIndex : nearest.at(p));
        result.Images.push_back(std::move(image));
    }
    return result;
}

} // namespace

Result Quantise(const std::vector<ForgeArt>& art) {
    std::vector<std::vector<std::uint32_t>> flat;
    std::map<std::uint32_t, std::uint64_t> counts;
    Gather(art, flat, counts);
    std::vector<Entry> histogram;
    for (const auto& [rgb, count] : counts)
        histogram.push_back({{int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)}, count});
    const auto colours = ChooseColours(histogram, LastArtIndex - FirstArtIndex + 1);
    RV8Palette palette{};
    // Slots outside the art range stay black from the zero initialiser, except 255, which is
    // white.
    palette[255] = {255, 255, 255};
    for (std::size_t i = 0; i < colours.size(); ++i)
        palette[FirstArtIndex + i] = {static_cast<std::uint8_t>(colours[i][0]),
                                      static_cast<std::uint8_t>(colours[i][1]),
                                      static_cast<std::uint8_t>(colours[i][2])};
    // Passes the true number of colours, which after deduplication can be fewer than the art
    // range.
    return Map(art, flat, counts, palette, static_cast<int>(colours.size()));
}

Result Quantise(const std::vector<ForgeArt>& art, const RV8Palette& palette) {
    std::vector<std::vector<std::uint32_t>> flat;
    std::map<std::uint32_t, std::uint64_t> counts;
    Gather(art, flat, counts);
    // The given palette is used unchanged, and pixels are mapped against every slot from
    // FirstArtIndex to LastArtIndex.
    return Map(art, flat, counts, palette, LastArtIndex - FirstArtIndex + 1);
}

} // namespace Quantiser
