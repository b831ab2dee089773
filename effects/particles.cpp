/*
 * Runs two fixed pools of fading squares, one for blows and one for rain splashes, and the rain
 * that feeds the second. emitParticle fills a free slot, and updateParticles draws, moves and ages
 * the pool until life reaches 0, which frees the slot again. updateRain moves the drops, turns
 * each landing into splash particles and sends the drop back above the view. seedRain has to fill
 * the drop tables before the rain first runs.
 */
#include "effects/particles.h"

#include <cstdlib>

#include "core/json.h"
#include "core/screen.h"
#include "core/settings.h"
#include "effects/effects.h"
#include "player/player.h"
#include "render/draw.h"
#include "world/world.h"

// The spray of a blow is bigger than a splash of rain and carries a rim: 4
// pixels of dark grey behind the bodies vanished on every backdrop.
ParticleSystem hitParticles = {2000, 6};
ParticleSystem rainParticles = {1000, 4};

float dropX[RAIN_DROP_COUNT], dropY[RAIN_DROP_COUNT];
float dropSize[RAIN_DROP_COUNT];
float dropSpeed[RAIN_DROP_COUNT];

bool hitParticlesWanted() { return bloodEnabled && particlesEnabled; }

// Takes the first slot whose life is 0; a full pool drops the particle. Life must be a whole
// number, since it falls by 1 a frame and only exactly 0 frees the slot. spread must be positive:
// 1000 shifts each speed by up to 0.999 either way. Note that vy comes before vx.
void emitParticle(ParticleSystem& s, int x, int y, float vy, float vx, float life, int spread, float r, float g,
                  float b) {
    int i = 0;
    while (i < s.poolSize && s.life[i] != 0) ++i;
    if (i >= s.poolSize) return;
    s.px[i] = static_cast<float>(x);
    s.py[i] = static_cast<float>(y);
    float a = (std::rand() % spread) / 1000.0f;
    float c = (std::rand() % spread) / 1000.0f;
    s.pvy[i] = vy + a - c;
    a = (std::rand() % spread) / 1000.0f;
    c = (std::rand() % spread) / 1000.0f;
    s.pvx[i] = vx + a - c;
    s.life[i] = life;
    s.maxLife[i] = life;
    s.pr[i] = r;
    s.pg[i] = g;
    s.pb[i] = b;
    // From -28 to 35, so that particles of one burst come to rest at different heights.
    s.floorOffset[i] = static_cast<float>((std::rand() % 64) - 28);
}

void updateParticles(ParticleSystem& s, float stopSpeed) {
    for (int i = 0; i < s.poolSize; ++i) {
        // a slot never used has maxLife 0: it is as invisible as a spent one
        float alpha = s.maxLife[i] != 0 ? 1 - (s.maxLife[i] - s.life[i]) / s.maxLife[i] : 0;
        drawRect(s.px[i], s.py[i], s.squareSize, s.squareSize, s.pr[i], s.pg[i], s.pb[i], alpha, false, 0, 0, 0, 0, 50);
        s.py[i] += s.pvy[i];
        s.px[i] += s.pvx[i];
        if (-stopSpeed < s.pvx[i] && s.pvx[i] < stopSpeed) s.pvx[i] = 0;
        if (-stopSpeed < s.pvy[i] && s.pvy[i] < stopSpeed) s.pvy[i] = 0;
        if ((s.pvy[i] != 0 || s.pvx[i] != 0) && s.life[i] != 0) {
            if (s.pvx[i] > 0)
                s.pvx[i] -= std::abs(s.pvx[i]) / 24;
            else if (s.pvx[i] < 0)
                s.pvx[i] += std::abs(s.pvx[i]) / 24;
            // The position has already moved, so adding pvy again looks one step ahead. On a hit
            // both speeds become 0, which skips this block from then on: the particle lies still,
            // without gravity, until its life runs out.
            if (isSolidAt(static_cast<float>(static_cast<int>(s.px[i])),
                          static_cast<float>(static_cast<int>(s.floorOffset[i] + s.py[i] + s.pvy[i])))) {
                s.pvy[i] = 0;
                s.pvx[i] = 0;
            } else {
                s.pvy[i] += 0.1f;
            }
        }
        if (s.life[i] > 0) s.life[i] -= 1;
    }
}

