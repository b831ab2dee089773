// The skeleton: a melee walker that swings twice per attack and may lose its
// head to a blow, then runs to where the head landed and puts it back on.
#include <cmath>
#include <cstdlib>

#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"
#include "world/world.h"

// Drawing and thinking share the work: the draw step picks an animation and also moves the state
// on, since blows, the cooldown and the end of the head pickup are tied to frame numbers. The
// headless flag links both sides. Losing the head sets it, thinking then steers the body to the
// head instead of fighting, and drawing the pickup to its end clears it.
const EnemySheet skeletonSheets[SKELETON_SHEET_COUNT] = {
    {"Res/animation/skelet/skelet_stay.png", 10, 12},  {"Res/animation/skelet/skelet_walk.png", 10, 7},
    {"Res/animation/skelet/skelet_run.png", 8, 5},     {"Res/animation/skelet/skelet_attack.png", 16, 5},
    {"Res/animation/skelet/skelet_damage.png", 8, 6},  {"Res/animation/skelet/skelet_death.png", 7, 7},
    {"Res/animation/skelet/skelet_head.png", 8, 12},
};

void skeletonShakesOffStun(EnemyRecord& e, int, int) {
    if (e.headless) e.stunTimer = 0;
}

// One blow in 25 knocks the head off; it flies away from her.
void skeletonLosesHead(EnemyRecord& e) {
    // A body already without its head returns here, so a second blow cannot restart the head's
    // flight.
    if (e.headless || std::rand() % 25 != 0) return;
    e.headVy = -8;
    e.headless = true;
    int c = e.boxX + e.boxW / 2;
    e.headVx = heroineBodyCenterX() < c ? 32.0f : -32.0f;
    e.headX = static_cast<float>(c);
    e.headY = static_cast<float>(e.boxY);
}

static void skeletonSwing(EnemyRecord& e, bool toLeft) {
    e.frame = drawByCounter(e, ENEMY_SKELETON, SKELETON_ATTACK, &e.animCounter, toLeft);
    int f = e.frame;
    if (f == 13) e.cooldown = 60;
    // The flag lets a swing strike once even if its frame is drawn several times; frame 1 arms the
    // blow on frame 5, and frame 6 arms the one on frame 11.
    if ((f == 5 || f == 11) && !e.strikeDone) {
        strikeFrom(e, toLeft);
        e.strikeDone = true;
    }
    if (f == 1 || f == 6) e.strikeDone = false;
}

void drawSkeleton(EnemyRecord& e, int, int) {
    if (drawDeath(e, ENEMY_SKELETON, SKELETON_DEATH, e.facingLeft)) return;
    if (drawMeleeStun(e, ENEMY_SKELETON, SKELETON_DAMAGE)) return;
    if (attacking(e)) {
        skeletonSwing(e, e.attackState == ATTACK_LEFT);
    } else if (e.vx != 0) {
        drawByClock(e, ENEMY_SKELETON, e.headless ? SKELETON_RUN : SKELETON_WALK, e.facingLeft);
    } else if (e.pickingUpHead) {
        e.frame = drawByCounter(e, ENEMY_SKELETON, SKELETON_HEAD_PICKUP, &e.animCounter, e.facingLeft);
        if (e.frame == 7) {
            e.pickingUpHead = false;
            e.headless = false;
        }
    } else {
        drawByClock(e, ENEMY_SKELETON, SKELETON_STAY, e.facingLeft);
    }
}

// Headless: the heroine is ignored; the body runs to its head.
static void headlessBody(EnemyRecord& e) {
    // drawSkeleton tests for an attack before the pickup, so an attack left running would keep the
    // pickup from being drawn and finished.
    e.attackState = ATTACK_NONE;
    int c = e.boxX + e.boxW / 2;
    if (std::fabs(c - e.headX) < 4) {
        // The speed is tested before it is zeroed, so a body that arrives running stops on this
        // call and can start the pickup on the next.
        if (!e.pickingUpHead && e.vx == 0) e.pickingUpHead = true;
        e.vx = 0;
    } else {
        float top = 12 + e.speedBonus / 1000;
        if (e.headX > c) {
            e.facingLeft = false;
            e.vx += 2;
            if (e.vx > top) e.vx = top;
        }
        if (e.headX < c) {
            e.facingLeft = true;
            e.vx -= 2;
            if (e.vx < -top) e.vx = -top;
        }
    }
    if (!e.pickingUpHead)
        drawImage(static_cast<int>(e.headX), static_cast<int>(e.headY), 28, 40,
                  textureOf("Res/animation/skelet/head.png"), 1, 1, 1, 1, 50);
    // The probe is the middle of the 28 by 40 image, one step ahead; at a wall, 32 becomes -16 and
    // the head does not move sideways on this call.
    if (!isSolidAt(static_cast<float>(static_cast<int>(e.headX + 14 + e.headVx)),
                   static_cast<float>(static_cast<int>(e.headY + 20))))
        e.headX += e.headVx;
    else
        e.headVx = -0.5f * e.headVx;
    if (e.headVx > 0) e.headVx -= 0.1f;
    if (e.headVx < 0) e.headVx += 0.1f;
    if (!isSolidAt(static_cast<float>(static_cast<int>(e.headX + 14)),
                   static_cast<float>(static_cast<int>(e.headY + 20 + e.headVy)))) {
        e.headY += e.headVy;
        e.headVy += 0.6f;
    } else {
        e.headVx = -0.5f * e.headVx;
        if (e.headVy <= 0.6f) e.headVy = 0;
    }
}

void skeletonThinks(EnemyRecord& e, int, int) {
    if (e.headless)
        headlessBody(e);
    else
        meleeThink(e, 6);
}

void keepSkeletonHeadInside(EnemyRecord& e) {
    float w = static_cast<float>(mapRight - mapLeft);
    // The lower bound comes last, so on a map narrower than 64 the head ends at 0.
    if (e.headX > w - 64) e.headX = w - 64;
    if (e.headX < 0) e.headX = 0;
}
