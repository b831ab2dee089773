// Streamed sound over OpenAL Soft, decoded from MP3 by libmpg123.
//
// Each stream owns one OpenAL source and a small ring of buffers; nothing is
// decoded ahead beyond that ring, so a long music track costs a few kilobytes.
// One feeder thread tops the rings up. The game calls in from its main thread
// only, but the feeder touches the same streams, so one mutex guards every
// stream field and every OpenAL and mpg123 call.
//
// A position is the file frame of the first buffer still in a source's queue
// plus the source's sample offset into the queue, so it is exact to the frame
// of what is being heard. A buffer never spans the end of the file: a
// repeating stream queues the tail and then the start as separate buffers.
//
// Everything here may be called during static initialisation, so the globals
// are all constant-initialised (plain data, pointers and std::mutex).

#include "platform/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <mpg123.h>
#include <pthread.h>
#include <time.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

const int RING_BUFFERS = 4;
const int BUFFER_FRAMES = 4096;  // about 93 ms at 44.1 kHz
// Queued by the calling thread before the source starts, so play and jumps
// are heard at once; the feeder fills the rest of the ring on its next pass.
const int START_BUFFERS = 2;
// OpenAL Soft hands out 256 sources by default.
const int MAX_STREAMS = 256;
const long FEED_INTERVAL_NS = 5L * 1000 * 1000;

}  // namespace

struct AudioStream {
    mpg123_handle* decoder;
    int channels;
    long rate;
    ALenum format;
    int length;  // frames

    ALuint source;
    ALuint buffers[RING_BUFFERS];
    ALuint idle[RING_BUFFERS];
    int idleCount;
    // The source's queue in play order, with the file frame each buffer starts at.
    ALuint queued[RING_BUFFERS];
    int queuedStart[RING_BUFFERS];
    int queuedFrames[RING_BUFFERS];
    int queuedCount;

    int decodeFrame;  // the file frame the decoder delivers next
    int startFrame;   // where play begins while stopped
    bool playing;
    bool repeat;
};

