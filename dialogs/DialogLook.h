#pragma once

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QWidget;
class THTMLHelp;

// What every window of the game's dialogs shares.
namespace DialogLook {

// Arial, 12 pixels, black text; sizes are logical pixels like the main window's.
void Apply(QWidget* window);

// F1 anywhere in window, whatever has the focus, opens help topic `topic`. No help, no topic.
void InstallHelpKey(QWidget* window, THTMLHelp* help, int topic);

// For a dialog's keyPressEvent: F1, whatever control has the focus, calls showHelp, and Esc
// alone does nothing (the dialog has no cancel button). True when the key was one of them.
bool HelpOrIgnoredEscape(QKeyEvent* event, const std::function<void()>& showHelp);

// Every row of the list is rowHeight pixels high.
void SetRowHeight(QAbstractItemView* list, int rowHeight);

// Places window, at its present size, in the middle of its screen's work area; a window not shown
// yet is placed when it is shown.
void CentreOnScreen(QWidget* window);

} // namespace DialogLook
