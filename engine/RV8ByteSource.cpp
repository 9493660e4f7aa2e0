#include "RV8ByteSource.h"

#include "KelException.h"

#include <cstring>
#include <filesystem>
#include <system_error>

void RV8ByteSource::CheckRange(std::uint64_t offset, std::size_t count, std::uint64_t size) {
    if (offset > size || count > size - offset)
        throw RV8Exception("Read past the end of the image library file");
}

void RV8MemorySource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    CheckRange(offset, out.size(), bytes_.size());
    if (!out.empty())
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
}

RV8FileSource::RV8FileSource(const std::string& fileName, bool readOnly) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error))
        throw RV8Exception("Cannot open file \"" + fileName + "\"");
    const auto mode = readOnly ? std::ios::in | std::ios::binary
                               : std::ios::in | std::ios::out | std::ios::binary;
    file_.open(fileName, mode);
    if (!file_.is_open())
        throw RV8Exception("Cannot open file \"" + fileName + "\"");
    file_.seekg(0, std::ios::end);
    const auto end = file_.tellg();
    if (!file_ || end < 0)
        throw RV8Exception("Cannot read file \"" + fileName + "\"");
    size_ = static_cast<std::uint64_t>(end);
}

void RV8FileSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    CheckRange(offset, out.size(), size_);
    if (out.empty())
        return;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file_ || file_.gcount() != static_cast<std::streamsize>(out.size()))
        throw RV8Exception("Read past the end of the image library file");
}
