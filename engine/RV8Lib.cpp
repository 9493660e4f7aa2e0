/*
 * Opens an image library from a file or from bytes in memory, checks its header and reads the
 * 256-entry palette that follows. It then walks the records after the palette to map each lowered
 * image name to its file offset. Images are read and decoded on the first AcquireImage and counted
 * in images_, and their drawing surfaces keep a separate count and share bitmapInfo_. CloseLibrary
 * runs before each open and after every failed one; for a file opened writable it also puts the
 * file back to its opening size.
 */
#include "RV8Lib.h"

#include "KelException.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

TImageNode::~TImageNode() {
    // The surface works on the image's segments, so it goes back to the image before the image is
    // destroyed.
    if (ImageData && Image)
        Image->FreeImageData(std::move(ImageData));
    ImageData.reset();
    Image.reset();
}

TRV8Library::~TRV8Library() {
    // Only variables still holding this library are cleared; one repointed since registering is
    // left alone.
    for (TRV8Library** variable : references_)
        if (*variable == this)
            *variable = nullptr;
    references_.clear();
    CloseLibrary();
}

void TRV8Library::LoadLibraryFile(const std::string& fileName, bool readOnly) {
    CloseLibrary();
    fileName_ = fileName;
    try {
        if (!readOnly) {
            // No write permission counts as the read-only attribute.
            namespace fs = std::filesystem;
            std::error_code error;
            const fs::perms perms = fs::status(fileName, error).permissions();
            const fs::perms anyWrite =
                fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
            if (!error && (perms & anyWrite) == fs::perms::none)
                readOnly = true;
        }
        readOnly_ = readOnly;
        Open(std::make_shared<RV8FileSource>(fileName, readOnly));
    } catch (...) {
        CloseLibrary();
        throw;
    }
}

void TRV8Library::LoadLibraryBytes(std::vector<std::uint8_t> bytes, const std::string& fileName) {
    CloseLibrary();
    fileName_ = fileName;
    readOnly_ = true;
    try {
        Open(std::make_shared<RV8MemorySource>(std::move(bytes)));
    } catch (...) {
        CloseLibrary();
        throw;
    }
}

void TRV8Library::Open(std::shared_ptr<const RV8ByteSource> source) {
    stream_ = std::move(source);
    std::array<std::uint8_t, HeaderBytes> header{};
    if (stream_->Size() < HeaderBytes)
        throw RV8Exception("ValidateRV8FileHeader: header invalid");
    stream_->ReadAt(0, header);
    // The header is 'R', 'V', 8, one unchecked byte, then a little-endian 16-bit value that must
    // be 2.
    if (header[0] != 'R' || header[1] != 'V' || header[2] != 8 || (header[4] | header[5] << 8) != 2)
        throw RV8Exception("ValidateRV8FileHeader: header invalid");
    if (stream_->Size() < FirstRecord)
        throw RV8Exception("Invalid RV8 library: palette missing");
    std::array<std::uint8_t, PaletteBytes> paletteBytes{};
    stream_->ReadAt(HeaderBytes, paletteBytes);
    filePalette_ = std::make_unique<RV8FilePalette>();
    for (std::size_t i = 0; i < filePalette_->size(); ++i)
        (*filePalette_)[i] = {paletteBytes[4 * i], paletteBytes[4 * i + 1], paletteBytes[4 * i + 2],
                              paletteBytes[4 * i + 3]};
    // CloseLibrary dropped palette_, so this builds the display table from the new file palette.
    GetHPal();
    // Set before BuildDirectory, which walks up to it; CloseLibrary restores the file to this
    // size.
    fileSize_ = static_cast<std::int64_t>(stream_->Size());
    BuildDirectory();
}

void TRV8Library::BuildDirectory() {
    directory_.clear();
    // Offsets are 32-bit in the file; a larger file cannot be addressed.
    if (fileSize_ > static_cast<std::int64_t>(UINT32_MAX))
        throw RV8Exception("Invalid RV8 image record: length outside the file");
    const auto size = static_cast<std::uint64_t>(fileSize_);
    std::uint64_t p = FirstRecord;
    while (p < size) {
        std::array<std::uint8_t, TRV8RecordHeader::Bytes> bytes{};
        if (size - p < bytes.size())
            throw RV8Exception("Invalid RV8 image record: length outside the file");
        stream_->ReadAt(p, bytes);
        const TRV8RecordHeader header = TRV8RecordHeader::Parse(bytes);
        header.Validate();
        // The segment table follows the record header at 4 bytes per segment, and its last entry
        // is the record's length: with 3 segments the length sits at offset Bytes + 8 of the
        // record.
        const std::uint64_t tableEnd = TRV8RecordHeader::Bytes + 4u * header.SegmentCount;
        if (size - p < tableEnd)
            throw RV8Exception("Invalid RV8 image record: length outside the file");
        std::array<std::uint8_t, 4> last{};
        stream_->ReadAt(p + tableEnd - 4, last);
        const std::uint32_t length = static_cast<std::uint32_t>(last[0]) | last[1] << 8 |
                                     last[2] << 16 | static_cast<std::uint32_t>(last[3]) << 24;
        // Since an accepted length is at least tableEnd and no more than what is left, p always
        // moves past the record just read and never beyond the file's end.
        if (length < tableEnd || length > size - p)
            throw RV8Exception("Invalid RV8 image record: length outside the file");
        // emplace keeps the first record of a repeated name. No record starts before offset 1030,
        // so ImageOffset can use 0 for a missing image.
        directory_.emplace(LowerImageName(header.NameText()), static_cast<std::uint32_t>(p));
        p += length;
    }
}

