// The heroine's face: one record, updated and drawn once per frame of level
// play, and the hooks the shell calls.
#pragma once

struct AudioStream;

const float PLAYER_SCALE = 4.0f;  // the update's scale s: 12·s is 48 pixels per frame
const float MAX_STAMINA = 90;

// comboState values
const int COMBO_NONE = 0;
const int COMBO_Y = 1, COMBO_YY = 2, COMBO_YYY = 3, COMBO_YYX = 4;
const int COMBO_X = 5, COMBO_XX = 6, COMBO_XXX = 7, COMBO_XXY = 8;

// jumpState values
const int JUMP_NONE = 0, JUMP_CROUCH = 1, JUMP_TAKEOFF = 2, JUMP_AIRBORNE = 3, JUMP_LANDING = 4;

// guardState values
const int GUARD_NONE = 0, GUARD_RAISING = 1, GUARD_UP = 2;

// facing values
const int FACING_LEFT = 0, FACING_RIGHT = 1;

struct PlayerRecord {
    float x, y;  // top-left of the picture; it is drawn at y + 2·s
    float vy, vx;
    float drawWidth, drawHeight;
    float collisionWidth, collisionHeight;
    float collisionOffsetX, collisionOffsetY;  // terrain box left = x − offsetX, top = y − offsetY
    int facing;  // FACING_LEFT, FACING_RIGHT
    int comboState;
    int queuedCombo;
    int animCounter;
    int animFrame;  // the frame the last counted drawing showed
    int jumpState;
    int guardState;
    int hurtFlashFrames;
    int blockFlashFrames;
    float hp;
    float st;
    float power;
    float hpRegen;
    int maxHp;
    int level;
    int initialised;
    int launched;
    int landedFromLaunch;
    float tintR, tintG, tintB;
    bool dead;
    bool comboHit;
    bool skillRay, skillHeal, skillStrike;
    int hpPotionTicks, stPotionTicks;  // −1 or below: no potion running
    // The body box everybody else aims at, published at the end of every update.
    int bodyLeft, bodyTop, bodyWidth, bodyHeight;
    int hurtFrames;
    float bonusHp, bonusSt, bonusMp, bonusAt, bonusArmor, bonusHpRegen, bonusMpRegen, bonusStRegen;
    AudioStream* soundFastAttack1;
    AudioStream* soundFastAttack2;
    AudioStream* soundFastAttack3;
    AudioStream* soundHeavyAttack1;
    AudioStream* soundHeavyAttack2;
    AudioStream* soundHeavyAttack3;
    // Which strike frame of the current stage has struck; lets the stages
    // that strike on two frames strike on both.
    int comboHitFrame;
    int searchStarted;  // the dead-man search picture has started playing
};

extern PlayerRecord player;

// One frame of the heroine: stats, hits taken, input, combat, drawing, movement.
void updatePlayer(PlayerRecord& p, float s);

// Start-up values of the record (every field, sounds not opened).
void resetPlayerToStartup(PlayerRecord& p);
// Before every location: back at (1600, 3600), still, no stamina, full health.
void placePlayerForLocation(PlayerRecord& p);
// The level's picture and terrain sizes (600 × 600, 320 × 288, offsets −240, −160).
void setPlayerLevelSizes(PlayerRecord& p);
// The body box from the current position and sizes.
void publishBodyBox(PlayerRecord& p);
// Its centre, which the camera follows and the exit flag measures from.
int playerBodyCenterX(const PlayerRecord& p);
int playerBodyCenterY(const PlayerRecord& p);
// The damage base of every blow: power + equipment attack.
float playerDamageBase(const PlayerRecord& p);

// The hooks the shell calls.
struct JsonWriter;
void initPlayerConstants();        // start-up step 13
void updatePlayerBodySizes();      // play block 4
bool letterboxWantedByPlayer();    // the heroine is dead
void runPlayerPassWhenAlone();     // play block 10: all enemy tables empty
void dumpPlayerState(JsonWriter& j);
