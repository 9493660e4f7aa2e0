#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <string_view>

// The words painted into the picture library: the six buttons, the four clock labels and the two
// plaques. The forge paints them (in each language, from the translations' "PictureCaption"
// context) and the game names the buttons and takes their Alt keys from the same list, so the
// letter a player sees underlined is the one that presses the button. `&` marks that letter.
namespace PictureCaptions {

inline constexpr char Context[] = "PictureCaption";

struct Caption {
    const char* Image;  // the picture's name in the library
    const char* Source; // the English caption, the translations' source text
};

// In the library's order: plaques, clock labels, buttons.
extern const std::array<Caption, 12> All;

// The English caption of a picture, or nullptr when the picture has no words.
const char* SourceFor(std::string_view image);
// The caption of a picture in the language of the installed translators (English without one);
// empty when the picture has no words.
QString Translated(std::string_view image);

// The caption as shown: every `&` mark taken out ("&&" stands for one `&`).
QString ShownText(const QString& caption);
// Where the marked letter stands in ShownText, or -1 when nothing is marked.
int AccessIndex(const QString& caption);
// The marked letter as a key names it (upper case), or a null QChar.
QChar AccessKey(const QString& caption);

// The picture whose caption, in the language of the installed translators, marks the letter of
// key (a Qt::Key such as Qt::Key_B: letters are their upper-case code), or nullptr.
const char* ImageForAccessKey(int key);

} // namespace PictureCaptions
