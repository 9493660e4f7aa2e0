#pragma once

// Whether Caps Lock is toggled on. Qt has no portable way to ask; on an X server the keyboard
// extension tells us. Anywhere else the answer is false, which only keeps the version label
// hidden.
bool CapsLockToggledOn();
