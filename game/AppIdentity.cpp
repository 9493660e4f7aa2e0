#include "AppIdentity.h"

#include "PngPicture.h"

#include <QDir>
#include <QPixmap>

QIcon EmblemIcon(const QString& programFolder, int largestSize) {
    const QDir program(programFolder);
    QIcon icon;
    for (const QString& theme :
         {QStringLiteral("icons/hicolor"), QStringLiteral("../icons/hicolor")}) {
        for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            if (size > largestSize)
                break;
            // Straight through libpng: Qt's reader would load every image-format plugin first.
            const QImage picture = ReadPngPicture(program.absoluteFilePath(
                QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(AppId)));
            if (!picture.isNull())
                icon.addPixmap(QPixmap::fromImage(picture));
        }
        if (!icon.isNull())
            return icon;
    }
    return QIcon::fromTheme(AppId);
}
