/*
 * ApplyOptionsEdits compares each edited value with settings, copies the ones that differ and ORs
 * in their flags. CurrentFontText builds the font description under the dialog's translation
 * context.
 */
#include "OptionsValues.h"

#include <QCoreApplication>

int ApplyOptionsEdits(OptionsValues& settings, const OptionsValues& edited, bool booksChanged) {
    int flags = 0;
    if (edited.Level != settings.Level) {
        settings.Level = edited.Level;
        flags |= OptionsFlag::Level;
    }
    if (edited.TimeLimit != settings.TimeLimit) {
        settings.TimeLimit = edited.TimeLimit;
        flags |= OptionsFlag::TimeLimit;
    }
    if (edited.FontName.compare(settings.FontName, Qt::CaseSensitive) != 0 ||
        edited.FontSize != settings.FontSize || edited.FontBold != settings.FontBold) {
        settings.FontName = edited.FontName;
        settings.FontSize = edited.FontSize;
        settings.FontBold = edited.FontBold;
        flags |= OptionsFlag::Font;
    }
    if (booksChanged)
        flags |= OptionsFlag::Books;
    // A new level plus a book change gives 2 | 8 = 10; no difference and no book change gives 0.
    return flags;
}

QString CurrentFontText(const QString& name, bool bold, int size) {
    //: %1 is the font's name, %2 its size in points.
    return (bold ? QCoreApplication::translate("TDlgOptions", "Current font: %1 Bold %2")
                 : QCoreApplication::translate("TDlgOptions", "Current font: %1 %2"))
        .arg(name, QString::number(size));
}
