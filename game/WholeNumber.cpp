/*
 * Parses a signed decimal into an int, refusing anything that would not fit, and strips leading
 * spaces and control characters from text.
 */
#include "WholeNumber.h"

#include <limits>

std::optional<int> ParseWholeNumber(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text or a lone sign is no number.
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    // A negative number may reach one further than a positive one: for "-2147483648" the limit is
    // 2147483648, which fits in long long and negates back into an int.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return int(negative ? -value : value);
}

QString TrimLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() <= 32)
        ++i;
    return text.mid(i);
}
