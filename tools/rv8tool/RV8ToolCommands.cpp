/*
 * Parses rv8tool's command words, runs list, extract, verify or pack, and turns every outcome into
 * an exit code. Argument mistakes throw the private UsageError, which RunRV8Tool turns into the
 * usage line and code 2. Any std::exception from the reading, writing or engine code becomes a
 * one-line message and code 1. Each command checks its own word count, with args[0] still holding
 * the command word.
 */
#include "RV8ToolCommands.h"

#include "KelException.h"
#include "RV8ImageName.h"
#include "RV8PngIO.h"
#include "RV8RecordWalk.h"
#include "RV8ToolException.h"
#include "RV8ToolRead.h"
#include "RV8Writer.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <map>
#include <optional>

const char* const RV8ToolUsage =
    "usage: rv8tool list LIB | extract LIB NAME OUT [--raw] | verify LIB | pack [--coding "
    "best|uncoded|raw|lines|escapes|continuous] [--transparent INDEX] OUT.rv8 PALETTE IMAGE...";

namespace {

// It does not derive from std::exception, so only the first catch in RunRV8Tool handles it.
struct UsageError {};

void WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Written beside the target and renamed over it, so a failure leaves no half file.
    QSaveFile file(QString::fromStdString(path));
    // A short write counts as a failure too. Without commit the temporary file is discarded, and
    // the target stays as it was.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        throw RV8ToolException("rv8tool: cannot write \"" + path +
                               "\": " + file.errorString().toStdString());
    }
}

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        throw UsageError{};
    }
    const std::vector<std::uint8_t> bytes = ReadToolInputFile(args[1]);
    for (const RV8RecordInfo& r : WalkRV8Records(bytes)) {
        // Shadowed records go to err, not out, so out holds only reachable names, one per line
        // with seven tab-separated fields.
        if (r.Shadowed) {
            err << "rv8tool: the record at offset " << r.Offset << " repeats the name \"" << r.Name
                << "\" and is never used\n";
            continue;
        }
        out << r.Name << '\t' << r.Width << '\t' << r.Height << '\t' << int{r.SegmentCount} << '\t'
            << int{r.StorageState} << '\t' << int{r.TransparentFlag} << '\t'
            << int{r.TransparentIndex} << '\n';
    }
    return 0;
}

int Extract(const std::vector<std::string>& args) {
    // Accepts either LIB NAME OUT, or the same followed by --raw as the fifth word; --raw anywhere
    // else is a usage error.
    if (args.size() != 4 && !(args.size() == 5 && args[4] == "--raw")) {
        throw UsageError{};
    }
    const RV8ExtractedImage image = ExtractRV8Image(args[1], args[2]);
    if (args.size() == 5) {
        // Raw output is the bare indices, Width times Height bytes with no header, so the reader
        // must get the size from list.
        WriteWholeFile(args[3], image.Pixels);
    } else {
        WriteIndexedPng(args[3], image.Width, image.Height, image.Pixels, image.Palette,
                        image.Transparent ? std::optional<std::uint8_t>(image.TransparentIndex)
                                          : std::nullopt);
    }
    return 0;
}

int Verify(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 2) {
        throw UsageError{};
    }
    const RV8VerifySummary summary = VerifyRV8Library(args[1]);
    out << args[1] << ": " << summary.Images << " images, " << summary.Pixels
        << " pixels, all read\n";
    return 0;
}

RV8Coding ParseCoding(const std::string& word) {
    static const std::map<std::string, RV8Coding> codings{
        {"best", RV8Coding::Best},           {"uncoded", RV8Coding::Uncoded},
        {"raw", RV8Coding::RawLines},        {"lines", RV8Coding::LineCodes},
        {"escapes", RV8Coding::EscapesOnly}, {"continuous", RV8Coding::Continuous}};
    const auto found = codings.find(word);
    if (found == codings.end()) {
        throw UsageError{};
    }
    return found->second;
}

std::uint8_t ParseIndex(const std::string& word) {
    // The length is capped at three digits before stoi runs, so stoi cannot overflow: "256" is
    // refused, while "007" gives 7.
    if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != word.npos ||
        std::stoi(word) > 255) {
        throw UsageError{};
    }
    return static_cast<std::uint8_t>(std::stoi(word));
}

int Pack(const std::vector<std::string>& args) {
    RV8Coding coding = RV8Coding::Best;
    std::optional<std::uint8_t> transparent;
    std::vector<std::string> positional;
    // Options may come before, between or after the positional words. A later --coding or
    // --transparent replaces an earlier one.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--coding" && i + 1 < args.size()) {
            coding = ParseCoding(args[++i]);
        } else if (args[i] == "--transparent" && i + 1 < args.size()) {
            transparent = ParseIndex(args[++i]);
        } else if (args[i].starts_with("--")) {
            throw UsageError{};
        } else {
            positional.push_back(args[i]);
        }
    }
    // Needs OUT.rv8, PALETTE and at least one IMAGE.
    if (positional.size() < 3) {
        throw UsageError{};
    }
    const RV8Palette palette = ReadRV8PaletteFile(positional[1]);
    std::vector<RV8WriterImage> images;
    std::map<std::string, std::string> fileOfName;
    for (std::size_t i = 2; i < positional.size(); ++i) {
        // --transparent is only a fallback: an image whose PNG marks its own transparent index
        // keeps that index.
        RV8WriterImage image = ReadIndexedPng(positional[i], transparent);
        // Names are cut to 8 bytes before the duplicate check, so "backgroundA.png" and
        // "backgroundB.png" both become "backgrou" and are refused together.
        image.Name = image.Name.substr(0, 8);
        image.Coding = coding;
        // A file named like ".png" has an empty base name.
        if (image.Name.empty()) {
            throw RV8ToolException("rv8tool: \"" + positional[i] + "\" gives no image name");
        }
        // Keyed by the lower-cased name, the same rule WalkRV8Records uses to mark shadowed
        // records, so "Tile.png" and "tile.png" collide here.
        const auto [it, added] = fileOfName.emplace(LowerImageName(image.Name), positional[i]);
        if (!added) {
            throw RV8ToolException("rv8tool: \"" + it->second + "\" and \"" + positional[i] +
                                   "\" both give the image name \"" + image.Name + "\"");
        }
        images.push_back(std::move(image));
    }
    // Nothing is written until every input has been read and checked.
    WriteWholeFile(positional[0], RV8Writer::Write(palette, images));
    return 0;
}

} // namespace

int RunRV8Tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // An empty argument list falls through to the usage error.
        const std::string command = args.empty() ? std::string() : args[0];
        if (command == "list") {
            return List(args, out, err);
        }
        if (command == "extract") {
            return Extract(args);
        }
        if (command == "verify") {
            return Verify(args, out);
        }
        if (command == "pack") {
            return Pack(args);
        }
        throw UsageError{};
    } catch (const UsageError&) {
        err << RV8ToolUsage << '\n';
        return 2;
    } catch (const std::exception& e) {
        // One line, whatever the message holds.
        std::string message = e.what();
        // Line breaks in the message become spaces, so each failure puts exactly one line on err.
        for (char& c : message) {
            if (c == '\n' || c == '\r') {
                c = ' ';
            }
        }
        err << message << '\n';
        return 1;
    }
}
