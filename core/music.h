// The sound streams and the music player that crossfades between tracks.
#pragma once
#include "platform/audio.h"

extern AudioStream* soundInterface;
extern AudioStream* soundPlayerAttack;
extern AudioStream* soundMobAttack;
extern AudioStream* musicMenu;
extern AudioStream* musicForest;
extern AudioStream* musicCastle;
extern AudioStream* musicLocation7;
extern AudioStream* soundRain;
extern bool audioDevice;  // the output device opened

// The sounds of the game's events. Game code asks for one when its event
// happens; the frame driver starts each sound asked for once per frame, from
// its first frame and at the master volume, however often its event came
// about in that frame (one sweep felling a crowd is one blow heard).
enum EffectSound {
    SOUND_ENEMY_HIT,     // a blow lands on an enemy
    SOUND_HEROINE_HURT,  // an enemy's blow or missile hurts the heroine
    SOUND_BLOCK,         // a blow stopped by her guard or by a warrior's shield
    SOUND_ENEMY_DEATH,   // an enemy's hit points run out
    SOUND_CHEST_OPEN,
    SOUND_GOLD_SPENT,    // a purchase
    SOUND_LEVEL_UP,
    EFFECT_SOUND_COUNT
};
extern AudioStream* effectSounds[EFFECT_SOUND_COUNT];
extern bool effectSoundWanted[EFFECT_SOUND_COUNT];
void requestEffectSound(EffectSound sound);
void startRequestedEffectSounds();

extern AudioStream* musicCurrent;
extern AudioStream* musicNext;
extern int musicFadeState;  // 0 steady, 1 fading out, 2 fading in
extern float musicFadeVolume;
extern float musicFadeCount;
extern float musicFadeOutFrames;
extern float musicFadeInFrames;

// Opens the device and the eight streams (a stream that cannot be opened
// stays null; every stream operation accepts null).
void openAudio();
// Opens one sound file of the data tree (whatever the case of its folders).
AudioStream* openSound(const char* path);

void setMusic(AudioStream* stream);
void crossfadeMusic(AudioStream* stream, float fadeOutFrames, float fadeInFrames);
void updateMusic();
// Frame step 1: the rain never reaches its last 2000 sample frames, and it
// plays at the master volume.
void keepRainLooping();
// The menu hover click: rewound, then played.
void playInterfaceSound();
// Strike sounds skip the first 1000 sample frames of their files and restart
// from there when they are already playing.
void playStrikeSound(AudioStream* stream);
