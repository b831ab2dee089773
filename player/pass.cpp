// With no enemy in the level the entity pass has nobody to interleave the
// heroine with, so she gets her update here, after the boss bar.
#include "enemies/enemies.h"
#include "player/player.h"

void runPlayerPassWhenAlone() {
    if (totalEnemyCount() == 0) updatePlayer(player, PLAYER_SCALE);
}
