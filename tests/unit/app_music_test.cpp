/*
 * Checks music and sound effects against a fake audio layer that records volume, position and
 * calls instead of playing. Music runs as a small state machine that updateMusic moves on once per
 * frame: steady (0), fading out (1), then fading in (2). Effects are requested during a frame and
 * started together afterwards. The stream pointers are globals, so tests that set one put it back
 * to null.
 */
#include <gtest/gtest.h>

#include "core/music.h"
#include "core/settings.h"
#include "fakes/fake_audio.h"

namespace {

// Each test starts with the menu track set, no fade running and the volume at one half. Zeroing
// the fade counters matters because an earlier test may end in the middle of a fade.
class MusicTest : public ::testing::Test {
protected:
    AudioStream* menu;
    AudioStream* forest;
    void SetUp() override {
        fakeAudioReset();
        menu = fakeAudioMakeStream("menu", 44100 * 60);
        forest = fakeAudioMakeStream("forest", 44100 * 60);
        volume = 0.5f;
        musicCurrent = musicNext = nullptr;
        musicFadeState = 0;
        musicFadeVolume = musicFadeCount = musicFadeOutFrames = musicFadeInFrames = 0;
        setMusic(menu);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) updateMusic();
    }
};

// Outside a fade there is no ramp: a new volume setting reaches the stream on the next update.
TEST_F(MusicTest, SteadyStateFollowsTheVolumeAtOnce) {
    EXPECT_TRUE(fakeAudioState(menu)->repeat) << "the first track loops in the audio layer, without a gap";
    frames(1);
    EXPECT_TRUE(fakeAudioState(menu)->playing);
    EXPECT_FLOAT_EQ(fakeAudioState(menu)->volume, 0.5f);
    volume = 0.8f;
    frames(1);
    EXPECT_FLOAT_EQ(fakeAudioState(menu)->volume, 0.8f);
}

// The fade-out plays at 120/120 of the volume on its first frame and at 1/120 on its last, then
// swaps tracks in that same call. That call also counts as the first of the 240 fade-in frames, so
// 239 more bring the state back to 0.
TEST_F(MusicTest, CrossfadeFadesOutThenInFromTheStart) {
    frames(5);
    fakeAudioAdvance(forest, 0);
    // A position left over from earlier playing shows that the swap rewinds the new track.
    fakeAudioState(forest)->position = 5000;
    crossfadeMusic(forest, 120, 240);
    EXPECT_TRUE(fakeAudioState(menu)->repeat);
    frames(1);
    EXPECT_FLOAT_EQ(fakeAudioState(menu)->volume, 0.5f);  // the first fade-out frame is at full volume
    frames(118);
    EXPECT_EQ(musicFadeState, 1);
    frames(1);  // count reaches 0: the new track starts in the same call
    EXPECT_EQ(musicFadeState, 2);
    EXPECT_EQ(musicCurrent, forest);
    EXPECT_EQ(fakeAudioState(forest)->position, 0);
    EXPECT_TRUE(fakeAudioState(forest)->playing);
    EXPECT_TRUE(fakeAudioState(forest)->repeat) << "the new track loops in the audio layer, without a gap";
    EXPECT_FLOAT_EQ(fakeAudioState(forest)->volume, 0.0f);
    // the old track keeps playing at the last fade-out step
    EXPECT_TRUE(fakeAudioState(menu)->playing);
    EXPECT_NEAR(fakeAudioState(menu)->volume, 0.5f / 120, 1e-5);
    frames(238);
    EXPECT_EQ(musicFadeState, 2);
    frames(1);
    EXPECT_EQ(musicFadeState, 0);
    EXPECT_FLOAT_EQ(musicFadeVolume, 0.5f);
}

// After 150 frames the forest track is 30 frames into its fade-in and still quiet. The new
// fade-out does not continue from that level but begins at the full volume setting.
TEST_F(MusicTest, CrossfadeDuringFadeInRestartsFromFullVolume) {
    crossfadeMusic(forest, 120, 240);
    frames(120 + 30);
    ASSERT_EQ(musicFadeState, 2);
    crossfadeMusic(menu, 120, 240);
    frames(1);
    EXPECT_FLOAT_EQ(fakeAudioState(forest)->volume, 0.5f);
    EXPECT_EQ(musicFadeState, 1);
}

// Asking for the track already playing is no special case: it fades out, rewinds and fades in
// again.
TEST_F(MusicTest, CrossfadeToTheCurrentTrackRestartsIt) {
    frames(1);
    fakeAudioState(menu)->position = 90000;
    crossfadeMusic(menu, 120, 240);
    frames(120);
    EXPECT_EQ(musicCurrent, menu);
    EXPECT_EQ(fakeAudioState(menu)->position, 0);
}

TEST_F(MusicTest, VolumeZeroIsSilentInEveryState) {
    volume = 0;
    crossfadeMusic(forest, 120, 240);
    // 400 frames outlast the 120 of the fade-out and the 240 of the fade-in, so all three states
    // are covered. The current track is looked up on each pass because it changes on the way.
    for (int i = 0; i < 400; ++i) {
        updateMusic();
        ASSERT_FLOAT_EQ(fakeAudioState(musicCurrent)->volume, 0.0f) << "frame " << i;
    }
}

