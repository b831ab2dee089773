#include "app/harness.h"
#include "app/level_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/frame.h"
#include "app/shell.h"
#include "app/snapshot.h"
#include "core/input.h"
#include "core/music.h"
#include "core/timing.h"
#include "platform/gamepad.h"
#include "platform/screenshot.h"
#include "platform/system.h"
#include "render/batch.h"
#include "world/world.h"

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
bool wholeFrames;
int timedemoAfter;  // frames up to this one are left out of the figures
// the window pixels the batch sent in the timed frames, and before this frame
double timedPixels, pixelsBefore;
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
// Where the timed frames' time went: their game logic (the frame until its
// drawing is sent), the drawing sent (the batch and the GL's own work on
// it) and showing frames (on a software renderer mostly the wait for the
// rasterisation, which comes when the next frame first draws), summed in
// milliseconds; the batch tells the time spent showing frames.
int64_t drawingStart, presentStart;
int64_t shownAtWork, shownAtDrawing, shownAtPresent;
double logicMs, drawingMs, presentMs;
std::vector<double> workMs;

// The command line is checked whole before anything is opened or written,
// so a mistake in it ends the run with one line and status 2, before any
// window, and never after a file has been touched.
const int STATUS_BAD_COMMAND_LINE = 2;
const int STATUS_OUTPUT_FAILED = 1;

std::string recordPath;

int refuse(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int refuse(const char* fmt, ...) {
    std::fputs("velmora: ", stderr);
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputs(" (velmora --help lists the options)\n", stderr);
    return STATUS_BAD_COMMAND_LINE;
}

// A whole decimal number in [low, high]: digits only, no sign or spaces,
// so that "abc", "12x" and values past the range are refused instead of
// being cut down to something else.
bool parseNumber(const char* s, long long low, long long high, long long* out) {
    if (*s < '0' || *s > '9') return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (errno == ERANGE || *end != 0 || v < low || v > high) return false;
    *out = v;
    return true;
}

// Paths given on the command line name files in the folder the game was
// started from, which is not the data folder the game then works in.
std::string fromStartFolder(const char* path) {
    if (path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

// Why a file could not be written at that path, or null when it can be.
// Trying is the only answer that holds for every user (root passes every
// permission test) and file system; the probe changes nothing: an existing
// file is opened without truncating it, a new one is removed again.
const char* unwritableBecause(const std::string& path) {
    struct stat st;
    bool existed = stat(path.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) return "it is a folder";
    int fd = existed ? open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK)
                     : open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY, 0644);
    if (fd < 0) return errno == ENOENT ? "its folder does not exist" : std::strerror(errno);
    close(fd);
    if (!existed) unlink(path.c_str());
    return nullptr;
}

int parseFrameAction(const char* option, const char* arg, std::vector<FrameAction>& into) {
    const char* colon = std::strchr(arg, ':');
    long long frame = 0;
    if (!colon || !colon[1] || !parseNumber(std::string(arg, colon).c_str(), 1, INT_MAX, &frame))
        return refuse("%s wants FRAME:PATH with a frame from 1 to %d, not '%s'", option, INT_MAX, arg);
    std::string path = fromStartFolder(colon + 1);
    if (const char* why = unwritableBecause(path)) return refuse("%s cannot write %s: %s", option, colon + 1, why);
    into.push_back({static_cast<int>(frame), path});
    return -1;
}

// Null when the demo was read, else why not.
const char* loadDemo(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "it is not a file";
    if (!loadDemoFile(path, demoEvents)) return "it could not be read to its end";
    // events of one frame keep their file order
    std::stable_sort(demoEvents.begin(), demoEvents.end(),
                     [](const DemoEvent& x, const DemoEvent& y) { return x.frame < y.frame; });
    return nullptr;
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
    double n = static_cast<double>(workMs.size());
    std::printf("timedemo: frames=%zu seconds=%.3f fps=%.1f median_ms=%.3f p99_ms=%.3f mpixels=%.3f logic_ms=%.3f "
                "drawing_ms=%.3f present_ms=%.3f\n",
                workMs.size(), seconds, seconds > 0 ? n / seconds : 0.0, median, p99, timedPixels / n / 1e6,
                logicMs / n, drawingMs / n, presentMs / n);
    std::fflush(stdout);
}

// What a run was asked to write and could not is the run's failure.
void outputFailed(const char* what, const std::string& path) {
    std::fprintf(stderr, "velmora: cannot write the %s %s\n", what, path.c_str());
    std::exit(STATUS_OUTPUT_FAILED);
}

void finish() {
    printTimedemo();
    if (recordFile) std::fclose(recordFile);
    recordFile = nullptr;
}

}  // namespace

