// The game's sound layer: a device and streamed sounds with the operations
// the music player and the effect sounds need. Lengths and positions are in
// sample frames of the file. Every operation accepts a null stream and does
// nothing (or returns 0), so a sound that failed to open never breaks the
// code that uses it.
#pragma once

struct AudioStream;

// Opens the default output device; false when there is none.
bool audioOpenDevice();
bool audioDeviceOpen();
// Opens a file for streamed playback; null when it cannot be opened or decoded.
AudioStream* audioOpenStream(const char* path);

void audioPlay(AudioStream* s);   // playing already: nothing happens
void audioStop(AudioStream* s);   // also rewinds to the start
void audioSetRepeat(AudioStream* s, bool repeat);
void audioSetVolume(AudioStream* s, float volume);  // 0..1
int audioGetLength(AudioStream* s);
int audioGetPosition(AudioStream* s);
void audioSetPosition(AudioStream* s, int frame);  // jumps at once when playing
bool audioIsPlaying(AudioStream* s);
