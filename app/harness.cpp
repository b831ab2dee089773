#include "app/harness.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/input.h"
#include "app/music.h"
#include "app/shell.h"
#include "app/snapshot.h"
#include "app/subsystems.h"
#include "app/timing.h"
#include "platform/screenshot.h"
#include "platform/system.h"

namespace {

struct FrameAction {
    int frame;
    std::string path;
};

bool seedGiven;
unsigned seedValue;
int lastFrame;  // 0: run forever
bool timedemo;
bool legacyDraw;
int timedemoAfter;  // frames up to this one are left out of the figures
int startLocation;
std::vector<FrameAction> shots, dumps;
// Jumps of the current music to a number of sample frames before its end, so
// a test hears a loop seam without waiting out the whole track.
std::vector<FrameAction> musicSeeks;
std::vector<DemoEvent> demoEvents;
size_t demoNext;
bool demoActive;
bool steering;
int steerUntil;  // the frame after which the next snapshot is answered
std::FILE* recordFile;
void (*inputPoll)();

int framesDone;  // frames that have ended
int64_t workStart;
std::vector<double> workMs;

bool parseFrameAction(const char* arg, std::vector<FrameAction>& into) {
    const char* colon = std::strchr(arg, ':');
    if (!colon || colon == arg || !colon[1]) return false;
    char* end = nullptr;
    long frame = std::strtol(arg, &end, 10);
    if (end != colon || frame < 1) return false;
    into.push_back({static_cast<int>(frame), colon + 1});
    return true;
}

bool parsePositive(const char* s, long* out) {
    char* end = nullptr;
    *out = std::strtol(s, &end, 10);
    return end != s && *end == 0;
}

bool loadDemo(const char* path) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return false;
    char line[512];
    int number = 0;
    while (std::fgets(line, sizeof line, f)) {
        ++number;
        DemoEvent e;
        int r = parseDemoLine(line, &e);
        if (r < 0) std::fprintf(stderr, "velmora: %s:%d: unreadable demo line ignored\n", path, number);
        if (r == 1) demoEvents.push_back(e);
    }
    std::fclose(f);
    // events of one frame keep their file order
    std::stable_sort(demoEvents.begin(), demoEvents.end(),
                     [](const DemoEvent& x, const DemoEvent& y) { return x.frame < y.frame; });
    return true;
}

void record(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void record(const char* fmt, ...) {
    if (!recordFile) return;
    std::fprintf(recordFile, "%d ", framesDone + 1);
    va_list args;
    va_start(args, fmt);
    std::vfprintf(recordFile, fmt, args);
    va_end(args);
    std::fputc('\n', recordFile);
}

void printTimedemo() {
    if (!timedemo || workMs.empty()) return;
    std::vector<double> sorted = workMs;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double ms : workMs) total += ms;
    double seconds = total / 1000.0;
    double median = sorted[sorted.size() / 2];
    double p99 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * 0.99))];
    std::printf("timedemo: frames=%zu seconds=%.3f fps=%.1f median_ms=%.3f p99_ms=%.3f\n", workMs.size(), seconds,
                seconds > 0 ? workMs.size() / seconds : 0.0, median, p99);
    std::fflush(stdout);
}

void finish() {
    printTimedemo();
    if (recordFile) std::fclose(recordFile);
    recordFile = nullptr;
}

}  // namespace

