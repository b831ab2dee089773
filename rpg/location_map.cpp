/*
 * Draws the map centred on the screen and turns the pointer's position into hover flags, previews
 * and a choice of location. Point boxes, path dots and preview frames are all given in pixels from
 * the map picture's top-left corner and share one origin computed each frame. The first pass over
 * the points draws the available ones and notes a click; a second pass adds the previews. Only
 * then are the flags changed that lead back to the menu or on to the story scene.
 */
#include "rpg/location_map.h"

#include "core/input.h"
#include "core/screen.h"
#include "render/draw.h"
#include "render/textures.h"
#include "story/story.h"
#include "world/world.h"

bool mapPointHover[MAP_POINT_COUNT];

namespace {

// The full-size box of a point, measured from the map picture's corner. It serves both for the hit
// test and for the hovered picture.
struct MapPointBox {
    int left, top, width, height;
};

const int MAP_W = 1120, MAP_H = 728;

// Indexed by point number 1..8; [0] unused.
const MapPointBox boxes[MAP_POINT_COUNT + 1] = {
    {0, 0, 0, 0},       {962, 572, 36, 48}, {1006, 472, 36, 48}, {926, 412, 36, 48}, {682, 176, 36, 48},
    {630, 144, 36, 48}, {570, 176, 36, 48}, {620, 212, 72, 72},  {660, 412, 72, 72},
};

// The path from each point back towards the last one, drawn with the point.
const int DOTS_MAX = 11;
// How many leading pairs of the matching dots row are real. Points 4 to 8 have none, so their
// zero-filled rows are not read; keep the two tables in step.
const int dotCount[MAP_POINT_COUNT + 1] = {0, 4, 3, 11, 0, 0, 0, 0, 0};
const int dots[MAP_POINT_COUNT + 1][DOTS_MAX][2] = {
    {},
    {{988, 564}, {1004, 548}, {1020, 540}, {1024, 520}},
    {{1000, 476}, {980, 464}, {964, 452}},
    {{908, 432},
     {888, 416},
     {868, 400},
     {852, 388},
     {836, 376},
     {820, 360},
     {804, 344},
     {784, 324},
     {764, 308},
     {740, 296},
     {720, 276}},
};

// The preview of points 1..7: the frame's top-left and the location picture.
const int previewX[MAP_POINT_BOSS + 1] = {0, 900, 940, 864, 620, 568, 508, 568};
// May be negative: the frame of point 5 starts 32 pixels above the map picture.
const int previewY[MAP_POINT_BOSS + 1] = {0, 403, 296, 236, 0, -32, 0, 40};
const char* const previewPicture[MAP_POINT_BOSS + 1] = {
    "",
    "Res/interface/location map/map_window_img_4.png",
    "Res/interface/location map/map_window_img_2.png",
    "Res/interface/location map/map_window_img_3.png",
    "Res/interface/location map/map_window_img_5.png",
    "Res/interface/location map/map_window_img_6.png",
    "Res/interface/location map/map_window_img_7.png",
    "Res/interface/location map/map_window_img_1.png",
};

// A pointer exactly on an edge counts as outside.
bool inside(const MapPointBox& b, double x, double y) {
    return x > b.left && x < b.left + b.width && y > b.top && y < b.top + b.height;
}

// A 36 by 48 point rests at 24 by 32, moved in by 6 and 8 to stay centred. Hovering is tested
// against the full box, so the hover area does not change as the picture grows.
void drawPoint(int point, int originX, int originY, bool hovered) {
    const MapPointBox& b = boxes[point];
    const char* picture = point == MAP_POINT_BOSS   ? "Res/interface/location map/boss_1.png"
                          : point == MAP_POINT_CITY ? "Res/interface/location map/city.png"
                                                    : "Res/interface/location map/map_point_1.png";
    // at rest a point is two thirds of its box, centred in it
    int w = hovered ? b.width : b.width * 2 / 3;
    int h = hovered ? b.height : b.height * 2 / 3;
    drawImage(originX + b.left + (b.width - w) / 2, originY + b.top + (b.height - h) / 2, w, h, textureOf(picture), 1,
              1, 1, 1, 50);
}

}  // namespace

void runLocationMap() {
    float w = screenWidth, h = screenHeight;
    // On a 1920 by 1080 screen the origin is 400, 176; on one smaller than the map it turns
    // negative and the map overhangs evenly.
    int originX = static_cast<int>(w / 2 - MAP_W / 2);
    int originY = static_cast<int>(h / 2 - MAP_H / 2);
    // The alpha rises from 0 at 60 fadeFrames to 1 at 0.
    drawRect(0, 0, w, h, 0, 0, 0, 1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    drawImage(originX, originY, MAP_W, MAP_H, textureOf("Res/interface/location map/location_map_1.png"), 1, 1, 1, 1,
              50);

    double px = mouseX - originX, py = mouseY - originY;
    int chosen = 0;
    for (int p = 1; p <= MAP_POINT_COUNT; ++p) {
        // A closed point never counts as hovered, so it can be neither previewed nor chosen.
        bool hovered = mapPointAvailable[p] && inside(boxes[p], px, py);
        // Set before closed points are skipped, so their flags are cleared too. The array ends at
        // point 7, hence the bound that leaves out the city.
        if (p < MAP_POINT_COUNT) mapPointHover[p] = hovered;
        if (!mapPointAvailable[p]) continue;
        for (int d = 0; d < dotCount[p]; ++d)
            drawImage(originX + dots[p][d][0], originY + dots[p][d][1], 4, 4,
                      textureOf("Res/interface/location map/way_1.png"), 1, 1, 1, 1, 50);
        drawPoint(p, originX, originY, hovered);
        // The first hit is kept, so one click chooses at most one point.
        if (hovered && mouseClick == CLICK_LEFT_DOWN && chosen == 0) chosen = p;
    }
    // A pass of its own, so that previews are drawn after all the points and not between them.
    for (int p = 1; p <= MAP_POINT_BOSS; ++p) {
        if (!mapPointHover[p]) continue;
        int x = originX + previewX[p], y = originY + previewY[p];
        drawImage(x, y, 152, 176, textureOf("Res/interface/location map/map_window_4.png"), 1, 1, 1, 1, 50);
        drawImage(x + 12, y + 12, 128, 128, textureOf(previewPicture[p]), 1, 1, 1, 1, 50);
    }

    // Leaving wins over a click in the same frame, because it returns before the choice is used.
    if (heldEsc || pressedBack) {
        locationMapOpen = false;
        gameScreen = SCREEN_MENU;
        sceneTimer = 0;
        return;
    }
    if (chosen != 0) {
        locationIndex = chosen;
        locationMapOpen = false;
        storySceneOpen = true;
    }
}
