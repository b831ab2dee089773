/*
 * Opens text files and reads them line by line, and remembers for the rest of the run when an
 * existing file could not be opened, so that writers such as saveBindings leave it alone.
 */
#include "ui/line_file.h"

#include <cerrno>
#include <cstring>

#include "platform/paths.h"
#include "platform/system.h"

namespace {
bool keepPlayerFiles;
}

std::FILE* openGameFile(const char* path) {
    if (!platformFileExists(path)) return nullptr;
    std::string real = resolvePath(path);
    std::FILE* f = std::fopen(real.c_str(), "r");
    if (!f) {
        platformReportFile(real.c_str(), (std::string("cannot be read (") + std::strerror(errno) +
                                          "); no settings or saves are written this run, so it stays as it is")
                                             .c_str());
        keepPlayerFiles = true;
    }
    return f;
}

bool playerFilesKept() { return keepPlayerFiles; }

std::string readGameLine(std::FILE* f) {
    char buffer[1024];
    if (!std::fgets(buffer, sizeof buffer, f)) return "";
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = 0;
    } else if (n == sizeof buffer - 1) {
        // A full buffer without an LF means the line goes on, so its rest is read away here. An
        // int keeps EOF apart from every byte value.
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = 0;
    return buffer;
}
