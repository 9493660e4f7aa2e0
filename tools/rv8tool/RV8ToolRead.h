#pragma once

#include "RV8Writer.h"

#include <cstdint>
#include <string>
#include <vector>

// What rv8tool reads through the engine, opening the library file as the game does.

// The file's bytes as they are; throws RV8ToolException when it cannot be opened.
std::vector<std::uint8_t> ReadToolInputFile(const std::string& path);

struct RV8ExtractedImage {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::vector<std::uint8_t> Pixels; // rows top to bottom, no padding
    bool Transparent = false;
    std::uint8_t TransparentIndex = 0;
    RV8Palette Palette{}; // the file's palette
};

// Image Name (looked up as the game does) read pixel by pixel through a drawing surface.
// Throws the engine's RV8Exception when the file or the image is bad.
RV8ExtractedImage ExtractRV8Image(const std::string& libraryPath, const std::string& name);

struct RV8VerifySummary {
    std::size_t Images = 0;
    std::uint64_t Pixels = 0;
};

// Acquires every image of the library's directory, decodes it and reads every pixel through a
// surface. Throws the engine's RV8Exception at the first fault.
RV8VerifySummary VerifyRV8Library(const std::string& libraryPath);
