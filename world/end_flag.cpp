// The heroine's remark when she reaches the exit flag while the level's
// reward is still owed: the bars slide in and she reminds herself of the
// monsters left behind.
#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/text.h"
#include "rpg/rpg.h"
#include "world/camera.h"
#include "world/map_objects.h"
#include "world/world.h"

bool letterboxWantedByWorld() { return rewardsPending && nearEndFlag; }

void drawEndFlagRemark() {
    if (!rewardsPending || !nearEndFlag || letterbox < 15) return;
    drawTextColored(viewLeft + 16, static_cast<int>(viewTop + screenHeight - 96), 2, "vuzude:", 0.8f, 0.4f, 0.1f, 1);
    if (!player.dead)
        drawTextColored(static_cast<int>(viewLeft + screenWidth / 2 - 240), static_cast<int>(viewTop + screenHeight - 40),
                        2, pickText("i'm supposed to kill all the monsters first...", cp1251("сначала нужно перебить всех чудовищ...")),
                        0.8f, 1.0f, 0.6f, 1);
}
