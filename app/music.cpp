/*
 * Opens the game's sounds and drives the one music track that plays at a time. updateMusic is a
 * small state machine meant to run once per frame: state 0 plays musicCurrent at the set volume,
 * state 1 fades it out, state 2 fades in the track that replaced it. setMusic switches at once,
 * and crossfadeMusic starts the fades.
 */
#include "app/music.h"

#include "ui/settings.h"

AudioStream* soundInterface;
AudioStream* soundPlayerAttack;
AudioStream* soundMobAttack;
AudioStream* musicMenu;
AudioStream* musicForest;
AudioStream* musicCastle;
AudioStream* musicLocation7;
AudioStream* soundRain;
bool audioDevice;

AudioStream* musicCurrent;
AudioStream* musicNext;
int musicFadeState;
float musicFadeVolume;
float musicFadeCount;
float musicFadeOutFrames;
float musicFadeInFrames;

void openAudio() {
    audioDevice = audioOpenDevice();
    // Without a device no stream is opened, and runStartup ends the game on the same flag.
    if (!audioDevice) return;
    soundInterface = audioOpenStream("res/sound/interface.mp3");
    soundPlayerAttack = audioOpenStream("res/sound/player_attack.mp3");
    soundMobAttack = audioOpenStream("res/sound/attack_mob.mp3");
    musicMenu = audioOpenStream("res/sound/Pixie Hollow.mp3");
    musicForest = audioOpenStream("res/sound/Forest.mp3");
    musicCastle = audioOpenStream("res/sound/Castle.mp3");
    musicLocation7 = audioOpenStream("res/sound/Running out of Fuel3.mp3");
    soundRain = audioOpenStream("res/sound/location(other sound)/rain.mp3");
}

void setMusic(AudioStream* stream) {
    musicCurrent = stream;
    // Also cancels a fade under way, so the next update plays the new track at full volume.
    musicFadeState = 0;
}

void crossfadeMusic(AudioStream* stream, float fadeOutFrames, float fadeInFrames) {
    musicFadeOutFrames = fadeOutFrames;
    musicFadeInFrames = fadeInFrames;
    musicNext = stream;
    // Counts down to 0 during the fade-out, then up again during the fade-in. Both lengths must be
    // whole numbers above zero, because the ends are tested for equality.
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
        musicFadeVolume -= volume / musicFadeOutFrames;
        musicFadeCount -= 1;
        // With volume 0.8 and 4 frames out, the old track is set to 0.8, 0.6, 0.4 and 0.2. The
        // fourth call then falls through to state 2 and starts the new track at 0.
        if (musicFadeCount == 0) {
            musicFadeVolume = 0;
            musicFadeState = 2;
            musicCurrent = musicNext;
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
    // Jumps back before the end is reached: a length of 60000 restarts from position 58000 on.
    if (audioGetPosition(soundRain) >= audioGetLength(soundRain) - 2000) audioSetPosition(soundRain, 0);
}

void playInterfaceSound() {
    // Rewinding first lets a sound that is still playing start over on a quick second call.
    audioSetPosition(soundInterface, 0);
    audioPlay(soundInterface);
}

void playStrikeSound(AudioStream* stream) {
    audioPlay(stream);
    audioSetPosition(stream, 1000);
}
