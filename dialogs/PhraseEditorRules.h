#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What the phrase editor decides, apart from its window.
namespace PhraseEditorRules {

// "You are about to delete 1 phrase. Proceed?", or "... N phrases. ...".
QString DeleteQuestion(int count);

// After deleting `count` selected items of which the highest sat at `highest`, the row to
// select in the list that now holds newCount items; -1 selects nothing.
int RowAfterDelete(int highest, int count, int newCount);

// A row is visible from the top visible row for as many whole rows as the list is high.
bool IsRowVisible(int row, int topRow, int listHeight, int rowHeight);

// The longest phrase the Modify dialog's text box can hold whole (as many characters as can be
// typed in the editor).
inline constexpr int LongestModifiable = 32767;

// Why a longer phrase is not opened in the Modify dialog: it would come back cut.
QString TooLongToModify(qsizetype length);

// Trimmed text of the Modify dialog, and whether it replaces original: it must not be empty
// and must differ from original (letter case counts).
bool ReplacesPhrase(const QString& original, const QString& typed, QString& trimmed);

} // namespace PhraseEditorRules

// Where the phrase editor's controls stand. Controls inside Frame are placed relative to it.
struct PhraseEditorLayout {
    static constexpr QSize DesignClient{334, 262};

    QRect Frame;
    QRect cmdAdd;
    QRect txtPhrase;
    QRect lbxPhrases;
    QRect cmdModify;
    QRect cmdDelete;
    QRect cmdOkay;
    QRect cmdCancel;

    static PhraseEditorLayout Design();

    // The layout after the window's client area became `client`, from this one: equal margins
    // beside the group box, the gap under the buttons equal to the gap above them, and the two
    // buttons placed symmetrically about the centre line.
    PhraseEditorLayout FormResize(QSize client) const;
};
