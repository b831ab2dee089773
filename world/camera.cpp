// The camera follows the heroine with a look-ahead in the direction she
// faces, always heads for the bottom of the map, and eases by a ninth of
// the gap per frame; behind the map objects the sky and the parallax layers
// of the location are drawn.
#include "world/camera.h"

#include <climits>
#include <cmath>

#include "core/input.h"
#include "core/screen.h"
#include "player/player.h"
#include "render/draw.h"
#include "render/textures.h"
#include "world/level.h"
#include "world/map_objects.h"
#include "world/world.h"

// The clamped top left corner of the window in the world; cameraX and cameraY below are the eased
// centre and may lie past the map's edge.
int viewLeft, viewTop;
int cameraX, cameraY;
int cameraTargetX, cameraTargetY;
// The world y on which the backdrop layers stand: each is drawn four times its size with its
// bottom edge here.
int backgroundBaseY;
float sceneTint = 1.0f;

namespace {

// Layers are drawn in array order, and the first also fixes the height of the sky; a null sky
// leaves the flat colour behind them.
struct Backdrop {
    const char* sky;
    const char* layers[5];
    int layerCount;
};

// Indexed by locationIndex, which counts from 1, so row 0 is a filler.
const Backdrop backdrops[9] = {
    {nullptr, {}, 0},
    {"Res/interface/sky.png",
     {"Res/interface/Forest_background_5.png", "Res/interface/Forest_background_4.png",
      "Res/interface/Forest_background_3.png", "Res/interface/Forest_background_2.png",
      "Res/interface/Forest_background_1.png"},
     5},
    {nullptr,
     {"Res/interface/Forest_background_10.png", "Res/interface/Forest_background_9.png",
      "Res/interface/Forest_background_8.png", "Res/interface/Forest_background_7.png",
      "Res/interface/Forest_background_6.png"},
     5},
    {"Res/interface/sky.png",
     {"Res/interface/Forest_background_15.png", "Res/interface/Forest_background_14.png",
      "Res/interface/Forest_background_13.png", "Res/interface/Forest_background_12.png",
      "Res/interface/Forest_background_11.png"},
     5},
    {"Res/interface/sky.png", {"Res/interface/Castle_background.png"}, 1},
    {"Res/interface/sky.png", {"Res/interface/Castle_background_2.png"}, 1},
    {"Res/interface/sky.png", {"Res/interface/Castle_background_3.png"}, 1},
    {nullptr, {"Res/interface/Hell_1.png", "Res/interface/Hell_3.png", "Res/interface/Hell_4.png"}, 3},
    // the town had no backdrop at all, only the flat sky colour
    {"Res/interface/sky.png",
     {"Res/interface/Town_background_3.png", "Res/interface/Town_background_2.png",
      "Res/interface/Town_background_1.png"},
     3},
};

// Eases toward the target by a ninth of the gap (integer division, so the
// camera settles within 8 pixels).
void ease(int& value, int target) {
    if (target < value) value -= (value - target) / 9;
    if (target > value) value += (target - value) / 9;
}

}  // namespace

// The camera starts four window heights above the heroine, and updateCamera then eases it down
// from there.
void initCameraFromPlayer() {
    cameraX = static_cast<int>(player.x - 0.5f * screenWidth);
    cameraTargetX = cameraX;
    cameraY = cameraTargetY = static_cast<int>(player.y - 4 * screenHeight);
}

// Turns a camera centre into the view's corner. With a map 3000 wide and W = 1000, camX 2800 gives
// 2000, 300 gives 0 and 1200 gives 700. On a map narrower than the window the corner can become
// negative.
void clampView(int camX, int camY, int mapWidth, int mapHeight, int W, int H, int* left, int* top) {
    // the right edge wins over the left, the top over the bottom
    if (camX > mapWidth - W / 2)
        *left = mapWidth - W;
    else if (camX < W / 2)
        *left = 0;
    else
        *left = camX - W / 2;
    if (camY < H / 2)
        *top = 0;
    else if (camY > mapHeight - H / 2)
        *top = mapHeight - H;
    else
        *top = camY - H / 2;
}

// How far a layer slides left within the view. It grows from 0 at the map's left edge to 4 *
// textureWidth - W at the right one, where the layer's end meets the window's. For a texture 500
// wide, a map of 5000 and W = 1000, left = 2000 gives 2000 * 1000 / 4000 = 500.
int parallaxOffset(int left, int textureWidth, int mapWidth, int W) {
    if (left <= 0) return 0;
    // a world exactly one screen wide has no travel to spread the layer over:
    // the layer stays put against the screen
    int travel = mapWidth - W;
    if (travel == 0) return 0;
    float p = static_cast<float>(left) * static_cast<float>(4 * textureWidth - W) / static_cast<float>(travel);
    // Casting a float outside the int range is undefined, so such an offset becomes 0; the negated
    // test catches NaN as well.
    if (!(p > INT_MIN && p < INT_MAX)) return 0;
    return static_cast<int>(p);
}