namespace {

std::mutex audioMutex;
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool closed = false;  // the exit hook has released everything
bool exitHookSet = false;
bool mpg123Ready = false;

AudioStream* streams[MAX_STREAMS];
int streamCount = 0;

pthread_t feeder;
bool feederRunning = false;
bool feederQuit = false;

// Decoding scratch; only used with audioMutex held.
short pcm[BUFFER_FRAMES * 2];
short startPcm[START_BUFFERS][BUFFER_FRAMES * 2];

int clampFrame(const AudioStream* s, int frame) {
    if (frame < 0) return 0;
    if (frame > s->length) return s->length;
    return frame;
}

// Takes every buffer off the source and stops it.
void detachAll(AudioStream* s) {
    alSourceStop(s->source);
    alSourcei(s->source, AL_BUFFER, 0);
    for (int i = 0; i < RING_BUFFERS; i++) s->idle[i] = s->buffers[i];
    s->idleCount = RING_BUFFERS;
    s->queuedCount = 0;
}

void seekDecoder(AudioStream* s, int frame) {
    off_t reached = mpg123_seek(s->decoder, frame, SEEK_SET);
    s->decodeFrame = reached >= 0 ? static_cast<int>(reached) : frame;
}

// Decodes up to `want` frames into pcm; returns the frames delivered.
int decode(AudioStream* s, short* into, int want) {
    const size_t frameBytes = static_cast<size_t>(s->channels) * 2;
    int got = 0;
    while (got < want) {
        size_t done = 0;
        int err = mpg123_read(s->decoder, reinterpret_cast<unsigned char*>(into + got * s->channels),
                              static_cast<size_t>(want - got) * frameBytes, &done);
        got += static_cast<int>(done / frameBytes);
        if (err == MPG123_NEW_FORMAT) continue;
        if (err != MPG123_OK || done == 0) break;
    }
    return got;
}

// Decodes the next buffer's worth into `into`; returns the frames delivered
// (0 when a stream that does not repeat has nothing left) and the file frame
// they start at.
int decodeNext(AudioStream* s, short* into, int* start) {
    if (s->decodeFrame >= s->length) {
        if (!s->repeat) return 0;
        seekDecoder(s, 0);
    }
    int want = s->length - s->decodeFrame;
    if (want > BUFFER_FRAMES) want = BUFFER_FRAMES;
    *start = s->decodeFrame;
    int got = decode(s, into, want);
    // The file holds less than it promised (cut short on disk): end here.
    s->decodeFrame = got > 0 ? s->decodeFrame + got : s->length;
    return got > 0 ? got : 0;
}

void queueDecoded(AudioStream* s, const short* samples, int frames, int start) {
    ALuint buffer = s->idle[--s->idleCount];
    alBufferData(buffer, s->format, samples, frames * s->channels * 2, static_cast<ALsizei>(s->rate));
    alSourceQueueBuffers(s->source, 1, &buffer);
    s->queued[s->queuedCount] = buffer;
    s->queuedStart[s->queuedCount] = start;
    s->queuedFrames[s->queuedCount] = frames;
    s->queuedCount++;
}

// Decodes the next buffer and appends it to the queue. False when the ring is
// full or a stream that does not repeat has nothing left.
bool queueNext(AudioStream* s) {
    if (s->idleCount == 0) return false;
    int start = 0;
    int got = decodeNext(s, pcm, &start);
    if (got == 0) return false;
    queueDecoded(s, pcm, got, start);
    return true;
}

void finish(AudioStream* s) {
    detachAll(s);
    s->playing = false;
    s->startFrame = 0;
}

// A mix that falls between stopping the source and playing it again renders
// a whole period of silence, so what is heard first is decoded before the
// stop and the source is silent only for a few calls.
void startAt(AudioStream* s, int frame) {
    seekDecoder(s, frame);
    int frames[START_BUFFERS], starts[START_BUFFERS];
    int ready = 0;
    while (ready < START_BUFFERS && (frames[ready] = decodeNext(s, startPcm[ready], &starts[ready])) > 0) ready++;
    detachAll(s);
    for (int i = 0; i < ready; i++) queueDecoded(s, startPcm[i], frames[i], starts[i]);
    s->playing = true;
    if (s->queuedCount == 0) {
        finish(s);
        return;
    }
    alSourcePlay(s->source);
}

// Returns the buffers the source has played to the ring.
void reclaimPlayed(AudioStream* s) {
    ALint processed = 0;
    alGetSourcei(s->source, AL_BUFFERS_PROCESSED, &processed);
    if (processed > s->queuedCount) processed = s->queuedCount;
    if (processed <= 0) return;
    ALuint done[RING_BUFFERS];
    alSourceUnqueueBuffers(s->source, processed, done);
    for (int i = 0; i < processed; i++) s->idle[s->idleCount++] = s->queued[i];
    for (int i = processed; i < s->queuedCount; i++) {
        s->queued[i - processed] = s->queued[i];
        s->queuedStart[i - processed] = s->queuedStart[i];
        s->queuedFrames[i - processed] = s->queuedFrames[i];
    }
    s->queuedCount -= processed;
}

// One feeding pass over a playing stream: refill the ring, notice the end.
void service(AudioStream* s) {
    ALint state = AL_STOPPED;
    alGetSourcei(s->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        reclaimPlayed(s);
        while (queueNext(s)) {
        }
        return;
    }
    // Everything queued has been heard: the end of a stream that does not
    // repeat, or a feeder pass that came too late. Go on from the decoder.
    detachAll(s);
    while (queueNext(s)) {
    }
    if (s->queuedCount == 0) {
        finish(s);
        return;
    }
    alSourcePlay(s->source);
}

int heardFrame(AudioStream* s) {
    ALint offset = 0;
    alGetSourcei(s->source, AL_SAMPLE_OFFSET, &offset);
    for (int i = 0; i < s->queuedCount; i++) {
        if (offset < s->queuedFrames[i]) return s->queuedStart[i] + offset;
        offset -= s->queuedFrames[i];
    }
    int end = s->decodeFrame;
    if (s->queuedCount > 0) end = s->queuedStart[s->queuedCount - 1] + s->queuedFrames[s->queuedCount - 1];
    if (end >= s->length && s->repeat) return 0;
    return clampFrame(s, end);
}

void* feed(void*) {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(audioMutex);
            if (feederQuit) return nullptr;
        }
        for (int i = 0;; i++) {
            std::lock_guard<std::mutex> lock(audioMutex);
            if (feederQuit || i >= streamCount) break;
            if (streams[i]->playing) service(streams[i]);
        }
        timespec pause = {0, FEED_INTERVAL_NS};
        nanosleep(&pause, nullptr);
    }
}

// Runs at process exit, before OpenAL Soft's own teardown, so the feeder
// never touches a device that is going away. The stream records stay (the
// game may still hold them); every operation on them is a no-op from here on.
void closeAudio() {
    {
        std::lock_guard<std::mutex> lock(audioMutex);
        if (closed || !device) return;
        feederQuit = true;
    }
    if (feederRunning) pthread_join(feeder, nullptr);
    std::lock_guard<std::mutex> lock(audioMutex);
    feederRunning = false;
    for (int i = 0; i < streamCount; i++) {
        AudioStream* s = streams[i];
        detachAll(s);
        alDeleteSources(1, &s->source);
        alDeleteBuffers(RING_BUFFERS, s->buffers);
        mpg123_delete(s->decoder);
        s->decoder = nullptr;
        s->playing = false;
    }
    closed = true;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

// Opens and measures the file; null when it is not a decodable MP3.
mpg123_handle* openDecoder(const char* path, long* rate, int* channels, int* length) {
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return nullptr;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    int encoding = 0;
    bool ok = mpg123_open(mh, path) == MPG123_OK && mpg123_getformat(mh, rate, channels, &encoding) == MPG123_OK &&
              (*channels == 1 || *channels == 2);
    // Everything leaves the decoder as 16-bit at the file's own rate.
    ok = ok && mpg123_format_none(mh) == MPG123_OK &&
         mpg123_format(mh, *rate, *channels, MPG123_ENC_SIGNED_16) == MPG123_OK && mpg123_scan(mh) == MPG123_OK;
    off_t frames = ok ? mpg123_length(mh) : 0;
    ok = ok && frames > 0 && frames <= INT_MAX;
    if (ok) {
        // A garbled file can pass the header checks; make sure it yields sound.
        unsigned char probe[1152 * 2 * 2];
        size_t done = 0;
        int rc = mpg123_read(mh, probe, sizeof probe, &done);
        while (rc == MPG123_NEW_FORMAT && done == 0) rc = mpg123_read(mh, probe, sizeof probe, &done);
        ok = done > 0 && mpg123_seek(mh, 0, SEEK_SET) == 0;
    }
    if (!ok) {
        mpg123_delete(mh);
        return nullptr;
    }
    *length = static_cast<int>(frames);
    return mh;
}

}  // namespace

