#pragma once

#include "PhraseCheck.h"

class PhraseFileDialogs;
class Prompts;
class THTMLHelp;

// What the game's dialogs take from the outside world: the message and input boxes, and the
// help launcher that F1 opens (none opens no help).
struct DialogServices {
    Prompts& Dialogs;
    THTMLHelp* Help = nullptr;
    // The phrase editor's file dialogs for import and export; none: Qt's own.
    PhraseFileDialogs* Files = nullptr;
    // The game's answer to which phrases it passes over; none: the editor marks no phrase.
    PhraseCheck CheckPhrase = {};
};
