#pragma once

// A machine without a sound card, or without a sound server, is normal for this game: the bell
// then stays silent. Qt Multimedia says so on every start through uncategorised warnings; this
// handler drops exactly those lines and passes every other message on.
void InstallAudioWarningFilter();
