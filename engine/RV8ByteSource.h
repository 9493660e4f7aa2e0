#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Random-access read of a library file's bytes: the open file itself, or a copy in memory.
class RV8ByteSource {
public:
    virtual ~RV8ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills out with the bytes at offset; raises RV8Exception when they are not all there.
    virtual void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;

protected:
    static void CheckRange(std::uint64_t offset, std::size_t count, std::uint64_t size);
};

class RV8MemorySource : public RV8ByteSource {
public:
    explicit RV8MemorySource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::vector<std::uint8_t> bytes_;
};

// Keeps the file open for reading (and writing, when not read-only) until destroyed. Plain file
// calls, not iostreams: setting up the streams' locale alone costs a start half a megabyte.
class RV8FileSource : public RV8ByteSource {
public:
    // Raises RV8Exception when the file cannot be opened or is not a regular file.
    RV8FileSource(const std::string& fileName, bool readOnly);
    ~RV8FileSource() override;
    RV8FileSource(const RV8FileSource&) = delete;
    RV8FileSource& operator=(const RV8FileSource&) = delete;
    std::uint64_t Size() const override { return size_; }
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    int file_ = -1;
    std::uint64_t size_ = 0;
};
