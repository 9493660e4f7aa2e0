/*
 * Small string helpers for the engine: trimming leading blanks and searching for a substring.
 */
#include "KelHelpers.h"

std::string TrimLeadingBlanks(std::string_view text) {
    std::size_t start = 0;
    // The unsigned cast keeps bytes of 128 and above, as in UTF-8, from counting as blanks.
    while (start < text.size() && static_cast<unsigned char>(text[start]) <= 32)
        ++start;
    return std::string(text.substr(start));
}

bool ContainsStr(std::string_view needle, std::string_view haystack) {
    return !needle.empty() && haystack.find(needle) != std::string_view::npos;
}
