// The camera of level play: which window of the world is on screen.
#pragma once

extern int viewLeft, viewTop;             // world position of the screen's top-left corner
extern double mouseWorldX, mouseWorldY;   // the pointer in world pixels
