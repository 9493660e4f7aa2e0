#include "AppIdentity.h"

#include <QDir>
#include <QFileInfo>

QIcon EmblemIcon(const QString& programFolder) {
    const QDir program(programFolder);
    QIcon icon;
    for (const QString& theme :
         {QStringLiteral("icons/hicolor"), QStringLiteral("../icons/hicolor")}) {
        for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            const QString file = program.absoluteFilePath(
                QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(AppId));
            if (QFileInfo::exists(file))
                icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull())
            return icon;
    }
    return QIcon::fromTheme(AppId);
}
