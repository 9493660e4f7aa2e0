/*
 * Reads a Qt Linguist translation source with QXmlStreamReader into a hash from English caption to
 * finished translation, keeping only messages of the PictureCaptions context. Read walks the TS
 * root, then each context, then its messages, handing each message to ReadMessage; ReadFile opens
 * a file and defers to Read. Caption finds the image's English source through PictureCaptions and
 * returns its translation or, lacking one, the English text itself.
 */
#include "CaptionTranslations.h"

#include "PictureCaptions.h"

#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// One <message>: its source and, when finished, its translation. The reader stands on the
// message's start and is left on its end.
void ReadMessage(QXmlStreamReader& xml, QHash<QString, QString>& translated) {
    QString source, translation;
    bool finished = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            // Only a plain, finished text counts; "unfinished", "vanished" and "obsolete" do not,
            // nor plural forms (no caption has any).
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // The attributes are read before readElementText, because that call moves the reader
            // off the start element and its attributes are then no longer available.
            const bool numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            finished = finished && !numerus;
        } else {
            xml.skipCurrentElement();
        }
    }
    // An empty source or translation is dropped, so Caption falls back to English for it; a later
    // message with the same source replaces an earlier one in the hash.
    if (finished && !source.isEmpty() && !translation.isEmpty())
        translated.insert(source, translation);
}

} // namespace

CaptionTranslations CaptionTranslations::Read(QIODevice& ts, const QString& name) {
    CaptionTranslations result;
    QXmlStreamReader xml(&ts);
    // A document whose root is not TS gets an error raised below, so it fails the same way as
    // malformed XML.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("context")) {
                xml.skipCurrentElement();
                continue;
            }
            // The context's <name> comes first; messages of other contexts are not ours.
            bool ours = false;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    ours = xml.readElementText() == QLatin1String(PictureCaptions::Context);
                else if (ours && xml.name() == QLatin1String("message"))
                    ReadMessage(xml, result.translated_);
                else
                    xml.skipCurrentElement();
            }
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("not a translation source (no <TS> element)"));
    }
    // The message reads as the given name, the reader's current line and Qt's error text, joined
    // by colons.
    if (xml.hasError())
        throw std::runtime_error(QStringLiteral("%1:%2: %3")
                                     .arg(name)
                                     .arg(xml.lineNumber())
                                     .arg(xml.errorString())
                                     .toStdString());
    return result;
}

CaptionTranslations CaptionTranslations::ReadFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString() + ": " +
                                 file.errorString().toStdString());
    return Read(file, fileName);
}

QString CaptionTranslations::Caption(std::string_view image) const {
    const char* source = PictureCaptions::SourceFor(image);
    if (!source)
        return {};
    const QString english = QString::fromUtf8(source);
    // value(english, english) gives back the English text when no finished translation was read
    // for it.
    return translated_.value(english, english);
}