int parseDemoLine(const char* line, DemoEvent* e) {
    std::string text = line;
    size_t hash = text.find('#');
    if (hash != std::string::npos) text.resize(hash);
    char kind[16], state[8];
    int n = 0;
    *e = DemoEvent{};
    if (std::sscanf(text.c_str(), " %d %15s%n", &e->frame, kind, &n) != 2) {
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return -1;
        return 0;
    }
    const char* rest = text.c_str() + n;
    if (e->frame < 1) return -1;
    if (!std::strcmp(kind, "key") || !std::strcmp(kind, "special")) {
        e->type = kind[0] == 'k' ? 0 : 1;
        if (std::sscanf(rest, " %d %7s", &e->a, state) != 2) return -1;
        if (e->type == 0 && (e->a < 0 || e->a > 255)) return -1;
    } else if (!std::strcmp(kind, "mouse")) {
        e->type = 2;
        if (std::sscanf(rest, " %d %7s %d %d", &e->a, state, &e->b, &e->c) != 4) return -1;
    } else if (!std::strcmp(kind, "motion")) {
        e->type = 3;
        return std::sscanf(rest, " %d %d", &e->a, &e->b) == 2 ? 1 : -1;
    } else if (!std::strcmp(kind, "joystick")) {
        e->type = 4;
        return std::sscanf(rest, " %d %d %d %d", &e->a, &e->b, &e->c, &e->d) == 4 ? 1 : -1;
    } else {
        return -1;
    }
    if (!std::strcmp(state, "down"))
        e->down = true;
    else if (std::strcmp(state, "up"))
        return -1;
    return 1;
}

void deliverDemoEvent(const DemoEvent& e) {
    switch (e.type) {
        case 0:
            (e.down ? onKeyDown : onKeyUp)(static_cast<unsigned char>(e.a), 0, 0);
            break;
        case 1:
            (e.down ? onSpecialDown : onSpecialUp)(e.a, 0, 0);
            break;
        case 2:
            onMouse(e.a, e.down ? 0 : 1, e.b, e.c);
            break;
        case 3:
            onMotion(e.a, e.b);
            break;
        case 4:
            onJoystick(static_cast<unsigned>(e.a), e.b, e.c, e.d);
            break;
    }
}

bool harnessParse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        bool hasValue = i + 1 < argc;
        long n = 0;
        if (opt == "--timedemo") {
            timedemo = true;
            pacingEnabled = false;
        } else if (opt == "--timedemo-after" && hasValue && parsePositive(argv[i + 1], &n) && n >= 0) {
            timedemoAfter = static_cast<int>(n);
            ++i;
        } else if (opt == "--legacy-draw") {
            legacyDraw = true;
        } else if (opt == "--seed" && hasValue && parsePositive(argv[i + 1], &n)) {
            seedGiven = true;
            seedValue = static_cast<unsigned>(n);
            ++i;
        } else if (opt == "--frames" && hasValue && parsePositive(argv[i + 1], &n) && n >= 1) {
            lastFrame = static_cast<int>(n);
            ++i;
        } else if (opt == "--location" && hasValue && parsePositive(argv[i + 1], &n) && n >= 1 && n <= 8) {
            startLocation = static_cast<int>(n);
            ++i;
        } else if (opt == "--shot" && hasValue && parseFrameAction(argv[i + 1], shots)) {
            ++i;
        } else if (opt == "--dump" && hasValue && parseFrameAction(argv[i + 1], dumps)) {
            ++i;
        } else if (opt == "--music-seek" && hasValue && parseFrameAction(argv[i + 1], musicSeeks) &&
                   parsePositive(musicSeeks.back().path.c_str(), &n) && n >= 0) {
            ++i;
        } else if (opt == "--demo" && hasValue) {
            if (!loadDemo(argv[i + 1])) {
                std::fprintf(stderr, "velmora: cannot read demo file %s\n", argv[i + 1]);
                return false;
            }
            demoActive = true;
            ++i;
        } else if (opt == "--steer") {
            steering = true;
            demoActive = true;
        } else if (opt == "--record" && hasValue) {
            recordFile = std::fopen(argv[i + 1], "w");
            if (!recordFile) {
                std::fprintf(stderr, "velmora: cannot write %s\n", argv[i + 1]);
                return false;
            }
            std::fprintf(recordFile, "# velmora input recording\n");
            ++i;
        } else if (opt.size() > 1 && opt[0] == '-' && opt[1] != '-') {
            // the window system's own options (-display, -geometry, ...)
            if (hasValue && argv[i + 1][0] != '-') ++i;
        } else {
            std::fprintf(stderr, "velmora: unknown or incomplete option %s\n", opt.c_str());
            return false;
        }
    }
    std::atexit(finish);
    return true;
}

