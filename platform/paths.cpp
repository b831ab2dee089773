/*
 * Locates the game's data tree from the executable's own place and makes it the working directory,
 * then derives the player's folder from that choice. platformEnterGameFolder has to run first: it
 * sets the installed flag, and platformPlayerFolder keeps its first answer for the rest of the
 * run.
 */
#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>

#ifndef VELMORA_DATA_FROM_BIN
#define VELMORA_DATA_FROM_BIN "../share/velmora"
#endif

namespace {

bool installed;

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hasData(const std::string& dir) { return isFolder(dir + "/res") || isFolder(dir + "/Res"); }

std::string executableFolder(const char* argv0) {
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so one byte is held back for it. If the link cannot be
    // read, argv0 is used.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path;
    if (n > 0) {
        exe[n] = 0;
        path = exe;
    } else if (argv0) {
        path = argv0;
    }
    size_t slash = path.rfind('/');
    // A bare command name has no slash and gives an empty folder, which callers take as unknown.
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string platformInstalledDataFolder(const char* argv0) {
    std::string exe = executableFolder(argv0);
    // With the default setting, /usr/bin/velmora gives /usr/bin/../share/velmora.
    return exe.empty() ? "" : exe + "/" + VELMORA_DATA_FROM_BIN;
}

bool platformEnterGameFolder(const char* argv0) {
    std::string exe = executableFolder(argv0);
    std::string data = platformInstalledDataFolder(argv0);
    // a build folder has its data beside the executable; checking that first
    // keeps a build-folder game from taking an install under the build folder
    if (!exe.empty() && !hasData(exe) && hasData(data)) {
        installed = true;
        return chdir(data.c_str()) == 0;
    }
    if (hasData(".")) return true;
    return !exe.empty() && hasData(exe) && chdir(exe.c_str()) == 0;
}

bool platformInstalled() { return installed; }

std::string playerFolderFor(const char* xdgDataHome, const char* home) {
    if (absolute(xdgDataHome)) return std::string(xdgDataHome) + "/velmora";
    if (absolute(home)) return std::string(home) + "/.local/share/velmora";
    return "/dev/null/velmora";  // below a device: never created, never written
}

const std::string& platformPlayerFolder() {
    static std::string folder;
    if (folder.empty()) {
        if (!installed) {
            folder = "res";
        } else {
            const char* home = std::getenv("HOME");
            // An unset or relative HOME is replaced by the home folder in the user database.
            if (!absolute(home)) {
                const passwd* pw = getpwuid(getuid());
                home = pw ? pw->pw_dir : nullptr;
            }
            folder = playerFolderFor(std::getenv("XDG_DATA_HOME"), home);
        }
    }
    return folder;
}

std::string playerFilePath(const char* name) { return platformPlayerFolder() + "/" + name; }

bool platformMakePlayerFolder() {
    const std::string& folder = platformPlayerFolder();
    // a build folder's "res" is part of its data tree: never made here
    if (!installed || isFolder(folder)) return isFolder(folder);
    // The search starts at 1 to skip the root slash. For /home/a/.local/share/velmora it visits
    // /home, /home/a, /home/a/.local and /home/a/.local/share; the last folder is made after the
    // loop.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        std::string parent = folder.substr(0, slash);
        if (!isFolder(parent) && mkdir(parent.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST can also mean a plain file of that name, hence the final folder test.
    return (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) && isFolder(folder);
}

void platformReportFile(const char* path, const char* problem) {
    static std::set<std::string> reported;
    // Only the path is the key, so a second, different problem with the same path is not printed.
    if (!reported.insert(path).second) return;
    std::fprintf(stderr, "velmora: %s: %s\n", path, problem);
}
