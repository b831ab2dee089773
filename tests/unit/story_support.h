// Shared set-up of the menu, story and location-map tests: a 1280 × 720
// window on a 1920 × 1080 desktop, the title menu with nothing open, every
// picture loaded into the stand-in, and the streams on the fake audio layer.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame.h"
#include "core/input.h"
#include "core/music.h"
#include "enemies/enemy.h"
#include "fakes/fake_audio.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/location_map.h"
#include "rpg/rewards.h"
#include "standins/gl_record.h"
#include "story/end_screen.h"
#include "story/scene.h"
#include "story/script.h"
#include "story/story.h"
#include "ui/exit_overlay.h"
#include "ui/menu.h"
#include "ui/settings.h"
#include "world/camera.h"
#include "world/level.h"
#include "world/map_objects.h"
#include "world/world.h"

// The game code under test reads and writes global variables, so SetUp sets the listed ones to
// known values before each test and TearDown hands the audio pointers back. A fixture that derives
// from this one and overrides either method must call the method here itself, as googletest runs
// only the override.
class StoryFixture : public ::testing::Test {
protected:
    // Holds the pointers in the order of the local streams table. SetUp and TearDown each spell
    // that table out, so the two lists must stay in step, or a stream would come back under
    // another name.
    AudioStream* saved[8];
    AudioStream* savedCurrent;
    AudioStream* savedNext;

    void SetUp() override {
        AudioStream** streams[8] = {&soundInterface, &soundPlayerAttack, &soundMobAttack, &musicMenu,
                                    &musicForest,    &musicCastle,       &musicLocation7, &soundRain};
        // The pointers are saved before the fake layer is reset and new streams replace six of
        // them; soundPlayerAttack and soundMobAttack keep their values.
        for (int i = 0; i < 8; ++i) saved[i] = *streams[i];
        savedCurrent = musicCurrent;
        savedNext = musicNext;
        fakeAudioReset();
        soundInterface = fakeAudioMakeStream("interface", 20000);
        musicMenu = fakeAudioMakeStream("menu", 100000);
        musicForest = fakeAudioMakeStream("forest", 100000);
        musicCastle = fakeAudioMakeStream("castle", 100000);
        musicLocation7 = fakeAudioMakeStream("location7", 100000);
        soundRain = fakeAudioMakeStream("rain", 100000);
        musicCurrent = musicForest;
        musicNext = nullptr;
        musicFadeState = 0;

        resetGlRecord();
        setStandinDesktop(1920, 1080);
        setStandinTextureSize(64, 64);
        // The picture list outlives a single test, so only the first test of a process loads it;
        // later ones find a slot count above zero.
        if (textureSlotCount() == 0) loadAllTextures();
        screenWidth = 1280;
        screenHeight = 720;
        viewLeft = viewTop = 0;
        mouseX = mouseY = 0;
        mouseClick = 0;
        heldSpace = heldEsc = heldF = heldShift = false;
        frameCounter = 0;

        gameScreen = SCREEN_MENU;
        settingsOpen = storyFadeOut = heroPageOpen = locationMapOpen = storySceneOpen = false;
        fadeInActive = false;
        fadeFrames = 0;
        letterbox = 0;
        levelStartPending = false;
        hoveredButton = 0;
        for (int i = 0; i < MENU_BUTTON_IDS; ++i) {
            buttonPulse[i] = 0;
            buttonPulseFalling[i] = false;
        }
        escHoldFrames = 0;

        language = "english";
        bloodEnabled = particlesEnabled = true;
        fullscreenEnabled = false;
        resolutionIndex = 0;
        volume = 0.5f;
        for (int i = 0; i < resolutionCount; ++i) {
            static const int w[8] = {1280, 1024, 1366, 768, 1280, 1680, 1920, 1920};
            static const int h[8] = {720, 768, 768, 1024, 1024, 1050, 1080, 1080};
            resolutionWidths[i] = w[i];
            resolutionHeights[i] = h[i];
        }

        locationIndex = 0;
        sceneTimer = 0;
        storySceneEnded = false;
        introTimer = 0;
        wakeUpActive = false;
        wakeUpDelay = 0;
        boyAnimCounter = 0;
        skipHintAlpha = 0.5f;
        skipHintFalling = false;
        endSequenceActive = false;
        endSequenceFrames = 0;
        wellUsed = false;
        player.dead = false;
        // Points count from 1 here, so this array needs one entry more than MAP_POINT_COUNT; only
        // point 1 starts open. The hover flags below run from 0.
        for (int p = 0; p <= MAP_POINT_COUNT; ++p) mapPointAvailable[p] = p == 1;
        for (int p = 0; p < MAP_POINT_COUNT; ++p) mapPointHover[p] = false;
    }

    void TearDown() override {
        AudioStream** streams[8] = {&soundInterface, &soundPlayerAttack, &soundMobAttack, &musicMenu,
                                    &musicForest,    &musicCastle,       &musicLocation7, &soundRain};
        for (int i = 0; i < 8; ++i) *streams[i] = saved[i];
        musicCurrent = savedCurrent;
        musicNext = savedNext;
    }

    // Quads drawn with a picture of the start-up list.
    static std::vector<RecordedPrimitive> quadsOf(const char* path) {
        std::vector<RecordedPrimitive> out;
        TextureHandle t = textureOf(path);
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured && p.texture == t) out.push_back(p);
        return out;
    }

    // Glyph quads (any font atlas) whose top edge is at y.
    static std::vector<RecordedPrimitive> glyphsAt(double y) {
        // The height is compared exactly, so y must be the very value the drawing code computes.
        // The first vertex stands for the top edge.
        std::vector<RecordedPrimitive> out;
        for (const RecordedPrimitive& p : glRecord.primitives) {
            bool font = p.texture == fontRussian || p.texture == fontEnglish || p.texture == fontSigns ||
                        p.texture == fontDigits;
            if (p.textured && font && !p.vertices.empty() && p.vertices[0].y == y) out.push_back(p);
        }
        return out;
    }

    // Counts from the start of the test, because SetUp makes a new interface stream.
    static int interfacePlays() { return fakeAudioState(soundInterface)->playCalls; }
};

// The glyphs a text shows: the bytes the fonts have a picture for.
inline int drawableGlyphs(const std::string& text) {
    // Bytes are taken as unsigned, since the Russian letters lie above 127 and would turn negative
    // in a signed char. A byte without a picture adds nothing.
    int n = 0;
    for (unsigned char b : text) {
        TextureHandle atlas;
        int cell, cells;
        if (glyphOf(b, &atlas, &cell, &cells)) ++n;
    }
    return n;
}
