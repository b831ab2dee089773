// The camera of level play: which window of the world is on screen, the
// sky and the parallax layers behind the map objects.
#pragma once

extern int viewLeft, viewTop;             // world position of the screen's top-left corner

extern int cameraX, cameraY;              // the point the camera centres on before clamping
extern int cameraTargetX, cameraTargetY;  // where it is heading
extern int backgroundBaseY;               // world y of the layers' bottom edge (set by the start marker)
extern float sceneTint;                   // 1.0, or 0.6 in the rain

// The level start: from the player's position, four screen heights above.
void initCameraFromPlayer();
// The clamp of step 3 alone: right edge before left, top before bottom.
void clampView(int camX, int camY, int mapWidth, int mapHeight, int screenW, int screenH, int* left, int* top);
// How far a layer of texture width textureWidth has scrolled for this view.
int parallaxOffset(int left, int textureWidth, int mapWidth, int screenW);
