#include "core/line_file.h"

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

bool playerFilesWritable() {
    if (keepPlayerFiles) return false;
    platformMakePlayerFolder();  // an installed game's first save makes its folder
    return true;
}

std::string readGameLine(std::FILE* f) {
    const size_t LIMIT = 1023;
    // byte by byte up to the line feed: a NUL byte inside a long line must
    // not be taken for its end, or the line's tail would become the next
    // value
    std::string line;
    int c;
    while ((c = std::getc(f)) != EOF && c != '\n')
        if (line.size() < LIMIT) line.push_back(static_cast<char>(c));
    // the value is what a C string of the buffer holds
    size_t nul = line.find('\0');
    if (nul != std::string::npos) line.resize(nul);
    // every carriage return before the line feed (CR CR LF from a file that
    // went through two conversions) is line end, not value
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
