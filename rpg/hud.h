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

// drawBossBarBlock and drawHud are declared in app/subsystems.h.
