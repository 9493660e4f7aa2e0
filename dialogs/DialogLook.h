#pragma once

class QAbstractItemView;
class QWidget;
class THTMLHelp;

// What every window of the game's dialogs shares.
namespace DialogLook {

// Arial, 12 pixels, black text; sizes are logical pixels like the main window's.
void Apply(QWidget* window);

// F1 anywhere in window, whatever has the focus, opens help topic `topic`. No help, no topic.
void InstallHelpKey(QWidget* window, THTMLHelp* help, int topic);

// Every row of the list is rowHeight pixels high.
void SetRowHeight(QAbstractItemView* list, int rowHeight);

// Places window, at its present size, in the middle of its screen's work area.
void CentreOnScreen(QWidget* window);

} // namespace DialogLook