namespace {

const char* skipBlanks(const char* p) {
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// A decimal number from lowest to highest; anything else (no digits, or a
// number past the range) leaves p and fails.
bool readNumber(const char*& p, long long lowest, long long highest, long long* out) {
    const char* start = skipBlanks(p);
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || v < lowest || v > highest) return false;
    *out = v;
    p = end;
    return true;
}

bool readInt(const char*& p, int* out) {
    long long v;
    if (!readNumber(p, INT_MIN, INT_MAX, &v)) return false;
    *out = static_cast<int>(v);
    return true;
}

// The next run of non-blank characters.
std::string readWord(const char*& p) {
    const char* start = skipBlanks(p);
    p = start;
    while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
    return std::string(start, p);
}

}  // namespace

bool loadDemoFile(const char* path, std::vector<DemoEvent>& events) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return false;
    // whole lines, however long: the tail of a long comment is no event
    char* line = nullptr;
    size_t capacity = 0;
    int number = 0;
    while (getline(&line, &capacity, f) >= 0) {
        ++number;
        DemoEvent e;
        int r = parseDemoLine(line, &e);
        if (r < 0) std::fprintf(stderr, "velmora: %s:%d: unreadable demo line ignored\n", path, number);
        if (r == 1) events.push_back(e);
    }
    std::free(line);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed;
}

int parseDemoLine(const char* line, DemoEvent* e) {
    std::string text = line;
    size_t hash = text.find('#');
    if (hash != std::string::npos) text.resize(hash);
    *e = DemoEvent{};
    const char* p = text.c_str();
    if (!*skipBlanks(p)) return 0;
    std::string kind;
    if (!readInt(p, &e->frame) || (kind = readWord(p)).empty() || e->frame < 1) return -1;
    std::string state;
    if (kind == "key" || kind == "special") {
        e->type = kind == "key" ? 0 : 1;
        if (!readInt(p, &e->a)) return -1;
        state = readWord(p);
        if (e->type == 0 && (e->a < 0 || e->a > 255)) return -1;
    } else if (kind == "mouse") {
        e->type = 2;
        if (!readInt(p, &e->a)) return -1;
        state = readWord(p);
        if (!readInt(p, &e->b) || !readInt(p, &e->c)) return -1;
    } else if (kind == "motion") {
        e->type = 3;
        return readInt(p, &e->a) && readInt(p, &e->b) ? 1 : -1;
    } else if (kind == "joystick") {
        e->type = 4;
        // the button mask is recorded unsigned
        long long mask;
        if (!readNumber(p, INT_MIN, UINT_MAX, &mask)) return -1;
        e->a = static_cast<int>(static_cast<unsigned>(mask));
        return readInt(p, &e->b) && readInt(p, &e->c) && readInt(p, &e->d) ? 1 : -1;
    } else if (kind == "pad") {
        // SDL's own names: "12 pad a down", "40 padaxis leftx -32768"
        e->type = 5;
        if ((e->a = padButtonFromName(readWord(p).c_str())) < 0) return -1;
        state = readWord(p);
    } else if (kind == "padaxis") {
        e->type = 6;
        long long value;
        if ((e->a = padAxisFromName(readWord(p).c_str())) < 0 || !readNumber(p, -32768, 32767, &value)) return -1;
        e->b = static_cast<int>(value);
        return *skipBlanks(p) ? -1 : 1;
    } else {
        return -1;
    }
    if (state == "down")
        e->down = true;
    else if (state != "up")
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
        case 5:
            padVirtualButton(e.a, e.down);
            break;
        case 6:
            padVirtualAxis(e.a, e.b);
            break;
    }
}

