// The heroine's pictures and attack sounds. Every update draws exactly one
// picture of her, chosen by her state, before she moves, so the picture
// shows where the previous frame's movement left her.
#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemies.h"
#include "platform/audio.h"
#include "player/player_internal.h"
#include "render/draw.h"
#include "render/textures.h"
#include "world/world.h"

namespace {

// Ties a sheet to its cell count and to the way its texture is found: by path for start-up sheets,
// through sheetTexture for the rest.
struct SheetInfo {
    const char* path;
    int frames;
    bool loadedAtStartup;  // the strike, heal and search sheets are in the start-up list
};

// Indexed by the SHEET_ constants, so the rows must stay in their order. The frame count is also
// the number of cells across the picture, so a wrong one shifts every cell drawn.
const SheetInfo sheets[SHEET_COUNT] = {
    {"Res/animation/Vuzude/run.png", 9, false},
    {"Res/animation/Vuzude/damage.png", 5, false},
    {"Res/animation/vuzude/stay_without_sword.png", 6, false},
    {"Res/animation/vuzude/stay.png", 6, false},
    {"Res/animation/vuzude/attack_YYY.png", 31, false},
    {"Res/animation/vuzude/attack_XXX.png", 15, false},
    {"Res/animation/vuzude/attack_YYX.png", 8, false},
    {"Res/animation/vuzude/attack_XXY.png", 11, false},
    {"Res/animation/vuzude/jump.png", 10, false},
    {"Res/animation/vuzude/shield.png", 6, false},
    {"Res/animation/vuzude/standup.png", 10, false},
    {"Res/animation/vuzude/falling.png", 4, false},
    {"Res/animation/vuzude/up.png", 4, false},
    {"Res/animation/vuzude/ray.png", 8, false},
    {"Res/animation/vuzude/death.png", 12, false},
    {"Res/animation/vuzude/chain.png", 4, true},
    {"Res/animation/vuzude/light_attack.png", 11, true},
    {"Res/animation/hero_head.png", 8, true},
};

// Entries of start-up sheets stay 0, because loadPlayerMedia skips them; read handles through
// playerSheetTexture, not from here.
TextureHandle sheetTexture[SHEET_COUNT];
TextureHandle beamHead, beamSegment;

}  // namespace

int sheetFrames(int sheet) { return sheets[sheet].frames; }

TextureHandle playerSheetTexture(int sheet) {
    if (sheets[sheet].loadedAtStartup) return textureOf(sheets[sheet].path);
    return sheetTexture[sheet];
}

// Only zeroes the handles; no texture is released here. loadPlayerMedia has to run again before
// her sheets or the beam can be drawn.
void forgetPlayerMedia() {
    for (TextureHandle& t : sheetTexture) t = 0;
    beamHead = beamSegment = 0;
}

// Opens her six attack sounds at the volume set at this moment, then loads the pictures that are
// not in the start-up list.
void loadPlayerMedia(PlayerRecord& p) {
    AudioStream** sounds[6] = {&p.soundFastAttack1,  &p.soundFastAttack2,  &p.soundFastAttack3,
                               &p.soundHeavyAttack1, &p.soundHeavyAttack2, &p.soundHeavyAttack3};
    const char* soundPaths[6] = {"res/sound/player/fast_attack_1.mp3",  "res/sound/player/fast_attack_2.mp3",
                                 "res/sound/player/fast_attack_3.mp3",  "res/sound/player/heavy_attack_1.mp3",
                                 "res/sound/player/heavy_attack_2.mp3", "res/sound/player/heavy_attack_3.mp3"};
    for (int i = 0; i < 6; ++i) {
        *sounds[i] = audioOpenStream(soundPaths[i]);
        audioSetVolume(*sounds[i], volume);
    }
    // the frame and the bars of the health display come with her pictures
    loadTexture("Res/animation/Vuzude/point.png");
    loadTexture("Res/animation/Vuzude/Hpbar_1.png");
    loadTexture("Res/animation/vuzude/Hpbar_2.png");
    for (int i = 0; i < SHEET_COUNT; ++i)
        if (!sheets[i].loadedAtStartup) sheetTexture[i] = loadTexture(sheets[i].path);
    beamHead = loadTexture("Res/animation/vuzude/ray_ray.png");
    beamSegment = loadTexture("Res/animation/vuzude/ray_ray_2.png");
}

// Turns animCounter into a cell of a one-row sheet, holding each cell for countsPerFrame counts:
// with 4 counts a cell, count 36 gives cell 9. The counter is passed by value, so asking for a
// frame does not advance it.
int counterFrame(const PlayerRecord& p, int frames, int countsPerFrame) {
    float n = static_cast<float>(frames);
    return selectSpriteCell(0, n, n, 1, countsPerFrame, p.animCounter).frame;
}

