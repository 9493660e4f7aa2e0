#pragma once

#include <QSize>

class QWidget;

// The dialogs are drawn for their English texts. A translated text is often a third longer: where
// one does not fit its control, the control grows, what stands beyond it moves along, a frame
// behind it and the group around it grow with it, and so does the dialog; what stood against the
// dialog's (or a group's) far edge stays against it. Where every text fits, nothing moves, so the
// English dialogs keep their design to the pixel.
namespace GrowToFitText {

// How many pixels wider the control must be to show its text whole; 0 when it fits or shows no
// text of its own. A word-wrapped label never needs width, only height.
int WidthShortfall(const QWidget* control);
// How many pixels taller a word-wrapped label must be to show its text at its width; 0 otherwise.
int HeightShortfall(const QWidget* control);

// Grows the controls of window (its client area is `client`) until every text fits, once its
// texts are set, and returns the client size the window needs now (never smaller). Controls that
// a Qt layout places are left to the layout. The window itself is not resized: its size goes
// through FixedDialogSize like the design size.
QSize Fit(QWidget* window, QSize client);

} // namespace GrowToFitText
