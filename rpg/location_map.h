// The location map: eight points, one per location, shown as the locations
// are opened (rpg/rewards.h keeps which ones are). Hovering a point shows a
// preview of its location; clicking it opens that location's story scene.
#pragma once
#include "rpg/rewards.h"

// The pointer is over the point this frame (points 1..7; the city, 8, has no
// preview and so no flag). Index 0 is unused.
extern bool mapPointHover[MAP_POINT_COUNT];

// One frame of the map, over the menu screen, while locationMapOpen.
void runLocationMap();
