#pragma once

#include <string>
#include <string_view>

// Text without its leading characters of code 32 or below; trailing ones stay.
std::string TrimLeadingBlanks(std::string_view text);

// True when needle occurs in haystack, letter case counting; an empty needle never occurs.
bool ContainsStr(std::string_view needle, std::string_view haystack);
