// The skeleton archer: walks in until the heroine is within 640 pixels, then
// stands and shoots. Always turned toward her; blows push it, never lift it.
#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

// Thinking decides and drawing carries out: archerThinks starts an attack once keepRange allows
// it, and drawArcher plays it until a set frame of the animation sends off the arrow. Death and
// stun are handled before the attack, so no arrow is released on those draws.
const EnemySheet archerSheets[ARCHER_SHEET_COUNT] = {
    {"Res/animation/skelet_archer/skelet_archer_stay.png", 10, 12},
    {"Res/animation/skelet_archer/skelet_archer_walk.png", 10, 7},
    {"Res/animation/skelet_archer/skelet_archer_attack.png", 10, 5},
    {"Res/animation/skelet_archer/skelet_archer_damage.png", 8, 4},
    {"Res/animation/skelet_archer/skelet_archer_death.png", 7, 7},
};

// a dying or dead archer faces left
void archerTurns(EnemyRecord& e, int p, int c) { e.facingLeft = !(c < p && e.hp > 0); }

static void archerShot(EnemyRecord& e, bool toLeft, int boxCenter) {
    e.frame = drawByCounter(e, ENEMY_ARCHER, ARCHER_ATTACK, &e.animCounter, toLeft);
    int f = e.frame;
    if (f == 9) e.cooldown = 60;
    // Frame 7 may be drawn more than once; the flag holds it to one arrow until frame 1 arms the
    // next.
    if (f == 7 && !e.shotDone) {
        playEnemyStrikeSound();
        addArrow(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(boxCenter),
                 static_cast<float>(e.boxY + e.boxH / 2), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)));
        e.shotDone = true;
    }
    if (f == 1) e.shotDone = false;
}

void drawArcher(EnemyRecord& e, int p, int c) {
    if (drawDeath(e, ENEMY_ARCHER, ARCHER_DEATH, e.facingLeft)) return;
    if (e.stunTimer > 0) {
        easeStunSpeed(e);
        // The timer drops once per draw, and while it lasts the attack and walk branches below are
        // not reached.
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, ENEMY_ARCHER, ARCHER_DAMAGE, &e.animCounter, !(c < p));
    } else if (attacking(e)) {
        archerShot(e, e.attackState == ATTACK_LEFT, c);
    } else if (e.vx != 0) {
        drawByClock(e, ENEMY_ARCHER, ARCHER_WALK, e.facingLeft);
    } else {
        drawByClock(e, ENEMY_ARCHER, ARCHER_STAY, e.facingLeft);
    }
}

void archerThinks(EnemyRecord& e, int p, int c) {
    if (!keepRange(e, p, c, 1000, 640)) return;
    // Her facing settles a tie: with both at x 500 the shot goes left if she faces right, and
    // right otherwise.
    bool toRight = player.facing == FACING_RIGHT ? e.x < player.x : e.x <= player.x;
    startAttack(e, toRight ? ATTACK_RIGHT : ATTACK_LEFT);
    idleBrake(e);
}
