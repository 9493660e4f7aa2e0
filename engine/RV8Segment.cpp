/*
 * Moves a band's buffer between the states named in the header. Allocate, SetAbsent and
 * SetReadBytes install a buffer, and Lock hands its bytes out, having the owning image read an
 * absent band first. Decode replaces coded bytes with pixels. Free and Detach clear the Coded bit
 * along with the bytes, so a fresh buffer never shows as coded.
 */
#include "RV8Segment.h"

#include "KelException.h"
#include "RV8Banding.h"
#include "RV8Decoder.h"
#include "RV8Image.h"

#include <new>

TRV8ImageSegment::BufferState TRV8ImageSegment::State() const {
    if (!hasBlock_)
        return BufferState::None;
    if (discarded_)
        return BufferState::Absent;
    return (Flags & RV8SegmentFlags::Coded) ? BufferState::Coded : BufferState::Pixels;
}

std::uint16_t TRV8ImageSegment::Allocate(std::uint16_t bytes, bool zeroFill) {
    Free();
    try {
        // Fresh vectors are zeroed anyway; the flag only says whether callers rely on it.
        (void)zeroFill;
        memory_.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        throw RV8Exception("Allocate: out of memory");
    }
    hasBlock_ = true;
    discarded_ = false;
    size_ = bytes;
    return bytes;
}

void TRV8ImageSegment::SetAbsent(std::uint16_t codedLength) {
    Free();
    hasBlock_ = true;
    discarded_ = true;
    size_ = codedLength;
}

std::uint8_t* TRV8ImageSegment::Lock() {
    if (!hasBlock_)
        throw RV8Exception("Segment Lock: segment buffer not allocated");
    if (!pixels_ && !discarded_)
        pixels_ = memory_.data();
    // After ReadSegment the bytes are handed out only if the segment is no longer absent;
    // otherwise null comes back, which StartLine reports as a failed lock.
    if (!pixels_ && discarded_) {
        if (!Owner)
            throw RV8Exception("Segment Lock: segment buffer not allocated");
        Owner->ReadSegment(Index);
        if (hasBlock_ && !discarded_ && !pixels_)
            pixels_ = memory_.data();
    }
    return pixels_;
}

std::vector<std::uint8_t> TRV8ImageSegment::Detach() {
    std::vector<std::uint8_t> block;
    if (hasBlock_) {
        // Locking first reads an absent segment, so the bytes taken are the real ones.
        Lock();
        Unlock();
        block = std::move(memory_);
    }
    memory_ = {};
    hasBlock_ = false;
    discarded_ = false;
    size_ = 0;
    Flags &= static_cast<std::uint8_t>(~RV8SegmentFlags::Coded);
    return block;
}

void TRV8ImageSegment::Free() {
    Unlock();
    Flags &= static_cast<std::uint8_t>(~RV8SegmentFlags::Coded);
    memory_ = {};
    hasBlock_ = false;
    discarded_ = false;
    size_ = 0;
}

void TRV8ImageSegment::SetReadBytes(std::vector<std::uint8_t> bytes) {
    Free();
    memory_ = std::move(bytes);
    hasBlock_ = true;
    size_ = static_cast<std::uint16_t>(memory_.size());
}

void TRV8ImageSegment::Decode(std::uint16_t width, std::uint16_t height) {
    if (!(Flags & RV8SegmentFlags::Coded))
        return;
    // Kept before Detach sets size_ to 0; it caps how much of the detached block is decoded.
    const std::size_t codedLength = size_;
    std::vector<std::uint8_t> source;
    try {
        source = Detach();
        const std::uint32_t lines = RV8Banding::SegmentLines(width, height, Index);
        // The pixel buffer is this segment's own line count times LineBytes.
        Allocate(static_cast<std::uint16_t>(lines * RV8Banding::LineBytes(width)), false);
        const std::size_t available = codedLength < source.size() ? codedLength : source.size();
        RV8DecodeSegment(std::span<const std::uint8_t>(source.data(), available),
                         std::span<std::uint8_t>(memory_.data(), memory_.size()), width, lines,
                         EscapeA, EscapeB, Flags);
    } catch (...) {
        // A failure leaves the segment with no buffer at all.
        Free();
        throw;
    }
    Flags &= static_cast<std::uint8_t>(~RV8SegmentFlags::Coded);
    Unlock();
}
