/*
 * Supplies the clock, sleep, folder listing, console and text conversion the game needs on a POSIX
 * system. File lookups go through resolvePath, which finds a path whatever its letter case by
 * walking it folder by folder with listEntries and resolveFrom. Text is converted from UTF-8 to
 * CP1251, with a question mark for what has no such byte.
 */
#include "platform/system.h"

#include <dirent.h>
#include <sched.h>
#include <strings.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// Nanoseconds on a clock that setting the system time does not move; only differences between two
// readings mean anything.
int64_t platformCounter() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int64_t platformFrequency() { return 1000000000LL; }

void platformSleepMs(int ms) {
    if (ms <= 0) {
        sched_yield();
        return;
    }
    // 1500 ms becomes 1 s and 500000000 ns. When a signal interrupts the sleep, nanosleep stores
    // the time left in ts, and the loop below sleeps on for that.
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

static std::vector<std::string> listEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.push_back(e->d_name);
    }
    closedir(d);
    // readdir promises no order, so sorting makes the lists repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

static std::string folderOfPattern(const char* pattern) {
    std::string p = pattern;
    size_t star = p.find('*');
    if (star != std::string::npos) p = p.substr(0, star);
    return resolvePath(p.c_str());
}

int platformListFolder(const char* pattern, std::string* names, int capacity, int* total) {
    std::vector<std::string> all = listEntries(folderOfPattern(pattern));
    // At most capacity names are copied, while total gets the full number, so a caller can tell
    // that the list was cut.
    int n = std::min<int>(capacity, static_cast<int>(all.size()));
    for (int i = 0; i < n; ++i) names[i] = all[i];
    if (total) *total = static_cast<int>(all.size());
    return n;
}

int platformCountFolder(const char* pattern) { return static_cast<int>(listEntries(folderOfPattern(pattern)).size()); }

bool platformFileExists(const char* path) {
    struct stat st;
    return stat(resolvePath(path).c_str(), &st) == 0;
}

void platformConsoleMessageAndKey(const char* bytes, int length) {
    fwrite(bytes, 1, static_cast<size_t>(length), stdout);
    fflush(stdout);
    // Without a terminal on standard input there is no key to wait for.
    if (!isatty(STDIN_FILENO)) return;
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios raw = saved;
    // Leaving line mode delivers a key without Enter. The saved settings are put back after the
    // read.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char c;
    ssize_t got = read(STDIN_FILENO, &c, 1);
    (void)got;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

static bool existsExact(const std::string& p) {
    struct stat st;
    return stat(p.empty() ? "." : p.c_str(), &st) == 0;
}

// Tries the spelling as given first, then every case-folded one, so that a
// path reaches its file even when "Res" and "res" are two folders on disk.
static bool resolveFrom(const std::string& done, const std::vector<std::string>& parts, size_t index,
                        std::string& out) {
    if (index == parts.size()) {
        out = done;
        return existsExact(done);
    }
    const std::string& part = parts[index];
    std::string prefix = done.empty() || done.back() == '/' ? done : done + "/";
    // These parts are passed on as they are, since no folder entry needs matching for them.
    if (part.empty() || part == "." || part == "..") return resolveFrom(prefix + part, parts, index + 1, out);
    // A spelling that exists may still lead nowhere further down; the search then comes back and
    // tries the other spellings.
    if (existsExact(prefix + part) && resolveFrom(prefix + part, parts, index + 1, out)) return true;
    for (const std::string& name : listEntries(prefix.empty() ? "." : prefix)) {
        if (name == part || strcasecmp(name.c_str(), part.c_str()) != 0) continue;
        if (resolveFrom(prefix + name, parts, index + 1, out)) return true;
    }
    return false;
}

std::string resolvePath(const char* path) {
    std::string in = path ? path : "";
    // An exact match skips the search. Null and empty paths also return here, as an empty string,
    // because existsExact takes that for the current folder.
    if (existsExact(in)) return in;
    std::vector<std::string> parts;
    size_t start = 0;
    std::string root;
    if (!in.empty() && in[0] == '/') {
        root = "/";
        start = 1;
    }
    // The comparison includes the end, so a path with a trailing slash gets an empty last part and
    // parts is never empty.
    while (start <= in.size()) {
        size_t slash = in.find('/', start);
        parts.push_back(in.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string found;
    if (resolveFrom(root, parts, 0, found)) return found;
    // nothing exists: keep the folders that do (so a new file is written
    // beside its siblings) and the rest as given
    std::vector<std::string> folders(parts.begin(), parts.end() - 1);
    std::string folder;
    // If only res/saves exists, "Res/Saves/new.sav" becomes "res/saves/new.sav".
    if (!folders.empty() && resolveFrom(root, folders, 0, folder)) return folder + "/" + parts.back();
    return in;
}

// CP1251 bytes 0x80..0xBF; the letters 0xC0..0xFF are U+0410..U+044F in order.
static const unsigned short CP1251_HIGH[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

static int codepointToCp1251(unsigned cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    // U+0416 gives 0x416 - 0x410 + 0xC0 = 0xC6.
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
    for (int i = 0; i < 64; ++i)
        if (CP1251_HIGH[i] == cp) return 0x80 + i;
    return '?';
}

std::string utf8ToCp1251(const char* utf8) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        unsigned cp;
        int extra;
        if (*p < 0x80) {
            cp = *p;
            extra = 0;
        } else if ((*p & 0xE0) == 0xC0) {
            // The lead byte gives the top bits and each following byte six more: D0 96 gives 0x10,
            // then 0x10 * 64 + 0x16 = 0x416.
            cp = *p & 0x1F;
            extra = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            cp = *p & 0x0F;
            extra = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            extra = 3;
        } else {
            out += '?';
            ++p;
            continue;
        }
        ++p;
        bool bad = false;
        for (int i = 0; i < extra; ++i) {
            // The terminating zero fails this test too, so a cut-off sequence cannot run past the
            // end. The offending byte is not consumed and is decoded afresh.
            if ((*p & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        out += bad ? '?' : static_cast<char>(codepointToCp1251(cp));
    }
    return out;
}

#include <unordered_map>

const char* cp1251(const char* utf8Literal) {
    // The key is the pointer, not the text, so an address must keep its contents for the whole
    // run, as a literal does. Map entries stay in place when the table grows, which keeps the
    // returned pointers valid.
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Literal);
    if (it == converted.end()) it = converted.emplace(utf8Literal, utf8ToCp1251(utf8Literal)).first;
    return it->second.c_str();
}
