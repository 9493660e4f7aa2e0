#pragma once

class Prompts;
class THTMLHelp;

// What the game's dialogs take from the outside world: the message and input boxes, and the
// help launcher that F1 opens (none opens no help).
struct DialogServices {
    Prompts& Dialogs;
    THTMLHelp* Help = nullptr;
};
