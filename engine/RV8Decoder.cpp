/*
 * Decodes one segment's coded bytes into bottom-up 8-bit lines. A Reader walks the coded bytes and
 * throws on any read past their end. A LineWriter fills one line, throws on any write past the
 * width, and can copy or XOR from the line decoded just before. Segments flagged Continuous use a
 * single escape whose runs may cross line ends. All other segments are decoded line by line from
 * per-line codes, or as raw lines.
 */
#include "RV8Decoder.h"

#include "KelException.h"
#include "RV8Banding.h"
#include "RV8Segment.h"

#include <cstring>

namespace {

[[noreturn]] void SourceOverflow() {
    throw RV8Exception("Decode: source buffer overflow");
}
[[noreturn]] void LineOverflow() {
    throw RV8Exception("Decode: output line overflow");
}
[[noreturn]] void InvalidLineCode() {
    throw RV8Exception("Decode: invalid line code");
}

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::uint8_t Byte() {
        if (AtEnd())
            SourceOverflow();
        return bytes_[pos_++];
    }
    // The count is compared with the bytes that are left instead of being added to pos_, so a huge
    // count cannot wrap; pos_ never passes the end.
    const std::uint8_t* Take(std::size_t count) {
        if (count > bytes_.size() - pos_)
            SourceOverflow();
        const std::uint8_t* start = bytes_.data() + pos_;
        pos_ += count;
        return start;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// One line being produced; `below` is the line decoded just before (null on the first).
class LineWriter {
public:
    LineWriter(std::uint8_t* line, const std::uint8_t* below, std::uint32_t width)
        : line_(line), below_(below), width_(width) {}

    // Every write goes through Reserve, so pos_ never exceeds width_ and this subtraction cannot
    // wrap.
    std::uint32_t Missing() const { return width_ - pos_; }
    bool Complete() const { return pos_ >= width_; }
    bool HasLineBelow() const { return below_ != nullptr; }

    void Fill(std::uint8_t value, std::uint32_t count) {
        Reserve(count);
        std::memset(line_ + pos_, value, count);
        pos_ += count;
    }
    void Copy(const std::uint8_t* bytes, std::uint32_t count) {
        Reserve(count);
        std::memcpy(line_ + pos_, bytes, count);
        pos_ += count;
    }
    // Copies from the same x positions in the line below: with pos_ 10 and count 4, it copies
    // below_[10..13].
    void CopyFromBelow(std::uint32_t count) {
        Reserve(count);
        std::memcpy(line_ + pos_, below_ + pos_, count);
        pos_ += count;
    }
    void XorWithBelow() {
        for (std::uint32_t x = 0; x < width_; ++x)
            line_[x] ^= below_[x];
    }

private:
    void Reserve(std::uint32_t count) {
        if (count > Missing())
            LineOverflow();
    }
    std::uint8_t* line_;
    const std::uint8_t* below_;
    std::uint32_t width_;
    std::uint32_t pos_ = 0;
};

// Escape items until the line is complete.
void DecodeEscapes(Reader& in, LineWriter& out, std::uint8_t a, std::uint8_t b) {
    // With escapes a and b: b followed by a gives one b, b b gives two b, and b followed by any
    // other x gives three x. a followed by 0 gives one a, a 1 gives two a, a 2 k copies k pixels
    // from below (0 means the rest of the line), and a followed by x of 3 or more, then v, gives x
    // copies of v. Any other byte stands for itself, so a,5,9 writes five 9s.
    while (!out.Complete()) {
        const std::uint8_t c = in.Byte();
        if (c == b) {
            const std::uint8_t x = in.Byte();
            if (x == a)
                out.Fill(b, 1);
            else if (x == b)
                out.Fill(b, 2);
            else
                out.Fill(x, 3);
        } else if (c == a) {
            const std::uint8_t x = in.Byte();
            if (x == 0) {
                out.Fill(a, 1);
            } else if (x == 1) {
                out.Fill(a, 2);
            } else if (x == 2) {
                // A copy from the line before: there is none on a segment's first line.
                if (!out.HasLineBelow())
                    throw RV8Exception("Decode: copy from the line before on the first line");
                const std::uint8_t k = in.Byte();
                out.CopyFromBelow(k == 0 ? out.Missing() : k);
            } else {
                const std::uint8_t v = in.Byte();
                out.Fill(v, x);
            }
        } else {
            out.Fill(c, 1);
        }
    }
}

void DecodeLine(Reader& in, LineWriter& out, bool first, bool rawLines, std::uint8_t a,
                std::uint8_t b) {
    // Codes 8 and up copy only that many pixels from below, so one line can need several codes. On
    // a 100-pixel line, code 40 copies 40 pixels and the next code must supply the other 60.
    while (!out.Complete()) {
        if (in.AtEnd())
            SourceOverflow();
        // With RawLines no code byte is read, and each line is its width of bytes taken as they
        // stand.
        const std::uint8_t code = rawLines ? 0 : in.Byte();
        // Codes 2 and 7 upward need a line below, which the segment's first line does not have.
        if (first && (code == 2 || code >= 7))
            InvalidLineCode();
        switch (code) {
        case 0:
            out.Copy(in.Take(out.Missing()), out.Missing());
            break;
        case 1:
        case 3:
        case 4:
        case 5:
            DecodeEscapes(in, out, a, b);
            break;
        case 2:
            DecodeEscapes(in, out, a, b);
            // Once the escape items complete the line, each pixel across the whole width is XORed
            // with the pixel below it.
            out.XorWithBelow();
            break;
        case 6:
            out.Fill(in.Byte(), out.Missing());
            break;
        case 7:
            out.CopyFromBelow(out.Missing());
            break;
        default:
            out.CopyFromBelow(code);
            break;
        }
    }
}

void DecodeContinuous(Reader& in, std::span<std::uint8_t> pixels, std::uint32_t width,
                      std::uint32_t lineBytes, std::uint32_t lines, std::uint8_t a) {
    // pending and value live outside the line loop, so a run can continue onto the next line. With
    // width 5, a run of 4 that starts at x 3 writes x 3 and 4 here, then x 0 and 1 on the next
    // line.
    std::uint32_t pending = 0;
    std::uint8_t value = 0;
    for (std::uint32_t k = 0; k < lines; ++k) {
        std::uint8_t* line = pixels.data() + std::size_t(k) * lineBytes;
        for (std::uint32_t x = 0; x < width; ++x) {
            if (pending > 0) {
                --pending;
                line[x] = value;
                continue;
            }
            const std::uint8_t c = in.Byte();
            if (c != a) {
                line[x] = c;
                continue;
            }
            const std::uint8_t count = in.Byte();
            if (count == 0) {
                line[x] = a;
            } else if (count == 1) {
                value = a;
                line[x] = a;
                pending = 1;
            } else {
                // For a count of 2 or more, the byte after the count is the value. The first pixel
                // of the run is written now and the rest through pending.
                value = in.Byte();
                line[x] = value;
                pending = count - 1u;
            }
        }
        std::memset(line + width, 0, lineBytes - width);
    }
}

} // namespace

void RV8DecodeSegment(std::span<const std::uint8_t> coded, std::span<std::uint8_t> pixels,
                      std::uint16_t width, std::uint32_t lines, std::uint8_t escapeA,
                      std::uint8_t escapeB, std::uint8_t flags) {
    const std::uint32_t lineBytes = RV8Banding::LineBytes(width);
    if (pixels.size() < std::size_t(lines) * lineBytes)
        throw RV8Exception("Decode: output buffer too small");
    Reader in(coded);
    if (flags & RV8SegmentFlags::Continuous) {
        DecodeContinuous(in, pixels, width, lineBytes, lines, escapeA);
        return;
    }
    for (std::uint32_t k = 0; k < lines; ++k) {
        std::uint8_t* line = pixels.data() + std::size_t(k) * lineBytes;
        // Lines are stored bottom-up, so the line below is the one just before it in memory, which
        // the previous pass decoded.
        const std::uint8_t* below = k == 0 ? nullptr : line - lineBytes;
        LineWriter out(line, below, width);
        DecodeLine(in, out, k == 0, (flags & RV8SegmentFlags::RawLines) != 0, escapeA, escapeB);
        std::memset(line + width, 0, lineBytes - width);
    }
}
