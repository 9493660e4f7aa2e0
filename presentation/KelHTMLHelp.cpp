#include "KelHTMLHelp.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace {

QString TrimBlanksAndControls(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 32)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 32)
        --last;
    return s.mid(first, last - first);
}

} // namespace

THTMLHelp::~THTMLHelp() {
    if (!helpFile_.isEmpty())
        HelpCommand(HH_CLOSE_ALL, 0);
    delete window_.data();
}

void THTMLHelp::SetHelpFile(const QString& fileName) {
    helpFile_ = TrimBlanksAndControls(fileName);
}

bool THTMLHelp::HelpCommand(std::uint16_t command, std::int32_t data) {
    if (helpFile_.isEmpty())
        return false;
    switch (command) {
    case HH_HELP_CONTEXT:
        return OpenTopic(data);
    case HH_CLOSE_ALL:
        CloseAll();
        return false;
    default:
        return false;
    }
}

bool THTMLHelp::OpenTopic(std::int32_t context) {
    if (!window_) {
        window_ = new QTextBrowser();
        window_->setWindowTitle(QStringLiteral("Vexlet Help"));
        window_->setOpenExternalLinks(true);
        window_->resize(640, 560);
    }
    const QFileInfo file(helpFile_);
    if (file.isFile() && file.isReadable()) {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        url.setFragment(QStringLiteral("topic%1").arg(context));
        window_->setSource(url);
        // setSource scrolls only when the document changes; a second topic of the same file
        // must still land on its anchor.
        window_->scrollToAnchor(url.fragment());
    } else {
        window_->setSource(QUrl());
        window_->setPlainText(
            QStringLiteral("The help file \"%1\" could not be opened.").arg(helpFile_));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return true;
}

void THTMLHelp::CloseAll() {
    if (window_)
        window_->close();
}
