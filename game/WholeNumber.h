#pragma once

#include <QString>

#include <optional>

// Reads stored decimal numbers the way the settings always have: an optional sign and digits,
// nothing else (no blanks), within 32 bits.
std::optional<int> ParseWholeNumber(const QString& text);

// Text with the leading characters of code 32 or below removed.
QString TrimLeadingBlanks(const QString& text);
