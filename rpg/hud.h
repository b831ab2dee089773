// The head-up display of level play: the heroine's health frame and bar,
// her three stamina segments, the four skill buttons, and the boss bar.
#pragma once

// The heroine's display (play block 13 calls it through drawHud, which also
// checks the F3 flag and the city).
void drawPlayerHud();
// The frame which of hp_bar_4.png's four frames stamina segment n (1..3)
// shows, or −1 when the segment is not drawn.
int staminaSegmentFrame(float stamina, int segment);
// The wide health bar of a boss along the bottom of the screen.
void drawBossBar(float hp, float maxHp);
const int BOSS_BAR_WIDTH = 748;
const int SKILL_BUTTONS_SPAN = 408;  // from the leftmost skill button to the right edge
// The boss bar's top-left corner on the screen: centred along the bottom,
// unless that would cover the skill buttons; then moved left until it clears
// them by 16 pixels or, where the window is too narrow for both side by
// side, lifted above them.
void placeBossBar(int* left, int* top);
// The whole display fades out as the cinematic bars fade in (and back as
// they go): 1 without bars, 0 while they are fully in.
float hudAlpha();

// drawBossBarBlock and drawHud are declared in rpg/rpg.h.
