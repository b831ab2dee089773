#include "effects/damage_numbers.h"

#include <cstdlib>

#include "effects/effects.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"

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

// The numbers have their own rimmed digits (the font's thin white ones
// vanished on bright backdrops and on a lit-up enemy); neighbouring digits
// share a column of their rims.
void drawDamageNumber(int x, int y, const char* text, float alpha) {
    TextureHandle digits = textureOf("Res/interface/font_damage.png");
    for (int i = 0; text[i]; ++i) {
        int cell = text[i] == '-' ? DAMAGE_MINUS_CELL : text[i] - '0';
        drawSpriteByCounter(x + i * DAMAGE_DIGIT_ADVANCE, y, DAMAGE_DIGIT_WIDTH, DAMAGE_DIGIT_HEIGHT, 0,
                            DAMAGE_MINUS_CELL + 1, DAMAGE_MINUS_CELL + 1, 1, digits, 1, 1, 1, alpha, 50, 1, &cell);
    }
}

void updateDamageNumbers() {
    int i = 0;
    while (i < damageNumberCount) {
        drawDamageNumber(static_cast<int>(numberX[i]), static_cast<int>(numberY[i]), intToText(numberValue[i]).c_str(),
                         numberLife[i] / numberMaxLife[i]);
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
