/*
 * Opens the game's streams and plays them in two ways. For music, setMusic or crossfadeMusic
 * chooses the track, and each updateMusic call plays it, sets its volume and moves a fade on by
 * one frame. Event sounds go through flags that requestEffectSound raises and
 * startRequestedEffectSounds lowers. openAudio has to come first, because it fills in the stream
 * pointers the rest work on.
 */
#include "core/music.h"

#include "core/settings.h"
#include "platform/paths.h"
#include "platform/system.h"

AudioStream* soundInterface;
AudioStream* soundPlayerAttack;
AudioStream* soundMobAttack;
AudioStream* musicMenu;
AudioStream* musicForest;
AudioStream* musicCastle;
AudioStream* musicLocation7;
AudioStream* soundRain;
bool audioDevice;
AudioStream* effectSounds[EFFECT_SOUND_COUNT];
bool effectSoundWanted[EFFECT_SOUND_COUNT];

static const char* const effectSoundPaths[EFFECT_SOUND_COUNT] = {
    "res/sound/enemy_hit.mp3",  "res/sound/player/hurt.mp3", "res/sound/player/block.mp3",
    "res/sound/enemy_death.mp3", "res/sound/chest_open.mp3", "res/sound/gold_spent.mp3",
    "res/sound/level_up.mp3",
};

AudioStream* musicCurrent;
AudioStream* musicNext;
int musicFadeState;
float musicFadeVolume;
float musicFadeCount;
float musicFadeOutFrames;
float musicFadeInFrames;

AudioStream* openSound(const char* path) {
    AudioStream* stream = audioOpenStream(resolvePath(path).c_str());
    if (!stream) platformReportFile(path, "sound missing or unreadable; the game plays on without it");
    return stream;
}

void openAudio() {
    audioDevice = audioOpenDevice();
    // Without a device the streams stay null and no file is reported as missing.
    if (!audioDevice) return;
    soundInterface = openSound("res/sound/interface.mp3");
    soundPlayerAttack = openSound("res/sound/player_attack.mp3");
    soundMobAttack = openSound("res/sound/attack_mob.mp3");
    musicMenu = openSound("res/sound/Pixie Hollow.mp3");
    musicForest = openSound("res/sound/Forest.mp3");
    musicCastle = openSound("res/sound/Castle.mp3");
    musicLocation7 = openSound("res/sound/Running out of Fuel3.mp3");
    soundRain = openSound("res/sound/location(other sound)/rain.mp3");
    for (int i = 0; i < EFFECT_SOUND_COUNT; ++i) effectSounds[i] = openSound(effectSoundPaths[i]);
}

// The track the player drives always repeats in the audio layer itself: left
// to end and be restarted by the next frame's play, every loop would fall
// silent for a frame and more.
void setMusic(AudioStream* stream) {
    musicCurrent = stream;
    // State 0 drops a crossfade in progress, so its waiting musicNext is not switched in.
    musicFadeState = 0;
    audioSetRepeat(musicCurrent, true);
}

// The old track stays in musicCurrent until the fade-out ends. updateMusic steps the count by 1
// and tests it for equality, so both lengths must be whole numbers of at least 1.
void crossfadeMusic(AudioStream* stream, float fadeOutFrames, float fadeInFrames) {
    musicFadeOutFrames = fadeOutFrames;
    musicFadeInFrames = fadeInFrames;
    musicNext = stream;
    musicFadeCount = fadeOutFrames;
    musicFadeState = 1;
    audioSetRepeat(musicCurrent, true);
    musicFadeVolume = volume;
}

void updateMusic() {
    if (musicFadeState == 0) {
        audioPlay(musicCurrent);
        audioSetVolume(musicCurrent, volume);
        return;
    }
    if (musicFadeState == 1) {
        audioPlay(musicCurrent);
        audioSetVolume(musicCurrent, musicFadeVolume);
        // At volume 0.5 with 50 fade-out frames each call takes off 0.01, and the 50th brings the
        // count to 0.
        musicFadeVolume -= volume / musicFadeOutFrames;
        musicFadeCount -= 1;
        if (musicFadeCount == 0) {
            musicFadeVolume = 0;
            musicFadeState = 2;
            // The new track starts silent from its beginning. Control runs on into state 2 in this
            // same call, where the count climbs from 0 to musicFadeInFrames.
            musicCurrent = musicNext;
            audioSetRepeat(musicCurrent, true);
            audioSetPosition(musicCurrent, 0);
        }
    }
    if (musicFadeState == 2) {
        audioPlay(musicCurrent);
        audioSetVolume(musicCurrent, musicFadeVolume);
        musicFadeVolume += volume / musicFadeInFrames;
        musicFadeCount += 1;
        if (musicFadeCount == musicFadeInFrames) {
            musicFadeVolume = volume;
            musicFadeState = 0;
        }
    }
}

void keepRainLooping() {
    if (audioGetPosition(soundRain) >= audioGetLength(soundRain) - 2000) audioSetPosition(soundRain, 0);
    audioSetVolume(soundRain, volume);
}

void requestEffectSound(EffectSound sound) { effectSoundWanted[sound] = true; }

void startRequestedEffectSounds() {
    for (int i = 0; i < EFFECT_SOUND_COUNT; ++i) {
        if (!effectSoundWanted[i]) continue;
        // Lowering the flag here makes one request give one start; the rewind below restarts a
        // sound that is still playing.
        effectSoundWanted[i] = false;
        audioSetVolume(effectSounds[i], volume);
        audioSetPosition(effectSounds[i], 0);
        audioPlay(effectSounds[i]);
    }
}

void playInterfaceSound() {
    audioSetPosition(soundInterface, 0);
    audioPlay(soundInterface);
}

void playStrikeSound(AudioStream* stream) {
    audioPlay(stream);
    audioSetPosition(stream, 1000);
}