// Draws one chosen cell. The frame goes in as a local counter at one count per cell, so the sprite
// call picks exactly that cell and p.animCounter stays untouched. The jump sheet is drawn at p.y,
// the other sheets 2 * s lower.
void drawPlayerFrame(PlayerRecord& p, float s, int sheet, int frame, bool atTop) {
    float n = static_cast<float>(sheets[sheet].frames);
    double y = atTop ? p.y : p.y + 2 * s;
    int counter = frame;
    if (p.facing == FACING_LEFT)
        drawSpriteByCounterMirrored(p.x, y, p.drawWidth, p.drawHeight, 0, n, n, 1, playerSheetTexture(sheet), p.tintR,
                                    p.tintG, p.tintB, 1, 50, 1, &counter);
    else
        drawSpriteByCounter(p.x, y, p.drawWidth, p.drawHeight, 0, n, n, 1, playerSheetTexture(sheet), p.tintR, p.tintG,
                            p.tintB, 1, 50, 1, &counter);
    p.animFrame = frame;
}

// Runs on the clock instead of animCounter, so the idle loop needs no counter reset and leaves
// animFrame as it was. Both standing sheets have 6 cells, which is why the number is written out.
static void drawStanding(PlayerRecord& p, float s) {
    int sheet = locationIndex == 1 && introClock() > 420 ? SHEET_STAY_WITHOUT_SWORD : SHEET_STAY;
    if (p.facing == FACING_LEFT)
        drawSpriteByClockMirrored(p.x, p.y + 2 * s, p.drawWidth, p.drawHeight, 0, 6, 6, 1, playerSheetTexture(sheet),
                                  p.tintR, p.tintG, p.tintB, 1, 50, 12);
    else
        drawSpriteByClock(p.x, p.y + 2 * s, p.drawWidth, p.drawHeight, 0, 6, 6, 1, playerSheetTexture(sheet), p.tintR,
                          p.tintG, p.tintB, 1, 50, 12);
}

void drawBeamPictures(const PlayerRecord& p) {
    int c = p.bodyLeft + p.bodyWidth / 2;
    int m = p.bodyTop + p.bodyHeight / 2 - 16;
    // Each segment is 4 pixels wide, so the row is about screenHeight pixels long: a height of 768
    // gives 192 segments.
    int segments = static_cast<int>(screenHeight / 4);
    int zero = 0;
    if (p.facing == FACING_RIGHT) {
        // The head is 284 wide and ends at c + 460, exactly where the first segment begins; change
        // one offset and the other must follow.
        drawImage(c + 176, m, 284, 60, beamHead, 1, 1, 1, 1, 50);
        for (int i = 0; i < segments; ++i) drawImage(c + 460 + 4 * i, m, 4, 60, beamSegment, 1, 1, 1, 1, 50);
    } else {
        // Here end is the head's left edge, and the segments run leftwards from it. With bodyLeft
        // 500 and bodyWidth 64 it is 500 - 32 - 348 = 120: the head covers 120 to 404 and the
        // first segment starts at 116.
        int end = p.bodyLeft - p.bodyWidth / 2 - 348;
        drawSpriteByCounterMirrored(end, m, 284, 60, 0, 1, 1, 1, beamHead, 1, 1, 1, 1, 50, 1, &zero);
        for (int i = 0; i < segments; ++i) drawImage(end - 4 * (i + 1), m, 4, 60, beamSegment, 1, 1, 1, 1, 50);
    }
}

// Picks the jump cell and also moves jumpState on, at most one state per call. The crouch lasts
// until count 12 and the take-off until count 16; from then on vy chooses the picture.
static void drawJump(PlayerRecord& p, float s) {
    int f = counterFrame(p, 10, 4);
    switch (p.jumpState) {
        case JUMP_CROUCH:
            if (f >= 3) {
                p.jumpState = JUMP_TAKEOFF;
                f = 3;
            }
            break;
        case JUMP_TAKEOFF:
            if (f >= 4) {
                p.jumpState = JUMP_AIRBORNE;
                f = p.vy < 0 ? 4 : 6;
            } else {
                f = 3;
            }
            break;
        case JUMP_AIRBORNE:
            // Cell 4 while rising, cell 6 otherwise; negative vy is upwards.
            f = p.vy < 0 ? 4 : 6;
            break;
        default: {
            // Landing shows cells 7, 8 and 9 for 12 counts each and ends at count 36. The counter
            // must start from 0 for this state, or cells are skipped.
            int step = p.animCounter / 12;
            if (step >= 3) {
                p.jumpState = JUMP_NONE;
                drawStanding(p, s);
                return;
            }
            f = 7 + step;
        }
    }
    drawPlayerFrame(p, s, SHEET_JUMP, f, true);
}

