// Particle systems and the rain. A particle is a 4 × 4 coloured square that
// flies, slows, falls, sticks to solid ground and fades out over its life.
// The game has two pools: hitParticles (the spray of struck enemies and the
// heroine's blood) and rainParticles (splashes of landing drops).
#pragma once

const int PARTICLE_SLOTS = 20000;

struct ParticleSystem {
    int poolSize;      // slots in use: the first poolSize
    float squareSize;  // side of the square drawn, pixels
    float px[PARTICLE_SLOTS], py[PARTICLE_SLOTS];
    float pvy[PARTICLE_SLOTS], pvx[PARTICLE_SLOTS];
    float life[PARTICLE_SLOTS];  // frames left; 0 = free
    float maxLife[PARTICLE_SLOTS];
    float pr[PARTICLE_SLOTS], pg[PARTICLE_SLOTS], pb[PARTICLE_SLOTS];
    float floorOffset[PARTICLE_SLOTS];  // −28 .. 35, shifts where it meets the ground
};

extern ParticleSystem hitParticles;   // poolSize 2000, 6-pixel squares with rims
extern ParticleSystem rainParticles;  // poolSize 1000, 4-pixel squares
// The chips of bone that fly from a struck enemy.
const float BONE_R = 0.9f, BONE_G = 0.86f, BONE_B = 0.74f;

// Takes the first free slot of the pool; a full pool emits nothing. spread is
// in thousandths of a pixel per frame and must be above 0.
void emitParticle(ParticleSystem& system, int x, int y, float vy, float vx, float life, int spread, float r,
                  float g, float b);
// Draws, moves and ages every slot of the pool, free or not.
void updateParticles(ParticleSystem& system, float stopSpeed);
// A dark square two pixels larger on every side behind each live particle,
// drawn for the whole pool before updateParticles draws the particles, so a
// clump of them reads as one outlined spray on any backdrop.
void drawParticleRims(const ParticleSystem& system);
// Every slot free again (tests; the game never resets the pools).
void clearParticles(ParticleSystem& system);
int liveParticleCount(const ParticleSystem& system);

// Emitters' gates: hit particles need both the blood and particle settings.
bool hitParticlesWanted();

// Rain drops: dropY is the bottom of the streak.
const int RAIN_DROP_COUNT = 500;
extern float dropX[RAIN_DROP_COUNT], dropY[RAIN_DROP_COUNT];
extern float dropSize[RAIN_DROP_COUNT];   // 1 .. 4
extern float dropSpeed[RAIN_DROP_COUNT];  // pixels per frame downward

// seedRain (effects/effects.h) places every drop anew.
// Moves, draws and recycles the drops.
void updateRain();
