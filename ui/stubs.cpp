// Menu steps that are not built yet. Until the title menu exists the menu
// screen shows its background and the pointer.
#include "app/input.h"
#include "app/shell.h"
#include "app/subsystems.h"
#include "app/textures.h"
#include "render/draw.h"

void runMenuScreen() {
    drawImage(0, 0, screenWidth, screenHeight, textureOf("Res/menu/menu.png"), 1, 1, 1, 1, 50);
    drawImage(static_cast<int>(mouseX), static_cast<int>(mouseY), 24, 24, textureOf("Res/interface/kursor.png"), 1, 1,
              1, 1, 50);
}
void runExitOverlay() {}
void runDeathPrompt() {}
void dumpUiState(JsonWriter&) {}
