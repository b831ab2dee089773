// Cyrillic keys for the game window under X11. freeglut hands the game only
// the first byte of what the X keyboard mapping gives in the process locale,
// so with the Russian layout active the letter keys arrive as nothing. A
// second X connection watches the game window's key events and delivers the
// Cyrillic letters as the CP1251 bytes the game's key tables use.
#pragma once

// CP1251 byte of a Cyrillic keysym (0x6a3..0x6ff), or -1 for any other keysym.
int cyrillicKeysymToCp1251(unsigned long keysym);

// Opens the second connection for the window whose GL context is current.
// Returns false (and the game simply goes without) when that fails.
bool x11KeysStart();
// Delivers the pending Cyrillic key presses and releases; call between frames.
void x11KeysPoll(void (*onDown)(unsigned char key, int x, int y), void (*onUp)(unsigned char key, int x, int y));

// Names the window whose GL context is current for the desktop (WM_CLASS),
// which is how a desktop ties the window to the game's launcher entry and
// its icon; freeglut sets no class of its own.
void x11SetWindowClass(const char* instance, const char* className);

// True when an X display of that name (null: $DISPLAY) can be opened, so
// that start-up can say plainly that there is none before anything else.
bool x11DisplayOpens(const char* name);
