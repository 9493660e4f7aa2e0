/*
 * Decisions of the phrase editor kept apart from its widgets: prompt texts, the row to select
 * after a delete, whether a row is in view, whether a Modify result replaces a phrase, and where
 * the controls stand. FormResize derives each new layout from the previous one, starting from
 * Design.
 */
#include "PhraseEditorRules.h"

#include "BookNames.h"
#include "platform/TranslatedCount.h"

#include <QCoreApplication>

namespace PhraseEditorRules {

QString DeleteQuestion(int count) {
    return TranslatedCount(
        "TFormPhrases",
        QT_TRANSLATE_N_NOOP("TFormPhrases", "You are about to delete %n phrases. Proceed?"),
        "You are about to delete 1 phrase. Proceed?", count);
}

int RowAfterDelete(int highest, int count, int newCount) {
    // The row just below the highest deleted one moves up by count: deleting rows 2 and 7 of 10
    // gives 6, which was row 8. Deleting the last two rows of 10 gives 8, which is clamped to 7.
    // An empty list gives -1.
    int row = highest - count + 1;
    if (row >= newCount)
        row = newCount - 1;
    return row >= 0 ? row : -1;
}

bool IsRowVisible(int row, int topRow, int listHeight, int rowHeight) {
    // Only whole rows count: a list 95 high with rows of 15 shows 6 rows, so from top row 10, row
    // 16 counts as hidden.
    return row >= topRow && row < topRow + listHeight / rowHeight;
}

QString TooLongToModify(qsizetype length) {
    //: %1 is the phrase's length, %2 the longest phrase the Modify box takes.
    return QCoreApplication::translate(
               "TFormPhrases", "This phrase has %1 characters, more than the %2 that can be "
                               "modified here. It is kept as it is; you can still delete it.")
        .arg(length)
        .arg(LongestModifiable);
}

bool ReplacesPhrase(const QString& original, const QString& typed, QString& trimmed) {
    // trimmed is set even when the answer is false.
    trimmed = BookNames::TrimBlanks(typed);
    return !trimmed.isEmpty() && trimmed != original;
}

} // namespace PhraseEditorRules

PhraseEditorLayout PhraseEditorLayout::Design() {
    PhraseEditorLayout layout;
    layout.Frame = QRect(16, 15, 301, 191);
    layout.cmdAdd = QRect(14, 14, 79, 23);
    layout.txtPhrase = QRect(102, 15, 183, 23);
    layout.lbxPhrases = QRect(15, 46, 271, 95);
    layout.cmdModify = QRect(14, 155, 79, 23);
    layout.cmdDelete = QRect(102, 155, 79, 23);
    layout.cmdOkay = QRect(51, 225, 112, 27);
    layout.cmdCancel = QRect(172, 225, 112, 27);
    return layout;
}

PhraseEditorLayout PhraseEditorLayout::FormResize(QSize client) const {
    PhraseEditorLayout next = *this;
    // dx is how much wider the client is than the frame with a margin of Frame.left on each side:
    // the design frame at 16, 301 wide, needs 333, so a client 384 wide gives dx 51.
    const int dx = client.width() - (2 * Frame.left() + Frame.width());
    // The height needed repeats the gap between the frame's bottom and the buttons' top under the
    // buttons: with the frame ending at 206 and Cancel at 225, 27 high, it is 271, so a client 262
    // high gives dy -9.
    const int dy =
        client.height() - (2 * cmdCancel.top() + cmdCancel.height() - Frame.top() - Frame.height());
    // Cancel mirrors Okay about the centre: with a width of 384, Okay sits at 72 and Cancel at 384
    // - 72 - 112 = 200, so its right edge is 72 from the right.
    next.cmdOkay.moveTo(client.width() / 2 - 120, cmdOkay.top() + dy);
    next.cmdCancel.moveTo(client.width() - next.cmdOkay.left() - cmdCancel.width(),
                          cmdCancel.top() + dy);
    next.Frame.setSize(Frame.size() + QSize(dx, dy));
    next.txtPhrase.setWidth(txtPhrase.width() + dx);
    next.lbxPhrases.setSize(lbxPhrases.size() + QSize(dx, dy));
    next.cmdModify.moveTop(cmdModify.top() + dy);
    next.cmdDelete.moveTop(cmdDelete.top() + dy);
    return next;
}
