// Review pictures for --sheets: whole screens put together the way the game
// draws them (same positions and sizes), to judge pictures in place.
#pragma once
#include <string>
#include <vector>

#include "manifest.h"

void writeScreenMockups(const std::vector<AssetEntry>& all, const std::string& dir);
