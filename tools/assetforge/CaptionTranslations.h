#pragma once

#include <QHash>
#include <QString>

#include <string_view>

class QIODevice;

// The painted captions of one language, read from the "PictureCaption" context of a translation
// source (a Qt Linguist .ts file). A caption that is missing there, unfinished, obsolete or empty
// is painted in English, as the game shows any text its translation lacks.
class CaptionTranslations {
public:
    // English: every caption as the game's source gives it.
    CaptionTranslations() = default;

    // Throws std::runtime_error, naming `name` and the line, when the XML is malformed.
    static CaptionTranslations Read(QIODevice& ts, const QString& name);
    // Throws std::runtime_error when the file cannot be read or is malformed.
    static CaptionTranslations ReadFile(const QString& fileName);

    // The caption painted on image, with its `&` mark; empty for a picture without words.
    QString Caption(std::string_view image) const;

private:
    QHash<QString, QString> translated_; // English source -> finished translation
};