// A chain of priorities: the first state that applies draws the picture and returns, so moving a
// block changes what interrupts what. Several blocks also end their own state on their last cell,
// so skipping this call would leave her stuck in it.
void drawAction(PlayerRecord& p, float s) {
    if (anySkillRunning(p)) {
        runSkillFrame(p, s);
        return;
    }
    // Killed in the air, she lies down where she lands instead of standing
    // up first.
    if (p.dead && p.launched != 0 && p.landedFromLaunch != 0) p.launched = 0;
    if (p.launched != 0) {
        // Until landedFromLaunch is set she shows the flight pictures; afterwards the stand-up
        // sheet plays, and launched is cleared only at its cell 9.
        if (p.landedFromLaunch != 0) {
            int f = counterFrame(p, 10, 3);
            drawPlayerFrame(p, s, SHEET_STANDUP, f, false);
            if (f == 9) p.launched = 0;
        } else {
            drawPlayerFrame(p, s, p.vy < 0 ? SHEET_UP : SHEET_FALLING, counterFrame(p, 4, 3), false);
        }
        return;
    }
    // Staggering counts down here, one per drawn picture, and cancels combo, jump and skills. The
    // 15 frames an arrow gives equal one pass of the sheet, 5 cells of 3 counts.
    if (p.hurtFrames > 0) {
        drawPlayerFrame(p, s, SHEET_DAMAGE, counterFrame(p, 5, 3), false);
        p.hurtFrames -= 1;
        p.comboState = COMBO_NONE;
        p.jumpState = JUMP_NONE;
        p.skillRay = p.skillHeal = p.skillStrike = false;
        return;
    }
    if (p.dead) {
        int f = counterFrame(p, 12, 4);
        if (f >= 8) {
            // held on the fallen picture: the update's step brings it back to 8
            f = 8;
            p.animCounter = 8 * 4 - 1;
        }
        drawPlayerFrame(p, s, SHEET_DEATH, f, false);
        return;
    }
    if (wakeUpRunning()) {
        // Set again on each update, which pins the intro clock while she wakes. As long as the
        // delay step returns true the counter is held at 0, and so is the first cell.
        setIntroClock(7260);
        if (wakeUpDelayStep()) p.animCounter = 0;
        int f = counterFrame(p, 10, 6);
        drawPlayerFrame(p, s, SHEET_STANDUP, f, false);
        if (f == 9) endWakeUp();
        return;
    }
    if (searchRequested()) {
        // searchStarted makes the counter restart once per request rather than on each update.
        if (p.searchStarted == 0) {
            p.animCounter = 0;
            p.searchStarted = 1;
        }
        int f = counterFrame(p, 8, 4);
        drawPlayerFrame(p, s, SHEET_SEARCH, f, false);
        // The head is thrown from a third of the way down her body. Ending the request in the same
        // update keeps the held cell from throwing a second one.
        if (f == 7) {
            addThrownHead(static_cast<float>(p.bodyLeft + p.bodyWidth / 2),
                          static_cast<float>(p.bodyTop + p.bodyHeight / 3), p.facing == FACING_RIGHT ? 1 : -1,
                          static_cast<int>(playerDamageBase(p)));
            endSearchRequest();
            p.searchStarted = 0;
        }
        return;
    }
    // Raising takes until cell 5, count 10. takeHits blocks only in GUARD_UP, so she can still be
    // hurt during these counts.
    if (p.guardState == GUARD_RAISING) {
        int f = counterFrame(p, 6, 2);
        drawPlayerFrame(p, s, SHEET_SHIELD, f, false);
        if (f == 5) p.guardState = GUARD_UP;
        return;
    }
    if (p.guardState == GUARD_UP) {
        drawPlayerFrame(p, s, SHEET_SHIELD, 5, false);
        return;
    }
    // Asked only here, after the states above have returned, so a press cannot start a combo
    // during a skill, a stagger or a guard. A new combo draws its first cell in this same update.
    startComboFromInput(p);
    if (p.comboState != COMBO_NONE) {
        runComboStage(p, s);
        return;
    }
    if (p.jumpState == JUMP_NONE && walkInputCounts(p) && (heldA || joyA || heldD || joyD)) {
        drawPlayerFrame(p, s, SHEET_RUN, counterFrame(p, 9, 4), false);
        return;
    }
    if (p.jumpState != JUMP_NONE) {
        drawJump(p, s);
        return;
    }
    drawStanding(p, s);
}
