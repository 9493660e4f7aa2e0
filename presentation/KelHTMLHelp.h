#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTextBrowser>

#include <cstdint>

// Opens the game's help file at numbered topics in the game's own help window. The topic for
// context number N is the anchor "topicN" of the file. Create one for the program and destroy
// it before the application object goes: destroying it closes the help window.
//
// The help window belongs to no other window, so the dialogs, which block only the windows they
// were opened over, leave it usable. It takes the keyboard when it opens; when the player closes
// it (its close box, Alt+F4 or Esc), the keyboard goes back to the window and control that asked.
class THTMLHelp {
public:
    static constexpr std::uint16_t HH_HELP_CONTEXT = 15;
    static constexpr std::uint16_t HH_CLOSE_ALL = 18;
    static constexpr QSize PreferredSize{640, 560};

    THTMLHelp() = default;
    ~THTMLHelp();
    THTMLHelp(const THTMLHelp&) = delete;
    THTMLHelp& operator=(const THTMLHelp&) = delete;

    // Stores the path without leading and trailing blanks and control characters.
    void SetHelpFile(const QString& fileName);
    const QString& HelpFile() const { return helpFile_; }

    // False while no help file is set; otherwise true exactly when a help window was shown.
    bool HelpCommand(std::uint16_t command, std::int32_t data);
    bool ShowContext(int context) { return HelpCommand(HH_HELP_CONTEXT, context); }

    // The help window, once one was opened (null before, and after it was closed for good).
    QTextBrowser* HelpWindow() const { return window_; }

    // Where the help window's inside goes on a screen whose work area is `available`, with the
    // window manager's frame `frame` around it: the preferred size, made smaller where the
    // frame would not fit, and moved so that the whole frame lies on the work area.
    static QRect FitToScreen(QRect wanted, const QRect& available, const QMargins& frame);

private:
    bool OpenTopic(std::int32_t context);
    void CloseAll();
    void GiveKeyboardBack();

    QString helpFile_;
    QPointer<QTextBrowser> window_;
    QPointer<QWidget> askedFrom_;  // the window the player pressed F1 in
    QPointer<QWidget> askedFocus_; // and the control that had the keyboard there
};