bool harnessSeedGiven() { return seedGiven; }
bool harnessLegacyDraw() { return legacyDraw; }
unsigned harnessSeed() { return seedValue; }
int harnessStartLocation() { return startLocation; }
int harnessFrameNumber() { return framesDone + 1; }
void harnessSetInputPoll(void (*poll)()) { inputPoll = poll; }

void harnessKeyDown(unsigned char key, int x, int y) {
    if (demoActive) return;
    record("key %d down", key);
    onKeyDown(key, x, y);
}
void harnessKeyUp(unsigned char key, int x, int y) {
    if (demoActive) return;
    record("key %d up", key);
    onKeyUp(key, x, y);
}
void harnessSpecialDown(int key, int x, int y) {
    if (demoActive) return;
    record("special %d down", key);
    onSpecialDown(key, x, y);
}
void harnessSpecialUp(int key, int x, int y) {
    if (demoActive) return;
    record("special %d up", key);
    onSpecialUp(key, x, y);
}
void harnessMouse(int button, int state, int x, int y) {
    if (demoActive) return;
    record("mouse %d %s %d %d", button, state == 0 ? "down" : "up", x, y);
    onMouse(button, state, x, y);
}
void harnessMotion(int x, int y) {
    if (demoActive) return;
    record("motion %d %d", x, y);
    onMotion(x, y);
}
void harnessJoystick(unsigned int buttons, int x, int y, int z) {
    if (demoActive) return;
    record("joystick %u %d %d %d", buttons, x, y, z);
    onJoystick(buttons, x, y, z);
}

void harnessBeforeFrame() {
    if (inputPoll) inputPoll();
    int frame = framesDone + 1;
    while (demoNext < demoEvents.size() && demoEvents[demoNext].frame <= frame) deliverDemoEvent(demoEvents[demoNext++]);
    for (const FrameAction& m : musicSeeks)
        if (m.frame == frame) audioSetPosition(musicCurrent, audioGetLength(musicCurrent) - std::atoi(m.path.c_str()));
    if (frame == 1 && startLocation > 0) {
        locationIndex = startLocation;
        startLocationFromScene();
    }
    workStart = platformCounter();
}

void harnessBeforeSwap() {
    int frame = framesDone + 1;
    for (const FrameAction& s : shots)
        if (s.frame == frame) saveScreenshot(s.path.c_str(), static_cast<int>(screenWidth), static_cast<int>(screenHeight));
}

void harnessBeforePace() {
    if (timedemo && framesDone + 1 > timedemoAfter)
        workMs.push_back((platformCounter() - workStart) * 1000.0 / platformFrequency());
}

// Steering: a program on the other end of standard input plays the game
// frame by frame. Each answer is the snapshot as one line; then it sends
// demo lines for later frames and "run N" to play on to frame N.
static void steerStep() {
    if (!steering || framesDone < steerUntil) return;
    std::string snapshot = buildSnapshot();
    for (char& c : snapshot)
        if (c == '\n') c = ' ';
    std::printf("%s\n", snapshot.c_str());
    std::fflush(stdout);
    char line[512];
    while (std::fgets(line, sizeof line, stdin)) {
        int frame = 0;
        if (std::sscanf(line, " run %d", &frame) == 1) {
            steerUntil = frame;
            return;
        }
        DemoEvent e;
        int r = parseDemoLine(line, &e);
        if (r == 1 && e.frame > framesDone && (demoEvents.empty() || e.frame >= demoEvents.back().frame))
            demoEvents.push_back(e);
        else if (r != 0)
            std::fprintf(stderr, "velmora: steering line ignored (malformed, or not for a later frame): %s", line);
    }
    std::exit(0);  // the other end has finished
}

void harnessAfterFrame() {
    framesDone += 1;
    steerStep();
    for (const FrameAction& d : dumps)
        if (d.frame == framesDone) writeSnapshot(d.path.c_str());
    if (recordFile) std::fflush(recordFile);
    if (lastFrame > 0 && framesDone >= lastFrame) std::exit(0);
}
