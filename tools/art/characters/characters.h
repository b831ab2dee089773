// The character sheets: one drawing function per picture, as the manifest
// lists them. Each paints a whole sheet into an image that arrives cleared at
// the sheet's size.
#pragma once
#include "image.h"

// the heroine
void makeHeroStay(Image& out);
void makeHeroStayWithoutSword(Image& out);
void makeHeroRun(Image& out);
