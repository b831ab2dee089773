// The head-up display, not built yet.
#include "app/subsystems.h"

void drawBossBarBlock() {}
void drawHud() {}
