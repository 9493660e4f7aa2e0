#pragma once

#include <cstdint>
#include <vector>

class TRV8Image;

// Bits of TRV8ImageSegment::Flags.
namespace RV8SegmentFlags {
inline constexpr std::uint8_t RawLines = 1;   // lines stored as their pixel bytes, no line codes
inline constexpr std::uint8_t Continuous = 2; // one run-coded stream across the lines
inline constexpr std::uint8_t Showing = 4;    // being shown on a device (memory only)
inline constexpr std::uint8_t Coded = 8;      // the buffer holds bytes still to be decoded
} // namespace RV8SegmentFlags

// One horizontal band of an image. Its buffer is in one of four states: none; absent (nothing
// read yet: the first Lock asks the owning image to read it from the library file); coded
// (Flags bit Coded, the bytes as stored); pixels (lines x LineBytes bytes, bottom line first).
class TRV8ImageSegment {
public:
    enum class BufferState { None, Absent, Coded, Pixels };

    TRV8ImageSegment(TRV8Image* owner, std::uint8_t index) : Owner(owner), Index(index) {}
    TRV8ImageSegment(const TRV8ImageSegment&) = delete;
    TRV8ImageSegment& operator=(const TRV8ImageSegment&) = delete;
    ~TRV8ImageSegment() { Free(); }

    std::uint8_t EscapeA = 0;
    std::uint8_t EscapeB = 0;
    std::uint8_t Flags = 0;
    TRV8Image* Owner = nullptr;
    std::uint8_t Index = 0;

    // The buffer's size: the coded length while coded or absent, the pixel size afterwards.
    std::uint16_t Size() const { return size_; }
    // The locked bytes, null while unlocked.
    std::uint8_t* Pixels() const { return pixels_; }
    BufferState State() const;
    bool HasBlock() const { return hasBlock_; }

    // Frees any buffer and makes a new one of `bytes` (zero-filled when asked); returns bytes.
    // Raises "Allocate: out of memory".
    std::uint16_t Allocate(std::uint16_t bytes, bool zeroFill);
    // Frees any buffer and marks the segment absent, to be read on first Lock.
    void SetAbsent(std::uint16_t codedLength);
    // The buffer's bytes (reading an absent segment first). Not counted: one Unlock undoes any
    // number of Locks. Raises "Segment Lock: segment buffer not allocated".
    std::uint8_t* Lock();
    void Unlock() { pixels_ = nullptr; }
    // Takes the buffer out of the segment (reading it first when absent); none is left behind.
    std::vector<std::uint8_t> Detach();
    void Free();
    // Replaces coded bytes by the pixels of this segment of a width x height image.
    void Decode(std::uint16_t width, std::uint16_t height);

    // Called by the owning image when it has read this segment's bytes from the file.
    void SetReadBytes(std::vector<std::uint8_t> bytes);

private:
    std::vector<std::uint8_t> memory_;
    bool hasBlock_ = false;
    bool discarded_ = false;
    std::uint16_t size_ = 0;
    std::uint8_t* pixels_ = nullptr;
};
