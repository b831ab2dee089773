// The makers of the interface and world pictures, one per manifest entry
// (or per family, with the variant in the maker's name).
#pragma once
#include "image.h"

void makeTitleSplash(Image& out);
void makeStudioSplash(Image& out);
void makeCursor(Image& out);
