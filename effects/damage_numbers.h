// Floating damage numbers: a white number springs from the victim, drifts
// and fades out over 30 frames. Drawn by the frame driver after the level.
#pragma once

const int DAMAGE_NUMBER_CAPACITY = 100;
extern int numberValue[DAMAGE_NUMBER_CAPACITY];
extern float numberX[DAMAGE_NUMBER_CAPACITY], numberY[DAMAGE_NUMBER_CAPACITY];
extern float numberVx[DAMAGE_NUMBER_CAPACITY], numberVy[DAMAGE_NUMBER_CAPACITY];
extern float numberLife[DAMAGE_NUMBER_CAPACITY];
extern float numberMaxLife[DAMAGE_NUMBER_CAPACITY];
extern int damageNumberCount;

// Every caller passes the limits 5, 5, 10, 10. A full table drops the number.
void addDamageNumber(int value, int x, int y, float vyMin, float vxMin, float vyMax, float vxMax);
// updateDamageNumbers (effects/effects.h) draws, moves and ages them.

// The digits' picture "Res/interface/font_damage.png": cells 0-9 and the
// minus, each drawn 16 x 20 and 14 apart (their 2-pixel rims overlap).
const int DAMAGE_MINUS_CELL = 10;
const int DAMAGE_DIGIT_WIDTH = 16, DAMAGE_DIGIT_HEIGHT = 20, DAMAGE_DIGIT_ADVANCE = 14;
void drawDamageNumber(int x, int y, const char* text, float alpha);
void clearDamageNumbers();
