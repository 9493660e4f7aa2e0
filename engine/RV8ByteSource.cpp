/*
 * Reads byte ranges from either a copy held in memory or an open regular file. Both ReadAt
 * versions first check the requested range with CheckRange against the size the source knows, so a
 * read either fills the whole span or raises RV8Exception. The file source takes its size once
 * from fstat when it opens, and it reads with pread, which keeps no file position between calls.
 */
#include "RV8ByteSource.h"

#include "KelException.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void RV8ByteSource::CheckRange(std::uint64_t offset, std::size_t count, std::uint64_t size) {
    // The test subtracts instead of adding, so offset + count cannot wrap: with size 100, offset
    // 90 and count 20, the check fails because 20 > 10.
    if (offset > size || count > size - offset)
        throw RV8Exception("Read past the end of the image library file");
}

void RV8MemorySource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    CheckRange(offset, out.size(), bytes_.size());
    if (!out.empty())
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
}

RV8FileSource::RV8FileSource(const std::string& fileName, bool readOnly) {
    // Not blocking: a FIFO or device in the file's place is refused below, not waited on.
    file_ = ::open(fileName.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    // The descriptor is closed here because the destructor does not run when the constructor
    // throws.
    if (file_ < 0 || ::fstat(file_, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (file_ >= 0)
            ::close(file_);
        throw RV8Exception("Cannot open file \"" + fileName + "\"");
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

RV8FileSource::~RV8FileSource() {
    ::close(file_);
}

void RV8FileSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    CheckRange(offset, out.size(), size_);
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got =
            ::pread(file_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // A result of zero means the file ended before size_, for example because it shrank after
        // it was opened.
        if (got <= 0)
            throw RV8Exception("Read past the end of the image library file");
        done += static_cast<std::size_t>(got);
    }
}
