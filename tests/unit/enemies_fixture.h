// Shared set-up of the enemy and effect tests: an empty level of 8000 × 4000
// pixels with a floor, a heroine far away, and no tables left over from
// another test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "effects/damage_numbers.h"
#include "effects/particles.h"
#include "enemies/attacks.h"
#include "enemies/enemy.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"
#include "standins/gl_record.h"
#include "world/collision.h"
#include "world/level.h"
#include "world/map_objects.h"

const int TEST_FLOOR_Y = 3200;  // top of the solid floor

class EnemyTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool texturesLoaded = false;
        if (!texturesLoaded) {
            loadAllTextures();
            loadEnemySheets(ENEMY_BOSS);
            texturesLoaded = true;
        }
        resetGlRecord();
        clearEnemyTables();
        enemySortPending = false;
        allEnemiesDefeated = false;
        clearSweeps();
        enemyAttackCount = 0;
        spellCount = 0;
        playerProjectileCount = 0;
        clearDamageNumbers();
        clearParticles(hitParticles);
        clearParticles(rainParticles);
        clearCollisionGrid();
        mapLeft = 0;
        mapTop = 0;
        mapRight = 8000;
        mapBottom = 4000;
        markSolidRect(TEST_FLOOR_Y, 8000, 320, 0);
        rainActive = false;
        secondTick = false;
        hudVisible = false;
        bloodEnabled = true;
        particlesEnabled = true;
        frameCounter = 0;
        resetPlayerToStartup(player);
        player.level = 1;
        player.facing = 1;
        player.dead = false;
        player.skillRay = player.skillHeal = player.skillStrike = false;
        placeHeroineAt(7000);
        std::srand(1);
    }

    // The heroine's body box centred on x, standing on the floor.
    void placeHeroineAt(int centreX) {
        player.bodyWidth = 160;
        player.bodyHeight = 288;
        player.bodyLeft = centreX - 80;
        player.bodyTop = TEST_FLOOR_Y - 288;
        player.x = static_cast<float>(centreX - 300);
        player.y = static_cast<float>(TEST_FLOOR_Y - 600);
    }

    // An enemy of a kind standing on the floor with its box centred on
    // centreX, as its first update would leave it.
    EnemyRecord& place(int kind, int centreX, int hp = 30) {
        EnemyRecord* table = enemyTable(kind);
        int* count = enemyCountOf(kind);
        EnemyRecord& e = table[*count];
        std::memset(&e, 0, sizeof e);
        e.id = enemySerial++;
        *count += 1;
        e.width = e.height = 600;
        e.boxWidth = e.boxHeight = 160;
        e.x = static_cast<float>(centreX - 300);
        e.y = static_cast<float>(TEST_FLOOR_Y - 600);
        e.hp = e.maxHp = hp;
        e.hpRegen = 1;
        e.attackDamage = 5;
        e.tintR = e.tintG = e.tintB = 1;
        updateBox(e);
        return e;
    }

    static void update(int kind, EnemyRecord& e) { updateEnemy(kind, e); }

    // A sweep of one step sitting in the middle of the box: it hits once.
    static void sweepInto(const EnemyRecord& e, int damage, int knockback = 0, int step = 32) {
        addSweep(static_cast<float>(e.boxX + e.boxW / 2), 1, step, damage, knockback);
    }

    // The sprite sheets drawn since the last reset, by handle.
    static std::vector<unsigned> drawnTextures() {
        std::vector<unsigned> out;
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured) out.push_back(p.texture);
        return out;
    }
    static bool drew(const char* path) {
        unsigned t = textureOf(path);
        for (unsigned d : drawnTextures())
            if (d == t) return true;
        return false;
    }
    static bool lastDrawMirrored() {
        for (auto it = glRecord.primitives.rbegin(); it != glRecord.primitives.rend(); ++it)
            if (it->textured && it->vertices.size() == 4) return it->vertices[0].s > it->vertices[2].s;
        return false;
    }
};
