#pragma once

#include <string>
#include <string_view>

// Image names are at most 8 one-byte characters; longer names are cut.
using RV8ImageName = std::string;

inline constexpr std::size_t RV8ImageNameLength = 8;

inline RV8ImageName ToImageName(std::string_view name) {
    return RV8ImageName(name.substr(0, RV8ImageNameLength));
}

// The first 8 characters with A to Z lowered; other bytes stay as they are.
inline RV8ImageName LowerImageName(std::string_view name) {
    RV8ImageName result = ToImageName(name);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}
