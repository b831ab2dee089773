/*
 * Implements the sound layer's calls over a fixed pool of in-memory streams and a log, so a test
 * can drive code that plays sound and then inspect the outcome. Opening takes the next slot of the
 * pool; play, stop and the setters log the call and then change the stream's state. Everything
 * sits in file-wide variables, shared by tests until fakeAudioReset, which frees the slots for
 * reuse: a pointer kept across a reset may come to mean a newer stream.
 */
#include "tests/fakes/fake_audio.h"

#include <cstring>

struct AudioStream {
    FakeStreamState state;
};

namespace {

AudioStream fakeStreams[FAKE_AUDIO_MAX_STREAMS];
int fakeStreamCount = 0;

FakeAudioCall fakeCalls[FAKE_AUDIO_MAX_CALLS];
int fakeCallCount = 0;

const int MAX_FAILING_PATHS = 16;
char failingPaths[MAX_FAILING_PATHS][FAKE_AUDIO_NAME_SIZE];
int failingPathCount = 0;

bool deviceAvailable = true;
bool deviceOpen = false;
int defaultLength = FAKE_AUDIO_DEFAULT_LENGTH;

// Past the log's capacity the call goes to a spare record, so callers can still write their
// argument through the result, while the count keeps rising. The entry is cleared first so that a
// reused slot shows nothing of an earlier call.
FakeAudioCall* record(FakeAudioOp op, AudioStream* s) {
    static FakeAudioCall overflow;
    FakeAudioCall* call = fakeCallCount < FAKE_AUDIO_MAX_CALLS ? &fakeCalls[fakeCallCount] : &overflow;
    fakeCallCount++;
    *call = FakeAudioCall();
    call->op = op;
    call->stream = s;
    return call;
}

// Returns null once the pool is full. The fresh state is zeroed, which leaves the name terminated
// even when the copy is cut to 127 characters.
AudioStream* makeStream(const char* name, int length) {
    if (fakeStreamCount >= FAKE_AUDIO_MAX_STREAMS) return nullptr;
    AudioStream* s = &fakeStreams[fakeStreamCount++];
    s->state = FakeStreamState();
    std::strncpy(s->state.name, name ? name : "", FAKE_AUDIO_NAME_SIZE - 1);
    s->state.volume = 1.0f;
    s->state.length = length > 0 ? length : 0;
    return s;
}

// The length itself is allowed, one past the last frame.
int clampFrame(const AudioStream* s, int frame) {
    if (frame < 0) return 0;
    if (frame > s->state.length) return s->state.length;
    return frame;
}

}  // namespace

void fakeAudioReset() {
    fakeStreamCount = 0;
    fakeCallCount = 0;
    failingPathCount = 0;
    deviceAvailable = true;
    deviceOpen = false;
    defaultLength = FAKE_AUDIO_DEFAULT_LENGTH;
}

void fakeAudioSetDeviceAvailable(bool available) { deviceAvailable = available; }
void fakeAudioSetDefaultLength(int frames) { defaultLength = frames; }

void fakeAudioFailPath(const char* path) {
    if (!path || failingPathCount >= MAX_FAILING_PATHS) return;
    std::strncpy(failingPaths[failingPathCount], path, FAKE_AUDIO_NAME_SIZE - 1);
    failingPaths[failingPathCount][FAKE_AUDIO_NAME_SIZE - 1] = 0;
    failingPathCount++;
}

AudioStream* fakeAudioMakeStream(const char* name, int length) { return makeStream(name, length); }

FakeStreamState* fakeAudioState(AudioStream* s) { return s ? &s->state : nullptr; }

AudioStream* fakeAudioFind(const char* name) {
    // Newest first, so a path opened twice gives the later stream.
    for (int i = fakeStreamCount - 1; i >= 0; i--)
        if (name && std::strcmp(fakeStreams[i].state.name, name) == 0) return &fakeStreams[i];
    return nullptr;
}

int fakeAudioStreamCount() { return fakeStreamCount; }

// With length 100 and position 90, advancing 25 gives 115: a repeating stream goes on at 15,
// another stops at 0. Reaching exactly 100 already counts as the end.
int fakeAudioAdvance(AudioStream* s, int frames) {
    if (!s) return 0;
    FakeStreamState& st = s->state;
    if (!st.playing || frames <= 0) return st.position;
    // Widened so that a large step cannot overflow int.
    long long next = static_cast<long long>(st.position) + frames;
    if (next < st.length) {
        st.position = static_cast<int>(next);
    } else if (st.repeat && st.length > 0) {
        st.position = static_cast<int>(next % st.length);
    } else {
        st.playing = false;
        st.position = 0;
    }
    return st.position;
}

void fakeAudioAdvanceAll(int frames) {
    for (int i = 0; i < fakeStreamCount; i++) fakeAudioAdvance(&fakeStreams[i], frames);
}

int fakeAudioCallCount() { return fakeCallCount; }

const FakeAudioCall* fakeAudioCall(int index) {
    // The count can exceed the log, so both limits are needed.
    if (index < 0 || index >= fakeCallCount || index >= FAKE_AUDIO_MAX_CALLS) return nullptr;
    return &fakeCalls[index];
}

void fakeAudioClearCalls() { fakeCallCount = 0; }

// The sound layer's interface, as the real one behaves minus the sound.

bool audioOpenDevice() {
    record(FAKE_AUDIO_OPEN_DEVICE, nullptr);
    if (deviceAvailable) deviceOpen = true;
    return deviceOpen;
}

bool audioDeviceOpen() { return deviceOpen; }

AudioStream* audioOpenStream(const char* path) {
    AudioStream* s = nullptr;
    bool fails = !path || !deviceOpen;
    for (int i = 0; !fails && i < failingPathCount; i++)
        if (std::strcmp(failingPaths[i], path) == 0) fails = true;
    if (!fails) s = makeStream(path, defaultLength);
    // Logged after the attempt, so a failed open shows up with a null stream.
    record(FAKE_AUDIO_OPEN_STREAM, s);
    return s;
}

void audioPlay(AudioStream* s) {
    if (!s) return;
    record(FAKE_AUDIO_PLAY, s);
    s->state.playCalls++;
    // The position is kept, so playing a stream already under way does not rewind it.
    s->state.playing = true;
}

void audioStop(AudioStream* s) {
    if (!s) return;
    record(FAKE_AUDIO_STOP, s);
    s->state.stopCalls++;
    s->state.playing = false;
    s->state.position = 0;
}

void audioSetRepeat(AudioStream* s, bool repeat) {
    if (!s) return;
    record(FAKE_AUDIO_SET_REPEAT, s)->repeat = repeat;
    s->state.setRepeatCalls++;
    s->state.repeat = repeat;
}

void audioSetVolume(AudioStream* s, float volume) {
    if (!s) return;
    record(FAKE_AUDIO_SET_VOLUME, s)->volume = volume;
    s->state.setVolumeCalls++;
    // Written as a negation so that NaN also becomes 0.
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    s->state.volume = volume;
}

int audioGetLength(AudioStream* s) { return s ? s->state.length : 0; }
int audioGetPosition(AudioStream* s) { return s ? s->state.position : 0; }

void audioSetPosition(AudioStream* s, int frame) {
    if (!s) return;
    record(FAKE_AUDIO_SET_POSITION, s)->frame = frame;
    s->state.setPositionCalls++;
    s->state.position = clampFrame(s, frame);
}

bool audioIsPlaying(AudioStream* s) { return s ? s->state.playing : false; }
