#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The file dialogs of the phrase editor's import and export, reached through here so tests can
// answer them without showing a window.
class PhraseFileDialogs {
public:
    virtual ~PhraseFileDialogs() = default;
    // The text files to import from; empty when the player cancelled.
    virtual QStringList OpenFiles(QWidget* parent) = 0;
    // The file to export to, offering suggestedName; empty when the player cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& suggestedName) = 0;
};

// Qt's own file dialogs, offering text files first and every file second.
class QtPhraseFileDialogs final : public PhraseFileDialogs {
public:
    QStringList OpenFiles(QWidget* parent) override;
    QString SaveFile(QWidget* parent, const QString& suggestedName) override;
};
