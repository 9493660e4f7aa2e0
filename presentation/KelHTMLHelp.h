#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <cstdint>

// Opens the game's help file at numbered topics in the game's own help window. The topic for
// context number N is the anchor "topicN" of the file. Create one for the program and destroy
// it before the application object goes: destroying it closes the help window.
class THTMLHelp {
public:
    static constexpr std::uint16_t HH_HELP_CONTEXT = 15;
    static constexpr std::uint16_t HH_CLOSE_ALL = 18;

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

private:
    bool OpenTopic(std::int32_t context);
    void CloseAll();

    QString helpFile_;
    QPointer<QTextBrowser> window_;
};