void TRV8Library::CloseLibrary() {
    // Decided before the stream is dropped, as it inspects the stream; only a file source opened
    // for writing gets its size restored.
    const bool wasWritable =
        stream_ && !readOnly_ && dynamic_cast<const RV8FileSource*>(stream_.get());
    stream_.reset();
    if (wasWritable && fileSize_ > 0) {
        // Put the file back to the size it had when opened.
        std::error_code error;
        const auto size = std::filesystem::file_size(fileName_, error);
        if (!error && size != static_cast<std::uintmax_t>(fileSize_))
            std::filesystem::resize_file(fileName_, static_cast<std::uintmax_t>(fileSize_), error);
    }
    images_.Clear();
    directory_.clear();
    palette_.reset();
    filePalette_.reset();
    fileName_.clear();
    fileSize_ = 0;
    readOnly_ = false;
}

std::uint32_t TRV8Library::ImageOffset(std::string_view name) const {
    const auto found = directory_.find(LowerImageName(name));
    return found == directory_.end() ? 0 : found->second;
}

void TRV8Library::CheckImageName(std::string_view name, bool mustExist) const {
    // Nothing is raised when the name's presence matches mustExist; the message shows the name cut
    // to 8 characters but not lowered.
    if (ImageExists(name) == mustExist)
        return;
    const RV8ImageName shown = ToImageName(name);
    if (mustExist)
        throw RV8Exception("Image \"" + shown + "\" does not exist");
    throw RV8Exception("Image name \"" + shown + "\" is already in use");
}

TImageNode* TRV8Library::FindLoadedImage(std::string_view name) const {
    const RV8ImageName lowered = LowerImageName(name);
    for (TImageNode* node = images_.First(); node; node = images_.Next(node))
        if (node->Name == lowered)
            return node;
    return nullptr;
}

TImageNode* TRV8Library::AcquireImage(std::string_view name) {
    // Loaded nodes are searched first, so an image made by CreateImage under a name is returned
    // even when the file has no record of it.
    TImageNode* node = FindLoadedImage(name);
    if (!node) {
        // A failed check, load or decode raises before the node joins images_, and the unique_ptr
        // frees it.
        CheckImageName(name, true);
        auto made = std::make_unique<TImageNode>(LowerImageName(name));
        made->Image = std::make_unique<TRV8Image>();
        made->Image->LoadFromStream(stream_, ImageOffset(name));
        made->Image->DecodeAll();
        node = static_cast<TImageNode*>(images_.Append(std::move(made)));
    }
    ++node->UseCount;
    return node;
}

void TRV8Library::ReleaseImage(TImageNode* node) {
    if (!node)
        return;
    if (node->UseCount > 0)
        --node->UseCount;
    if (node->UseCount == 0 && images_.Contains(node))
        images_.Remove(node); // frees it
}

TImageNode* TRV8Library::CreateImage(std::string_view name, std::uint16_t width,
                                     std::uint16_t height) {
    auto made = std::make_unique<TImageNode>(LowerImageName(name));
    made->Image = std::make_unique<TRV8Image>();
    made->Image->NewImage(ToImageName(name), width, height);
    return static_cast<TImageNode*>(images_.Append(std::move(made)));
}

void TRV8Library::GetImageSize(const TImageNode* node, std::uint16_t& width,
                               std::uint16_t& height) {
    node->Image->GetSize(width, height);
}

TRV8ImageData* TRV8Library::AcquireImageData(TImageNode* node) {
    if (!node->ImageData) {
        node->ImageData = node->Image->CreateImageData(&bitmapInfo_);
        // A new surface starts at 0 before the increment, so the first acquire leaves DataUseCount
        // 1.
        node->DataUseCount = 0;
    }
    ++node->DataUseCount;
    return node->ImageData.get();
}

TImageNode* TRV8Library::ReleaseImageData(TImageNode* node) {
    if (!node || !node->ImageData)
        return node;
    if (node->DataUseCount > 0)
        --node->DataUseCount;
    if (node->DataUseCount == 0)
        node->Image->FreeImageData(std::move(node->ImageData));
    return node;
}

const RV8ColourTable& TRV8Library::GetHPal() {
    if (palette_)
        return *palette_;
    if (!filePalette_)
        throw RV8Exception("GetHPal: global palette unavailable");
    auto table = std::make_unique<RV8ColourTable>();
    for (std::size_t i = 0; i < table->size(); ++i) {
        const RV8FilePaletteEntry& e = (*filePalette_)[i];
        (*table)[i] = 0xFF000000u | std::uint32_t(e.Red) << 16 | std::uint32_t(e.Green) << 8 |
                      std::uint32_t(e.Blue);
    }
    // A display without a palette: only the ends are forced to black and white.
    table->front() = 0xFF000000u;
    table->back() = 0xFFFFFFFFu;
    palette_ = std::move(table);
    return *palette_;
}

void TRV8Library::RegisterReference(TRV8Library** variable) {
    // A variable is taken only while it holds this library, and only once; UnregisterReference
    // removes every copy.
    if (variable && *variable == this &&
        std::find(references_.begin(), references_.end(), variable) == references_.end())
        references_.push_back(variable);
}

void TRV8Library::UnregisterReference(TRV8Library** variable) {
    std::erase(references_, variable);
}

void TRV8Library::DisplayImage(RV8Device& dc, TPoint origin, TImageNode* node) {
    if (!node || !node->Image)
        return;
    // A copy is passed, so the bitmapInfo_ shared by this library's surfaces is left as it is.
    TRV8BitmapInfo privateInfo = bitmapInfo_;
    node->Image->DisplayOn(dc, origin, privateInfo);
}
