#include "effects/damage_numbers.h"

#include <cstdlib>

#include "app/subsystems.h"
#include "render/text.h"

int numberValue[DAMAGE_NUMBER_CAPACITY];
float numberX[DAMAGE_NUMBER_CAPACITY], numberY[DAMAGE_NUMBER_CAPACITY];
float numberVx[DAMAGE_NUMBER_CAPACITY], numberVy[DAMAGE_NUMBER_CAPACITY];
float numberLife[DAMAGE_NUMBER_CAPACITY];
float numberMaxLife[DAMAGE_NUMBER_CAPACITY];
int damageNumberCount;

void addDamageNumber(int value, int x, int y, float vyMin, float vxMin, float vyMax, float vxMax) {
    // a burst of blows beyond the table's room shows fewer numbers, it never writes past it
    if (damageNumberCount >= DAMAGE_NUMBER_CAPACITY) return;
    int i = damageNumberCount;
    numberValue[i] = value;
    // the sign is the truncating remainder of a negative draw: 0 or −1
    float r = static_cast<float>(std::rand() % static_cast<int>(vyMax - vyMin));
    int s1 = (-std::rand()) % 2;
    numberVy[i] = (vyMin + r) * s1;
    r = static_cast<float>(std::rand() % static_cast<int>(vxMax - vxMin));
    int s2 = (-std::rand()) % 2;
    numberVx[i] = (vxMin + r) * s2;
    numberX[i] = static_cast<float>(x);
    numberY[i] = static_cast<float>(y);
    numberLife[i] = 30;
    numberMaxLife[i] = 30;
    damageNumberCount += 1;
}

static void removeDamageNumber(int index) {
    for (int i = index; i + 1 < damageNumberCount; ++i) {
        numberValue[i] = numberValue[i + 1];
        numberX[i] = numberX[i + 1];
        numberY[i] = numberY[i + 1];
        numberVx[i] = numberVx[i + 1];
        numberVy[i] = numberVy[i + 1];
        numberLife[i] = numberLife[i + 1];
        numberMaxLife[i] = numberMaxLife[i + 1];
    }
    damageNumberCount -= 1;
}

void updateDamageNumbers() {
    int i = 0;
    while (i < damageNumberCount) {
        drawTextColored(static_cast<int>(numberX[i]), static_cast<int>(numberY[i]), 3,
                        intToText(numberValue[i]).c_str(), 1, 1, 1, numberLife[i] / numberMaxLife[i]);
        numberX[i] += numberVx[i];
        numberY[i] += numberVy[i];
        numberVx[i] -= numberVx[i] / 12;
        numberVy[i] -= numberVy[i] / 12;
        numberLife[i] -= 1;
        // the number that moves into a freed place is still drawn and moved this frame
        if (numberLife[i] <= 0)
            removeDamageNumber(i);
        else
            ++i;
    }
}

void clearDamageNumbers() { damageNumberCount = 0; }
