/*
 * Writes a palette and its images to a library file through RV8Writer, and reads such a file back
 * through the engine's TRV8Library so that CheckSame can compare what was meant with what the
 * engine decodes. Write goes through QSaveFile, so a file already at the path is replaced only
 * once every byte is written and committed. Read takes the palette from the engine, then walks the
 * file's raw records and asks the engine for each named image in turn. CheckSame compares by
 * position, so both lists must be in the same file order.
 */
#include "LibraryFile.h"

#include "RV8Lib.h"
#include "RV8RecordWalk.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace LibraryFile {

void Write(const QString& path, const RV8Palette& palette,
           const std::vector<RV8WriterImage>& images) {
    const std::vector<std::uint8_t> bytes = RV8Writer::Write(palette, images);
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all throw; without a commit QSaveFile drops
    // its temporary file and the older file stays as it was.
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
    // The palette always has 256 entries, each copied as red, green and blue.
    for (int i = 0; i < 256; ++i)
        contents.Palette[i] = {filePalette[i].Red, filePalette[i].Green, filePalette[i].Blue};
    // The record walk needs the raw bytes, so the file is opened a second time beside the engine's
    // own load.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = file.readAll();
    // In file order, every record: a repeated name shows up as an image that reads back wrong.
    for (const RV8RecordInfo& record :
         WalkRV8Records({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                         static_cast<std::size_t>(bytes.size())})) {
        const std::string& name = record.Name;
        TImageNode* node = library.AcquireImage(name);
        TRV8ImageData* surface = library.AcquireImageData(node);
        // One image that cannot be decoded stops the whole read, naming that image.
        if (!surface)
            throw std::runtime_error("image " + name + " does not decode");
        RV8WriterImage image;
        image.Name = name;
        image.Width = surface->Width;
        image.Height = surface->Height;
        image.Transparent = surface->Transparent != 0;
        image.TransparentIndex = surface->TransparentIndex;
        // Pixels go in row by row, Width × Height of them, the same order RV8WriterImage is filled
        // in when written.
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x)
                image.Pixels.push_back(surface->GetPixel({x, y}));
        // The pixel data is released before its node, the reverse of the order in which they were
        // acquired.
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
        // The transparent index is compared only for transparent images. A read-back list shorter
        // than the written one names each written image past its end.
        const bool same = i < readBack.size() && a.Name == readBack[i].Name &&
                          a.Width == readBack[i].Width && a.Height == readBack[i].Height &&
                          a.Transparent == readBack[i].Transparent &&
                          (!a.Transparent || a.TransparentIndex == readBack[i].TransparentIndex) &&
                          a.Pixels == readBack[i].Pixels;
        if (!same)
            differ += " " + a.Name;
    }
    // Surplus read-back images are not named. For example, 3 written and 4 read back, all 3
    // matching, still throws with only this note.
    if (readBack.size() != written.size())
        differ += " (image count)";
    if (!differ.empty())
        throw std::runtime_error("the library does not read back as written:" + differ);
}

} // namespace LibraryFile
