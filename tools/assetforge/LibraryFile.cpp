#include "LibraryFile.h"

#include "RV8Lib.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace LibraryFile {
namespace {

std::uint32_t Read32(const QByteArray& bytes, qsizetype at) {
    auto byte = [&](qsizetype i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// Names of the records in file order, walking the record lengths.
std::vector<std::string> RecordNames(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    std::vector<std::string> names;
    qsizetype at = TRV8Library::FirstRecord;
    while (at + 18 <= bytes.size()) {
        const int segments = static_cast<std::uint8_t>(bytes[at + 12]);
        if (segments == 0 || at + 18 + 4 * segments > bytes.size())
            throw std::runtime_error("damaged record in " + path.toStdString());
        const std::uint32_t length = Read32(bytes, at + 18 + 4 * (segments - 1));
        if (length == 0 ||
            static_cast<std::uint64_t>(at) + length > static_cast<std::uint64_t>(bytes.size()))
            throw std::runtime_error("damaged record in " + path.toStdString());
        names.emplace_back(bytes.constData() + at, qstrnlen(bytes.constData() + at, 8));
        at += length;
    }
    return names;
}

} // namespace

void Write(const QString& path, const RV8Palette& palette,
           const std::vector<RV8WriterImage>& images) {
    const std::vector<std::uint8_t> bytes = RV8Writer::Write(palette, images);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

Contents Read(const QString& path) {
    Contents contents;
    TRV8Library library;
    library.LoadLibraryFile(path.toStdString(), true);
    const RV8FilePalette& filePalette = *library.FilePalette();
    for (int i = 0; i < 256; ++i)
        contents.Palette[i] = {filePalette[i].Red, filePalette[i].Green, filePalette[i].Blue};
    for (const std::string& name : RecordNames(path)) {
        TImageNode* node = library.AcquireImage(name);
        TRV8ImageData* surface = library.AcquireImageData(node);
        if (!surface)
            throw std::runtime_error("image " + name + " does not decode");
        RV8WriterImage image;
        image.Name = name;
        image.Width = surface->Width;
        image.Height = surface->Height;
        image.Transparent = surface->Transparent != 0;
        image.TransparentIndex = surface->TransparentIndex;
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
                image.Pixels.push_back(surface->GetPixel({x, y}));
        library.ReleaseImageData(node);
        library.ReleaseImage(node);
        contents.Images.push_back(std::move(image));
    }
    return contents;
}

void CheckSame(const std::vector<RV8WriterImage>& written,
               const std::vector<RV8WriterImage>& readBack) {
    std::string differ;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const RV8WriterImage& a = written[i];
        const bool same = i < readBack.size() && a.Name == readBack[i].Name &&
                          a.Width == readBack[i].Width && a.Height == readBack[i].Height &&
                          a.Transparent == readBack[i].Transparent &&
                          (!a.Transparent || a.TransparentIndex == readBack[i].TransparentIndex) &&
                          a.Pixels == readBack[i].Pixels;
        if (!same)
            differ += " " + a.Name;
    }
    if (readBack.size() != written.size())
        differ += " (image count)";
    if (!differ.empty())
        throw std::runtime_error("the library does not read back as written:" + differ);
}

} // namespace LibraryFile
