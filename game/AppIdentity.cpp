#include "AppIdentity.h"

#include "EmbeddedEmblems.h"
#include "PngPicture.h"

#include <QDir>
#include <QPixmap>

QList<QImage> EmblemPictures(const QString& programFolder, int largestSize) {
    const QDir program(programFolder);
    QList<QImage> pictures;
    for (const QString& theme :
         {QStringLiteral("icons/hicolor"), QStringLiteral("../icons/hicolor")}) {
        for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            if (size > largestSize)
                break;
            // Straight through libpng: Qt's reader would load every image-format plugin first.
            const QImage picture = ReadPngPicture(program.absoluteFilePath(
                QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(AppId)));
            if (!picture.isNull())
                pictures.append(picture);
        }
        if (!pictures.isEmpty())
            break;
    }
    return pictures;
}

QList<QImage> SmallEmblemPictures() {
    QList<QImage> pictures;
    for (const EmbeddedEmblem& emblem : EmbeddedEmblems)
        pictures.append(QImage(reinterpret_cast<const uchar*>(emblem.Pixels), emblem.Size,
                               emblem.Size, emblem.Size * 4, QImage::Format_ARGB32));
    return pictures;
}

QIcon EmblemIcon(const QList<QImage>& pictures) {
    QIcon icon;
    // Kept as straight ARGB, the form the window manager's icon property takes, so neither this
    // nor the window's first show converts the pixels.
    for (const QImage& picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    return icon.isNull() ? QIcon::fromTheme(AppId) : icon;
}

QIcon EmblemIcon(const QString& programFolder, int largestSize) {
    return EmblemIcon(EmblemPictures(programFolder, largestSize));
}