// The order matters: the view comes from the freshly eased camera, and the world translation and
// the pointer's world position come from that view, so all three agree within the frame.
void updateCamera() {
    int c = player.bodyLeft + player.bodyWidth / 2;
    float lead = (heldShift || joyShift) ? 0.5f * screenWidth : 0.25f * screenWidth;
    cameraTargetX = player.facing == FACING_LEFT ? static_cast<int>(c - lead) : static_cast<int>(c + lead);
    // The target lies half a window below the lowest centre clampView accepts, so the few pixels
    // that easing leaves over do not keep the view off the map's bottom.
    cameraTargetY = mapBottom - mapTop;
    ease(cameraX, cameraTargetX);
    ease(cameraY, cameraTargetY);
    int W = static_cast<int>(screenWidth), H = static_cast<int>(screenHeight);
    clampView(cameraX, cameraY, mapRight - mapLeft, mapBottom - mapTop, W, H, &viewLeft, &viewTop);
    setWorldTranslation(viewLeft, viewTop);
    mouseWorldX = mouseX + viewLeft;
    mouseWorldY = mouseY + viewTop;
}

void drawBackdrop() {
    drawRect(0, 0, 64000, 64000, 0.6f, 0.6f, 0.8f, 1, false, 0, 0, 0, 0, 50);
    // Set before the location check, so that drawMapObjects and the heroine get the rain's tint
    // even where there is no backdrop.
    sceneTint = rainActive ? 0.6f : 1.0f;
    float heroine = rainActive ? 0.6f : 0.8f;
    player.tintR = player.tintG = player.tintB = heroine;
    if (locationIndex < 1 || locationIndex > 8) return;
    const Backdrop& set = backdrops[locationIndex];
    int W = static_cast<int>(screenWidth), H = static_cast<int>(screenHeight);
    float t = sceneTint;
    // The sky is one window in size, follows the view sideways and has its top level with the
    // first layer's, so it needs that layer's height.
    if (set.sky && set.layerCount > 0) {
        int w1, h1;
        getTextureSize(&w1, &h1, textureOf(set.layers[0]));
        drawImage(viewLeft, backgroundBaseY - 4 * h1, W, H, textureOf(set.sky), 1, 1, 1, 1, 50);
    }
    for (int k = 0; k < set.layerCount; ++k) {
        TextureHandle layer = textureOf(set.layers[k]);
        int w, h;
        getTextureSize(&w, &h, layer);
        int p = parallaxOffset(viewLeft, w, mapRight - mapLeft, W);
        drawImage(viewLeft - p, backgroundBaseY - 4 * h, 4.0 * w, 4.0 * h, layer, t, t, t, 1, 50);
    }
}

// Besides drawing, this runs the objects' behaviour: one outside the view is skipped before
// interactWithObject and moveGhost, so neither is called for it here.
void drawMapObjects() {
    int W = static_cast<int>(screenWidth), H = static_cast<int>(screenHeight);
    float t = sceneTint;
    for (int i = 0; i < mapObjectCount; ++i) {
        // Sums are kept in long long so that adding a scaled size to a far position cannot
        // overflow an int.
        long long left = objectWorldLeft(i), top = objectWorldTop(i);
        long long width = 4LL * mapObjectWidth[i], height = 4LL * mapObjectHeight[i];
        if (left + width < viewLeft || left > viewLeft + W || top + height < viewTop || top > viewTop + H) continue;
        const std::string& name = mapObjectImage[i];
        if (name.size() >= 2 && name[0] == 'a' && name[1] == '_') continue;  // markers are never drawn
        interactWithObject(i);
        if (name == "ghost.png") {
            drawSpriteByClock(left, top, width, height, 0, 8, 8, 1, textureOf("Res/animation/Filename2.png"), t, t, t, 1,
                              50, 4);
            // Called after the sprite is drawn from the copied position, so a move made here shows
            // from the next frame on.
            moveGhost(i);
        } else if (name == "shop_1.png") {
            drawSpriteByClock(left, top, width, height, 0, 4, 4, 1, textureOf("Res/animation/diler_stay.png"), t, t, t,
                              1, 50, 4);
        } else {
            drawImage(static_cast<int>(left), static_cast<int>(top), static_cast<double>(width),
                      static_cast<double>(height), mapObjectTexture[i], t, t, t, 1, 50);
        }
    }
}
