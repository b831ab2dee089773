#include "ui/exit_overlay.h"

#include <string>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/text.h"
#include "story/story.h"
#include "ui/ui.h"
#include "world/world.h"

int escHoldFrames;

static const int EXIT_RIM_DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
static const int EXIT_RIM_DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

namespace {

// Back on the menu the level's fade-in must be over: left running, it would
// add back every frame the story fade takes away, and the fade to the hero
// page would never end.
void returnToMenu() {
    gameScreen = SCREEN_MENU;
    fadeInActive = false;
    crossfadeMusic(musicMenu, 120, 240);
}

}  // namespace

const char* exitDots(int n) {
    int m = n % 20;
    if (m < 5) return "";
    if (m < 10) return ".";
    if (m < 15) return "..";
    return "...";
}

float exitAlpha(int n) {
    if (n < 20) return n / 40.0f + 0.5f;
    if (n < 40) return 1 - (n - 20) / 40.0f;
    return (n - 40) / 40.0f + 0.5f;
}

void runExitOverlay() {
    if (!heldEsc) {
        escHoldFrames = 0;
        return;
    }
    int n = ++escHoldFrames;
    if (n < 60) {
        std::string word = std::string("exit") + exitDots(n);
        int x = static_cast<int>(0.5f * screenWidth + viewLeft), y = static_cast<int>(0.5f * screenHeight + viewTop);
        float a = exitAlpha(n);
        // a pale rim one font pixel wide keeps the black word legible on the
        // dark castle and hell backdrops as on the bright forest
        for (int k = 0; k < 8; ++k)
            drawTextCentered(x + EXIT_RIM_DX[k] * 6, y + EXIT_RIM_DY[k] * 6, 6, word.c_str(), 0.93f, 0.88f, 0.72f, a);
        drawTextCentered(x, y, 6, word.c_str(), 0, 0, 0, a);
        return;
    }
    introTimer = 0;
    escHoldFrames = 0;
    returnToMenu();
    audioStop(soundRain);
}

void runDeathPrompt() {
    if (!player.dead || letterbox != 15 || wellUsed) return;
    drawTextCentered(static_cast<int>(viewLeft + 0.5f * screenWidth), static_cast<int>(viewTop + screenHeight - 40), 2,
                     pickText("(press space)", cp1251("(нажмите пробел)")), 0.8f, 1.0f, 0.6f, 1.0f);
    if (heldSpace) returnToMenu();
}
