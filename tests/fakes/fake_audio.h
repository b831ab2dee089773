// A stand-in for the sound layer in unit tests: no device, no decoding, just
// the state each stream would be in and a log of what the game asked for.
// Playback does not advance by itself; fakeAudioAdvance plays a stream on.
// As with the real layer, audioOpenStream needs audioOpenDevice first; streams
// made with fakeAudioMakeStream do not.
#pragma once

#include "platform/audio.h"

const int FAKE_AUDIO_MAX_STREAMS = 64;
const int FAKE_AUDIO_MAX_CALLS = 4096;
const int FAKE_AUDIO_NAME_SIZE = 128;
const int FAKE_AUDIO_DEFAULT_LENGTH = 44100 * 60;

struct FakeStreamState {
    char name[FAKE_AUDIO_NAME_SIZE];  // the path it was opened from
    bool playing;
    bool repeat;
    float volume;  // as last set, clamped to 0..1; 1 when opened
    int position;
    int length;
    int playCalls;
    int stopCalls;
    int setRepeatCalls;
    int setVolumeCalls;
    int setPositionCalls;
};

enum FakeAudioOp {
    FAKE_AUDIO_OPEN_DEVICE,
    FAKE_AUDIO_OPEN_STREAM,
    FAKE_AUDIO_PLAY,
    FAKE_AUDIO_STOP,
    FAKE_AUDIO_SET_REPEAT,
    FAKE_AUDIO_SET_VOLUME,
    FAKE_AUDIO_SET_POSITION,
};

// One call that changes something; queries (length, position, playing) are
// not logged. Only the field of the call's own argument is set.
struct FakeAudioCall {
    FakeAudioOp op;
    AudioStream* stream;  // null for the device and for a failed open
    float volume;         // FAKE_AUDIO_SET_VOLUME, as passed (before clamping)
    int frame;            // FAKE_AUDIO_SET_POSITION, as passed
    bool repeat;          // FAKE_AUDIO_SET_REPEAT
};

// Forgets every stream and call; the device is available but not open, and
// streams open with FAKE_AUDIO_DEFAULT_LENGTH.
void fakeAudioReset();
void fakeAudioSetDeviceAvailable(bool available);
void fakeAudioSetDefaultLength(int frames);
// audioOpenStream fails for this path from now on (until the next reset).
void fakeAudioFailPath(const char* path);

// A stream made directly, without the device.
AudioStream* fakeAudioMakeStream(const char* name, int length);
FakeStreamState* fakeAudioState(AudioStream* s);  // null for null
AudioStream* fakeAudioFind(const char* name);     // the last stream of that name
int fakeAudioStreamCount();

// Plays a stream on by `frames` if it is playing: a repeating one wraps, one
// that does not stops at its end and rewinds. Returns the new position.
int fakeAudioAdvance(AudioStream* s, int frames);
void fakeAudioAdvanceAll(int frames);

int fakeAudioCallCount();  // including calls beyond the log's capacity
const FakeAudioCall* fakeAudioCall(int index);  // null outside the log
void fakeAudioClearCalls();