// A stream may be null, for example when its sound could not be loaded. There is nothing to
// compare; the test passes if none of these calls crashes, including a whole fade towards a null
// track.
TEST_F(MusicTest, MissingStreamsAreHarmless) {
    setMusic(nullptr);
    frames(3);
    crossfadeMusic(nullptr, 120, 240);
    frames(400);
    soundRain = nullptr;
    keepRainLooping();
    playInterfaceSound();
    playStrikeSound(nullptr);
    SUCCEED();
}

// The jump happens at length minus 2000, here 100000 - 2000 = 98000, with that position included
// and 97999 not.
TEST_F(MusicTest, RainJumpsBack2000FramesBeforeItsEnd) {
    soundRain = fakeAudioMakeStream("rain", 100000);
    audioPlay(soundRain);
    fakeAudioState(soundRain)->position = 97999;
    keepRainLooping();
    EXPECT_EQ(fakeAudioState(soundRain)->position, 97999);
    fakeAudioState(soundRain)->position = 98000;
    keepRainLooping();
    EXPECT_EQ(fakeAudioState(soundRain)->position, 0);
    soundRain = nullptr;
}

// 0 is in the middle so that the rain must both fall silent and come back.
TEST_F(MusicTest, RainFollowsTheVolumeSettingEveryFrame) {
    soundRain = fakeAudioMakeStream("rain", 100000);
    audioPlay(soundRain);
    for (float v : {0.5f, 0.0f, 0.8f}) {
        volume = v;
        keepRainLooping();
        EXPECT_FLOAT_EQ(fakeAudioState(soundRain)->volume, v);
    }
    soundRain = nullptr;
}

// However often its event happened in a frame, a sound starts once, from
// its first frame and at the volume set now; a later frame restarts it.
TEST_F(MusicTest, EventSoundsStartOncePerFrameAtTheMasterVolume) {
    // All slots get a stream, so the zero play count of the level-up sound shows that it was not
    // requested, and not that it had no stream.
    for (int i = 0; i < EFFECT_SOUND_COUNT; ++i) effectSounds[i] = fakeAudioMakeStream("event", 20000);
    AudioStream* hit = effectSounds[SOUND_ENEMY_HIT];
    AudioStream* death = effectSounds[SOUND_ENEMY_DEATH];
    volume = 0.3f;
    for (int k = 0; k < 3; ++k) requestEffectSound(SOUND_ENEMY_HIT);
    requestEffectSound(SOUND_ENEMY_DEATH);
    startRequestedEffectSounds();
    EXPECT_EQ(fakeAudioState(hit)->playCalls, 1);
    EXPECT_EQ(fakeAudioState(death)->playCalls, 1);
    EXPECT_FLOAT_EQ(fakeAudioState(hit)->volume, 0.3f);
    EXPECT_EQ(fakeAudioState(effectSounds[SOUND_LEVEL_UP])->playCalls, 0);
    startRequestedEffectSounds();
    EXPECT_EQ(fakeAudioState(hit)->playCalls, 1) << "a request is used up";
    fakeAudioAdvance(hit, 5000);
    volume = 0.9f;
    requestEffectSound(SOUND_ENEMY_HIT);
    startRequestedEffectSounds();
    EXPECT_EQ(fakeAudioState(hit)->position, 0) << "restarted from its start";
    EXPECT_TRUE(fakeAudioState(hit)->playing);
    EXPECT_FLOAT_EQ(fakeAudioState(hit)->volume, 0.9f);
    for (int i = 0; i < EFFECT_SOUND_COUNT; ++i) effectSounds[i] = nullptr;
}

// A strike sound starts 1000 frames in, on the first play and on a restart alike. The interface
// sound starts from 0.
TEST_F(MusicTest, EffectSoundsRestartRules) {
    AudioStream* strike = fakeAudioMakeStream("strike", 20000);
    playStrikeSound(strike);
    EXPECT_TRUE(fakeAudioState(strike)->playing);
    EXPECT_EQ(fakeAudioState(strike)->position, 1000);
    fakeAudioAdvance(strike, 5000);
    playStrikeSound(strike);
    EXPECT_EQ(fakeAudioState(strike)->position, 1000);
    soundInterface = fakeAudioMakeStream("click", 20000);
    fakeAudioState(soundInterface)->position = 700;
    playInterfaceSound();
    // The last two entries of the call log show the order, which the final position and playing
    // state alone could not.
    const FakeAudioCall* last = fakeAudioCall(fakeAudioCallCount() - 1);
    const FakeAudioCall* before = fakeAudioCall(fakeAudioCallCount() - 2);
    EXPECT_EQ(before->op, FAKE_AUDIO_SET_POSITION);  // rewound first, then played
    EXPECT_EQ(before->frame, 0);
    EXPECT_EQ(last->op, FAKE_AUDIO_PLAY);
    soundInterface = nullptr;
}

}  // namespace
