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
// updateDamageNumbers (app/subsystems.h) draws, moves and ages them.
void clearDamageNumbers();