void drawParticleRims(const ParticleSystem& s) {
    for (int i = 0; i < s.poolSize; ++i) {
        // Skipping free slots also keeps the division below away from a maxLife of 0.
        if (s.life[i] == 0) continue;
        float alpha = 1 - (s.maxLife[i] - s.life[i]) / s.maxLife[i];
        drawRect(s.px[i] - 2, s.py[i] - 2, s.squareSize + 4, s.squareSize + 4, 0.08f, 0.06f, 0.1f, alpha, false, 0, 0,
                 0, 0, 50);
    }
}

void clearParticles(ParticleSystem& s) {
    for (int i = 0; i < PARTICLE_SLOTS; ++i) {
        s.px[i] = s.py[i] = s.pvy[i] = s.pvx[i] = 0;
        s.life[i] = s.maxLife[i] = 0;
        s.pr[i] = s.pg[i] = s.pb[i] = 0;
        s.floorOffset[i] = 0;
    }
}

int liveParticleCount(const ParticleSystem& s) {
    int n = 0;
    for (int i = 0; i < s.poolSize; ++i)
        if (s.life[i] != 0) ++n;
    return n;
}

void updateParticleSystems() {
    // While the rain is off its splashes are neither drawn nor aged.
    if (rainActive) updateParticles(rainParticles, 0.01f);
}

void updateHitParticles() {
    // The rims go first so that they lie under all the squares; a 6-pixel square gets a 10-pixel
    // rim.
    drawParticleRims(hitParticles);
    updateParticles(hitParticles, 0.01f);
}

// ---- rain ----

// A drop's x: two screens wide around the heroine, or three when that lands
// left of the world.
static float dropStartX(int spanScreens) {
    float w = screenWidth;
    // At a width of 1280 and a span of 2 this gives -1280 to 1279 around player.x.
    float x = static_cast<float>(std::rand() % static_cast<int>(spanScreens * w)) - w + player.x;
    if (x < 0) x = static_cast<float>(std::rand() % static_cast<int>(3 * w)) - w + player.x;
    return x;
}

void seedRain() {
    float h = screenHeight;
    for (int i = 0; i < RAIN_DROP_COUNT; ++i) {
        dropSize[i] = static_cast<float>((std::rand() % 4) + 1);
        // Bigger drops can fall faster: size 1 gives 15 to 19 pixels a frame, size 4 gives 15 to
        // 31.
        dropSpeed[i] = (std::rand() % 5) * dropSize[i] + 15;
        dropX[i] = dropStartX(2);
        dropY[i] = static_cast<float>(viewTop - (std::rand() % static_cast<int>(h)) - 8);
        if (dropY[i] < 0) dropY[i] = 0;
    }
}

void updateRain() {
    static const float STREAK_ALPHA[7] = {0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f};
    float w = screenWidth, h = screenHeight;
    for (int i = 0; i < RAIN_DROP_COUNT; ++i) {
        dropY[i] += dropSpeed[i];
        dropX[i] -= 2;
        if (viewLeft <= dropX[i] && dropX[i] <= viewLeft + w && viewTop - 8 <= dropY[i] && dropY[i] <= viewTop + h) {
            // A streak is seven squares stacked upwards, from alpha 0.1 at the top (k = 6) to 0.8
            // at the drop itself (k = 0).
            for (int k = 6; k >= 0; --k)
                drawRect(dropX[i], dropY[i] - k * dropSize[i], dropSize[i], dropSize[i], 0.3f, 0.3f, 0.7f,
                         STREAK_ALPHA[6 - k], false, 0, 0, 0, 0, 50);
        }
        // The probe lies between 36 pixels above dropY and 72 below it, drawn anew each frame, so
        // drops land at varying depths. Those that meet no ground are given up 1000 pixels below
        // the heroine.
        int probeY = static_cast<int>(dropY[i] + 8 - 4 * (std::rand() % 28) + 64);
        bool landed = isSolidAt(static_cast<float>(static_cast<int>(dropX[i])), static_cast<float>(probeY)) ||
                      dropY[i] > player.y + 1000;
        if (!landed) continue;
        if (particlesEnabled)
            for (int n = 0; n < 3; ++n)
                emitParticle(rainParticles, static_cast<int>(dropX[i]), static_cast<int>(dropY[i] + 8), -1, 0, 20,
                             1000, 0.3f, 0.3f, 0.7f);
        dropX[i] = dropStartX(3);
        dropY[i] = static_cast<float>(viewTop - (std::rand() % static_cast<int>(h)) - 8);
        dropSize[i] = static_cast<float>((std::rand() % 4) + 1);
        dropSpeed[i] = (std::rand() % 5) * dropSize[i] + 15;
        if (dropY[i] < 0) dropY[i] = 0;
    }
}

void updateRainIfActive() {
    if (rainActive) updateRain();
}
