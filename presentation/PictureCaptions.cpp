/*
 * Lists the captions painted into the library pictures and works out their mnemonics. SourceFor
 * and Translated look a picture's name up in All. Unmark strips the `&` marks and finds the first
 * marked letter, and ShownText, AccessIndex and AccessKey expose its two results.
 * ImageForAccessKey works in reverse: it translates every caption on each call and finds the one
 * whose marked letter matches a key.
 */
#include "PictureCaptions.h"

#include <QCoreApplication>

namespace PictureCaptions {

const std::array<Caption, 12> All = {{
    {"plaque1", QT_TRANSLATE_NOOP("PictureCaption", "Player")},
    {"plaque2", QT_TRANSLATE_NOOP("PictureCaption", "Record")},
    {"hints_tx", QT_TRANSLATE_NOOP("PictureCaption", "Hints")},
    {"time_tx", QT_TRANSLATE_NOOP("PictureCaption", "Time")},
    {"score_tx", QT_TRANSLATE_NOOP("PictureCaption", "Score")},
    {"best_tx", QT_TRANSLATE_NOOP("PictureCaption", "Best")},
    {"strt_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Start round")},
    {"next_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Next phrase")},
    {"exit_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Exit round")},
    {"hint_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Use hint")},
    {"opts_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Options")},
    {"help_btn", QT_TRANSLATE_NOOP("PictureCaption", "&Help")},
}};

const char* SourceFor(std::string_view image) {
    for (const Caption& caption : All)
        if (image == caption.Image)
            return caption.Source;
    // An unknown picture and the plaques and labels alike have no button word here only if they
    // are missing from All; each of the 12 listed pictures has a source.
    return nullptr;
}

QString Translated(std::string_view image) {
    const char* source = SourceFor(image);
    return source ? QCoreApplication::translate(Context, source) : QString();
}

namespace {

// The shown text, and where the marked letter stands in it.
QString Unmark(const QString& caption, int* accessIndex) {
    QString shown;
    shown.reserve(caption.size());
    int marked = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A mark takes the next character literally, and only the first marked letter counts. For
        // example, "Rock && &Roll" shows "Rock & Roll" with index 7.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&') && marked < 0)
                marked = static_cast<int>(shown.size());
        } else if (caption[i] == QLatin1Char('&')) {
            continue; // a stray mark at the end marks nothing
        }
        shown.append(caption[i]);
    }
    if (accessIndex)
        *accessIndex = marked;
    return shown;
}

} // namespace

QString ShownText(const QString& caption) {
    return Unmark(caption, nullptr);
}

int AccessIndex(const QString& caption) {
    int index = -1;
    Unmark(caption, &index);
    return index;
}

QChar AccessKey(const QString& caption) {
    int index = -1;
    const QString shown = Unmark(caption, &index);
    // The result is upper-cased to match how Qt names letter keys: "&next" gives 'N'.
    return index < 0 ? QChar() : shown[index].toUpper();
}

const char* ImageForAccessKey(int key) {
    for (const Caption& caption : All) {
        // Captions without a mark, such as the plaques and clock labels, give a null letter and
        // never match.
        const QChar letter = AccessKey(Translated(caption.Image));
        if (!letter.isNull() && letter.unicode() == key)
            return caption.Image;
    }
    return nullptr;
}

} // namespace PictureCaptions
