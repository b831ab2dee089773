// The pad as the player holds it: one fixed layout feeding the same held
// flags and events as the keyboard and the mouse, so the game never asks
// which device was used. In level play the buttons are the actions; on every
// screen with a pointer (the menus, the map, the character screen, the shop,
// the quest window, the reward screen) the stick and the d-pad move the
// pointer, south clicks and east backs out.
#pragma once

struct JsonWriter;

// Opens SDL's pads, or in a demo run only the demo's virtual pad, reading
// extra mappings from the file in the player's folder.
void startPads(bool demoRun);
// Reads the pads and turns them into input; once per frame, before the edges.
void pollPads();
// true while the pad drives the pointer instead of the heroine
bool padCursorMode();
void dumpPadState(JsonWriter& j);

