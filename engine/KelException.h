#pragma once

#include <stdexcept>
#include <string>

// Base of every error the game raises; the message is fixed English text shown to the player.
class KelException : public std::runtime_error {
public:
    explicit KelException(const std::string& message) : std::runtime_error(message) {}
};

// Errors of the image engine: library file, segments, images, drawing surfaces.
class RV8Exception : public KelException {
public:
    explicit RV8Exception(const std::string& message) : KelException(message) {}
};
