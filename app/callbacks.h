// The window's input callbacks: they run between frames and only set the
// flags of core/input.h.
#pragma once

void onKeyDown(unsigned char key, int x, int y);
void onKeyUp(unsigned char key, int x, int y);
void onSpecialDown(int key, int x, int y);
void onSpecialUp(int key, int x, int y);
void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onJoystick(unsigned int buttons, int x, int y, int z);
