#pragma once

#include "KelGeometry.h"
#include "KelList.h"
#include "RV8ByteSource.h"
#include "RV8Device.h"
#include "RV8Image.h"
#include "RV8ImageData.h"
#include "RV8ImageName.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One image in use, handed out by the library with a use count.
class TImageNode : public TKelNode {
public:
    explicit TImageNode(RV8ImageName name) : Name(std::move(name)) {}
    ~TImageNode() override;

    RV8ImageName Name; // lowered
    std::int32_t UseCount = 0;
    std::int32_t DataUseCount = 0;
    std::unique_ptr<TRV8ImageData> ImageData; // the drawing surface while in use
    std::unique_ptr<TRV8Image> Image;
};

class TImageList : public TKelList {
public:
    TImageNode* First() const { return static_cast<TImageNode*>(TKelList::First()); }
    TImageNode* Next(const TImageNode* node) const {
        return static_cast<TImageNode*>(TKelList::Next(node));
    }
};

// Palette entry as stored in the file.
struct RV8FilePaletteEntry {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Unused = 0;
};
using RV8FilePalette = std::array<RV8FilePaletteEntry, 256>;

// The open image library file: its palette, a directory of its images by name, and the images
// in use. Hands out counted references to images and to their drawing surfaces.
class TRV8Library {
public:
    static constexpr std::uint32_t HeaderBytes = 6;
    static constexpr std::uint32_t PaletteBytes = 1024;
    static constexpr std::uint32_t FirstRecord = HeaderBytes + PaletteBytes; // 1030

    TRV8Library() = default;
    TRV8Library(const TRV8Library&) = delete;
    TRV8Library& operator=(const TRV8Library&) = delete;
    // Sets every registered reference to null, then closes.
    ~TRV8Library();

    // Closes any open file, then opens fileName. Not read-only: the file is opened for reading
    // and writing unless it has no write permission. Raises on failure and stays closed.
    void LoadLibraryFile(const std::string& fileName, bool readOnly);
    // The same on a library file held in memory (read-only); fileName is only remembered.
    void LoadLibraryBytes(std::vector<std::uint8_t> bytes, const std::string& fileName = {});
    void CloseLibrary();

    const std::string& FileName() const { return fileName_; }
    bool ReadOnly() const { return readOnly_; }
    std::int64_t FileSize() const { return fileSize_; }
    const TImageList& Images() const { return images_; }
    const RV8FilePalette* FilePalette() const { return filePalette_.get(); }

    // File offset of the record named name, 0 when the file has none.
    std::uint32_t ImageOffset(std::string_view name) const;
    bool ImageExists(std::string_view name) const { return ImageOffset(name) > 0; }
    // Raises "Image "%s" does not exist" / "Image name "%s" is already in use".
    void CheckImageName(std::string_view name, bool mustExist) const;
    TImageNode* FindLoadedImage(std::string_view name) const;
    // The image in use or loaded from the file, its UseCount incremented.
    TImageNode* AcquireImage(std::string_view name);
    // Frees node once its last use is released; null does nothing.
    void ReleaseImage(TImageNode* node);
    // A blank work image (not looked up in the file or among other nodes), UseCount 0.
    TImageNode* CreateImage(std::string_view name, std::uint16_t width, std::uint16_t height);
    static void GetImageSize(const TImageNode* node, std::uint16_t& width, std::uint16_t& height);
    // The node's drawing surface, made on first use; null when the image cannot make one.
    TRV8ImageData* AcquireImageData(TImageNode* node);
    TImageNode* ReleaseImageData(TImageNode* node);
    // The display colours (0 black, 255 white, the rest from the file); the same table until
    // the library closes. Raises "GetHPal: global palette unavailable" without a file palette.
    const RV8ColourTable& GetHPal();

    // Remembers a variable holding this library; it is set to null when the library goes.
    void RegisterReference(TRV8Library** variable);
    void UnregisterReference(TRV8Library** variable);

    // Shows node's whole image with its top-left at origin, no transparency.
    void DisplayImage(RV8Device& dc, TPoint origin, TImageNode* node);

    // The bitmap description every surface of this library shares.
    TRV8BitmapInfo* BitmapInfo() { return &bitmapInfo_; }

private:
    void Open(std::shared_ptr<const RV8ByteSource> source);
    void BuildDirectory();

    std::string fileName_;
    TImageList images_;
    std::unique_ptr<RV8FilePalette> filePalette_;
    std::unique_ptr<RV8ColourTable> palette_;
    std::map<RV8ImageName, std::uint32_t> directory_;
    std::shared_ptr<const RV8ByteSource> stream_;
    std::int64_t fileSize_ = 0;
    std::vector<TRV8Library**> references_;
    bool readOnly_ = false;
    TRV8BitmapInfo bitmapInfo_;
};
