/*
 * Builds any of the game's dialogs by name over a BooksFolder that holds the book "Animals" and a
 * three-phrase phrases.dat. Names() gives every name Make accepts, and Make returns an empty
 * pointer for any other name. The About, delete, phrases and modify dialogs are handed pointers or
 * references to this folder's help, prompts, catalogue or showSplash. The DialogFolder must
 * therefore outlive every widget it made.
 */
#pragma once

// Every dialog of the game, made on demand over a small data folder, for the tests that look at
// all of them at once and for the gallery that pictures them.

#include "AboutScreen.h"
#include "BooksFolder.h"
#include "BooksManagerForm.h"
#include "DeleteBookDialog.h"
#include "FontChooser.h"
#include "ModifyPhrase.h"
#include "OptionsDialog.h"
#include "PhraseEditorForm.h"

#include <QStringList>

#include <memory>

namespace gamedialogs {

struct DialogFolder : BooksFolder {
    // The About dialog is given a pointer to this flag, so its splash setting is read and written
    // here.
    bool showSplash = true;

    DialogFolder() : BooksFolder(QStringLiteral("Animals")) {
        // This file sits in the data folder that the "phrases" editor opens.
        Write(QStringLiteral("phrases.dat"),
              "A bird in the hand\r\nNo time like the present\r\nPractice makes perfect\r\n");
    }

    static QStringList Names() {
        return {QStringLiteral("options"), QStringLiteral("options-in-round"),
                QStringLiteral("about"),   QStringLiteral("phrasebooks"),
                QStringLiteral("delete"),  QStringLiteral("phrases"),
                QStringLiteral("modify"),  QStringLiteral("font")};
    }

    // The dialog called name, made as the game makes it and not shown yet.
    std::unique_ptr<QWidget> Make(const QString& name) {
        const OptionsValues values{1, 2, QStringLiteral("Liberation Sans"), 14, true};
        // Both option names start with "options"; only "options-in-round" ends with "round" and so
        // opens the dialog in its in-round state.
        if (name.startsWith(QLatin1String("options")))
            return std::make_unique<TDlgOptions>(name.endsWith(QLatin1String("round")), values,
                                                 options);
        if (name == QLatin1String("about")) {
            AboutServices about;
            about.ShowSplash = &showSplash;
            about.WebAddress = MakerWebAddress;
            about.Help = &help.help;
            about.Dialogs = &prompts;
            // Reports success without opening anything, so no browser is started.
            about.OpenUrl = [](const QUrl&) { return true; };
            return std::make_unique<TDlgAbout>(about);
        }
        if (name == QLatin1String("phrasebooks"))
            return std::make_unique<TFormBooks>(catalogue, options.Dialogs);
        if (name == QLatin1String("delete"))
            return std::make_unique<TDlgDelBook>(QStringLiteral("Animals"),
                                                 QStringLiteral("animals.dat"), &help.help);
        if (name == QLatin1String("phrases")) {
            auto editor = std::make_unique<TFormPhrases>(datFolder, QStringLiteral("phrases.dat"),
                                                         options.Dialogs);
            // The phrase editor is the only dialog given a FormShow call before it is returned.
            editor->FormShow();
            return editor;
        }
        if (name == QLatin1String("modify"))
            return std::make_unique<TDlgEdPhrase>(QStringLiteral("A bird in the hand"), &help.help);
        if (name == QLatin1String("font"))
            return std::make_unique<TDlgFont>(
                FontChoice{QStringLiteral("Liberation Sans"), 14, true});
        return {};
    }
};

} // namespace gamedialogs