namespace {

const char USAGE[] =
    "usage: velmora [OPTION]...\n"
    "A side-scrolling action RPG: a knight heroine crosses eight locations.\n"
    "Without options the game starts at its title menu.\n"
    "\n"
    "Options (for scripted runs, tests and bug reports):\n"
    "  --help              show this text and exit\n"
    "  --version           show the version and exit\n"
    "  --seed N            seed the random generator with N (0 to 4294967295)\n"
    "  --frames N          exit with status 0 after frame N (1 to 2147483647)\n"
    "  --timedemo          no pacing; print the frame times (and the pixels drawn a\n"
    "                      frame, in millions, and a frame's mean time in its logic,\n"
    "                      its drawing sent and its present) at exit\n"
    "  --timedemo-after N  leave frames 1 to N out of the printed frame times\n"
    "  --legacy-draw       draw each picture on its own, as before the batch (slower, same pixels)\n"
    "  --whole-frames      draw every frame whole, even where it repeats the last one (slower, same pixels)\n"
    "  --demo FILE         play the input events of FILE instead of the devices\n"
    "  --record FILE       write this run's input events to FILE\n"
    "  --shot N:PATH       save frame N as a PNG picture at PATH (repeatable)\n"
    "  --dump N:PATH       write the state after frame N as JSON at PATH (repeatable)\n"
    "  --location N        start location N (1 to 8) at once\n"
    "  --music-seek N:S    before frame N, jump the music to S samples before its end\n"
    "  --steer             be played frame by frame through standard input\n"
    "The window system's own options (-display, -geometry, ...) are passed on.\n"
    "\n"
    "Controls:\n"
    "  A / D        move              W          jump\n"
    "  J            light strike      L          heavy strike\n"
    "  K            guard             U, I, O    skills\n"
    "  Q, E, R      potions           F          talk\n"
    "  Shift        look ahead        F3         hide the HUD\n"
    "  Esc (hold)   leave the level   mouse      menus and windows\n"
    "The keys work in the Russian layout too and can be rebound (settings, controls);\n"
    "a gamepad plays as the hero page shows.\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when it cannot start or a --shot or\n"
    "--dump cannot be written while it runs, 2 for a bad command line.\n";

const int NOT_AN_OPTION_WITH_A_VALUE = -2;

// An option that takes a value (null when the command line ends after the
// option) reads it here: -1 means go on, anything else is the exit status.
int parseOption(const std::string& opt, const char* value) {
    static const char* const withValue[] = {"--seed", "--frames", "--location", "--shot",
                                            "--dump", "--music-seek", "--demo", "--record", "--timedemo-after"};
    if (std::find(std::begin(withValue), std::end(withValue), opt) == std::end(withValue))
        return NOT_AN_OPTION_WITH_A_VALUE;
    if (!value) return refuse("%s needs a value", opt.c_str());
    long long n = 0;
    if (opt == "--seed") {
        if (!parseNumber(value, 0, UINT_MAX, &n))
            return refuse("--seed wants a whole number from 0 to %u, not '%s'", UINT_MAX, value);
        seedGiven = true;
        seedValue = static_cast<unsigned>(n);
    } else if (opt == "--frames") {
        if (!parseNumber(value, 1, INT_MAX, &n))
            return refuse("--frames wants a whole number from 1 to %d, not '%s'", INT_MAX, value);
        lastFrame = static_cast<int>(n);
    } else if (opt == "--location") {
        if (!parseNumber(value, 1, 8, &n)) return refuse("--location wants a location from 1 to 8, not '%s'", value);
        startLocation = static_cast<int>(n);
    } else if (opt == "--shot" || opt == "--dump") {
        return parseFrameAction(opt.c_str(), value, opt == "--shot" ? shots : dumps);
    } else if (opt == "--music-seek") {
        const char* colon = std::strchr(value, ':');
        long long frame = 0, samples = 0;
        if (!colon || !parseNumber(std::string(value, colon).c_str(), 1, INT_MAX, &frame) ||
            !parseNumber(colon + 1, 0, INT_MAX, &samples))
            return refuse("--music-seek wants FRAME:SAMPLES with whole numbers, not '%s'", value);
        musicSeeks.push_back({static_cast<int>(frame), colon + 1});
    } else if (opt == "--timedemo-after") {
        if (!parseNumber(value, 0, INT_MAX, &n))
            return refuse("--timedemo-after wants a whole number from 0 to %d, not '%s'", INT_MAX, value);
        timedemoAfter = static_cast<int>(n);
    } else if (opt == "--demo") {
        if (const char* why = loadDemo(value)) return refuse("--demo cannot read %s: %s", value, why);
        demoActive = true;
    } else if (opt == "--record") {
        recordPath = fromStartFolder(value);
        if (const char* why = unwritableBecause(recordPath)) return refuse("--record cannot write %s: %s", value, why);
    }
    return -1;
}

}  // namespace

int harnessParseCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string opt = argv[i];
        bool hasValue = i + 1 < argc;
        int status = parseOption(opt, hasValue ? argv[i + 1] : nullptr);
        if (status != NOT_AN_OPTION_WITH_A_VALUE) {
            if (status >= 0) return status;
            ++i;
        } else if (opt == "--help" || opt == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (opt == "--version") {
            std::printf("velmora %s\n", VELMORA_VERSION);
            return 0;
        } else if (opt == "--timedemo") {
            timedemo = true;
            pacingEnabled = false;
        } else if (opt == "--legacy-draw") {
            legacyDraw = true;
        } else if (opt == "--whole-frames") {
            wholeFrames = true;
        } else if (opt == "--steer") {
            steering = true;
            demoActive = true;
        } else if (opt.size() > 1 && opt[0] == '-' && opt[1] != '-') {
            // the window system's own options (-display, -geometry, ...)
            if (hasValue && argv[i + 1][0] != '-') ++i;
        } else {
            return refuse("unknown option '%s'", opt.c_str());
        }
    }
    // a picture or snapshot that would never be taken is a mistake too
    for (const std::vector<FrameAction>* list : {&shots, &dumps})
        for (const FrameAction& a : *list)
            if (lastFrame > 0 && a.frame > lastFrame)
                return refuse("%s asks for frame %d, after the last frame %d of --frames",
                              list == &shots ? "--shot" : "--dump", a.frame, lastFrame);
    if (!recordPath.empty()) {
        recordFile = std::fopen(recordPath.c_str(), "w");
        if (!recordFile) return refuse("--record cannot write %s: %s", recordPath.c_str(), std::strerror(errno));
        std::fprintf(recordFile, "# velmora input recording\n");
    }
    std::atexit(finish);
    return -1;
}

bool harnessSeedGiven() { return seedGiven; }
bool harnessLegacyDraw() { return legacyDraw; }
bool harnessWholeFrames() { return wholeFrames; }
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
    int frame = framesDone + 1;
    while (demoNext < demoEvents.size() && demoEvents[demoNext].frame <= frame) deliverDemoEvent(demoEvents[demoNext++]);
    for (const FrameAction& m : musicSeeks)
        if (m.frame == frame) audioSetPosition(musicCurrent, audioGetLength(musicCurrent) - std::atoi(m.path.c_str()));
    // the pad is read after the demo has set its virtual one
    if (inputPoll) inputPoll();
    if (frame == 1 && startLocation > 0) {
        locationIndex = startLocation;
        startLocationFromScene();
    }
    workStart = platformCounter();
    shownAtWork = presentTicks();
}

bool harnessDemoActive() { return demoActive; }

void harnessPadButton(int button, bool down) {
    if (!demoActive) record("pad %s %s", padButtonName(button), down ? "down" : "up");
}

void harnessPadAxis(int axis, int value) {
    if (!demoActive) record("padaxis %s %d", padAxisName(axis), value);
}

void harnessBeforeDrawing() {
    drawingStart = platformCounter();
    shownAtDrawing = presentTicks();
}

void harnessBeforeSwap() {
    int frame = framesDone + 1;
    for (const FrameAction& s : shots)
        if (s.frame == frame &&
            !saveScreenshot(s.path.c_str(), static_cast<int>(screenWidth), static_cast<int>(screenHeight)))
            outputFailed("screenshot", s.path);
    presentStart = platformCounter();
    shownAtPresent = presentTicks();
}

void harnessBeforePace() {
    double pixels = batchPixelsSent();
    if (timedemo && framesDone + 1 > timedemoAfter) {
        int64_t now = platformCounter();
        double ms = 1000.0 / platformFrequency();
        workMs.push_back((now - workStart) * ms);
        logicMs += (drawingStart - workStart - (shownAtDrawing - shownAtWork)) * ms;
        drawingMs += (presentStart - drawingStart - (shownAtPresent - shownAtDrawing)) * ms;
        presentMs += (now - presentStart + (shownAtPresent - shownAtWork)) * ms;
        timedPixels += pixels - pixelsBefore;
    }
    pixelsBefore = pixels;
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
        if (d.frame == framesDone && !writeSnapshot(d.path.c_str())) outputFailed("snapshot", d.path);
    if (recordFile) std::fflush(recordFile);
    if (lastFrame > 0 && framesDone >= lastFrame) std::exit(0);
}
