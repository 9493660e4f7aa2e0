#pragma once

#include "DialogServices.h"
#include "FakePrompts.h"
#include "HelpFixture.h"
#include "OptionsDialog.h"
#include "PhraseBookCatalogue.h"
#include "platform/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A data folder with its settings and phrasebook catalogue, and what the dialogs are given over
// it: prompts a test answers, a help launcher it can read, and the Options dialog's services.
struct BooksFolder {
    QTemporaryDir dir;
    QString datFolder = dir.path() + QStringLiteral("/");
    IniFile settings{datFolder + QStringLiteral("vexlet.ini")};
    PhraseBookCatalogue catalogue{datFolder, settings};
    FakePrompts prompts;
    HelpFixture help;
    DialogServices dialogs{prompts, &help.help};
    OptionsServices options{catalogue, datFolder, dialogs};

    // The catalogue holds the built-in book and, when named, book: the current one is the first.
    explicit BooksFolder(const QString& book = {}) {
        catalogue.LoadBookCatalogue();
        if (book.isEmpty())
            return;
        catalogue.AddBook(book);
        catalogue.SetCurrentBook(0);
    }

    // Writes a file of the data folder.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(datFolder + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};
