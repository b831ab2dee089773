#include "ui/line_file.h"

#include <cstring>

#include "platform/system.h"

std::FILE* openGameFile(const char* path) {
    if (!platformFileExists(path)) return nullptr;
    return std::fopen(resolvePath(path).c_str(), "r");
}

std::string readGameLine(std::FILE* f) {
    char buffer[1024];
    if (!std::fgets(buffer, sizeof buffer, f)) return "";
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') {
        buffer[--n] = 0;
    } else if (n == sizeof buffer - 1) {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = 0;
    return buffer;
}