bool audioOpenDevice() {
    std::lock_guard<std::mutex> lock(audioMutex);
    if (device) return true;
    if (closed) return false;
    ALCdevice* d = alcOpenDevice(nullptr);
    if (!d) return false;
    ALCcontext* c = alcCreateContext(d, nullptr);
    if (!c || !alcMakeContextCurrent(c)) {
        if (c) alcDestroyContext(c);
        alcCloseDevice(d);
        return false;
    }
    feederQuit = false;
    if (pthread_create(&feeder, nullptr, feed, nullptr) != 0) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(c);
        alcCloseDevice(d);
        return false;
    }
    feederRunning = true;
    device = d;
    context = c;
    if (!exitHookSet) exitHookSet = atexit(closeAudio) == 0;
    return true;
}

bool audioDeviceOpen() {
    std::lock_guard<std::mutex> lock(audioMutex);
    return device != nullptr;
}

AudioStream* audioOpenStream(const char* path) {
    if (!path) return nullptr;
    {
        std::lock_guard<std::mutex> lock(audioMutex);
        if (!device || streamCount >= MAX_STREAMS) return nullptr;
        if (!mpg123Ready) mpg123Ready = mpg123_init() == MPG123_OK;
        if (!mpg123Ready) return nullptr;
    }
    // Opening and scanning reads the whole file; the feeder need not wait for it.
    long rate = 0;
    int channels = 0;
    int length = 0;
    mpg123_handle* mh = openDecoder(path, &rate, &channels, &length);
    if (!mh) return nullptr;

    std::lock_guard<std::mutex> lock(audioMutex);
    if (!device || streamCount >= MAX_STREAMS) {
        mpg123_delete(mh);
        return nullptr;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        mpg123_delete(mh);
        return nullptr;
    }
    AudioStream* s = new AudioStream();
    alGenBuffers(RING_BUFFERS, s->buffers);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        mpg123_delete(mh);
        delete s;
        return nullptr;
    }
    // Plain playback: centred, no distance attenuation.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    s->decoder = mh;
    s->channels = channels;
    s->rate = rate;
    s->format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    s->length = length;
    s->source = source;
    for (int i = 0; i < RING_BUFFERS; i++) s->idle[i] = s->buffers[i];
    s->idleCount = RING_BUFFERS;
    streams[streamCount++] = s;
    return s;
}

void audioPlay(AudioStream* s) {
    if (!s) return;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed || s->playing) return;
    startAt(s, s->startFrame);
}

void audioStop(AudioStream* s) {
    if (!s) return;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed) return;
    finish(s);
}

void audioSetRepeat(AudioStream* s, bool repeat) {
    if (!s) return;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed || s->repeat == repeat) return;
    s->repeat = repeat;
    if (repeat || !s->playing) return;
    // The queue may already run on past the end into the start again; replay
    // from the frame being heard so the stream still ends at its end.
    for (int i = 1; i < s->queuedCount; i++) {
        if (s->queuedStart[i] < s->queuedStart[i - 1]) {
            startAt(s, heardFrame(s));
            return;
        }
    }
}

void audioSetVolume(AudioStream* s, float volume) {
    if (!s) return;
    // Fade steps can overshoot 0 by a rounding error.
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed) return;
    alSourcef(s->source, AL_GAIN, volume);
}

int audioGetLength(AudioStream* s) {
    if (!s) return 0;
    return s->length;  // fixed when the stream opened
}

int audioGetPosition(AudioStream* s) {
    if (!s) return 0;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed) return 0;
    if (s->playing) service(s);
    if (!s->playing) return s->startFrame;
    return heardFrame(s);
}

void audioSetPosition(AudioStream* s, int frame) {
    if (!s) return;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed) return;
    frame = clampFrame(s, frame);
    if (s->playing)
        startAt(s, frame);
    else
        s->startFrame = frame;
}

bool audioIsPlaying(AudioStream* s) {
    if (!s) return false;
    std::lock_guard<std::mutex> lock(audioMutex);
    if (closed) return false;
    if (s->playing) service(s);
    return s->playing;
}
