#pragma once

#include "KelHTMLHelp.h"

#include <QFile>
#include <QTemporaryDir>

// A help launcher over a small help file with the anchors topic1 to topic5, so a test can read
// which topic a key opened and scroll it.
struct HelpFixture {
    QTemporaryDir dir;
    THTMLHelp help;

    HelpFixture() {
        QByteArray html = "<html><body>";
        for (int topic = 1; topic <= 5; ++topic) {
            html += "<h1><a name=\"topic" + QByteArray::number(topic) + "\"></a>Topic</h1>";
            html += QByteArray("<p>More</p>").repeated(60); // long enough to scroll
        }
        html += "</body></html>";
        const QString name = dir.filePath(QStringLiteral("Vexlet.html"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(html);
        file.close();
        help.SetHelpFile(name);
    }
    QString OpenTopic() const {
        return help.HelpWindow() ? help.HelpWindow()->source().fragment() : QString();
    }
};
