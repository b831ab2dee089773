// The controls page, reached from the settings page: every action with its
// key; clicking an action and pressing a key rebinds it, "defaults" brings
// back the game's first keys. The keys live in their own small file beside the
// settings.
#pragma once

extern bool controlsPageOpen;
extern int controlsWaitingAction;  // the action waiting for its new key, -1 none

void openControlsPage();
void runControlsPage();

// Reads the bindings file over the defaults: a missing file, a bad line or
// an unknown action leaves those actions on their default keys, and no key
// ends up on two actions.
void loadBindings();
// Writes every rebindable action's key; false when the file cannot be written.
bool saveBindings();

// The hero page's two cards over the tutorial picture: the keys as they are
// bound, and the pad's layout.
void drawControlsCards();

// The action's name as the controls page and the hero page write it.
const char* actionLabel(int action);
