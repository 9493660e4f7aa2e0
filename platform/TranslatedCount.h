#pragma once

#include <QString>

// A count in words: `many` is a text marked with QT_TRANSLATE_N_NOOP in `context`, such as
// "%n letters", and translated with n. English is not loaded from a translation, so without one
// the singular `englishOne` ("1 letter") is used for n == 1; a translation brings its own forms.
QString TranslatedCount(const char* context, const char* many, const char* englishOne, int n);
