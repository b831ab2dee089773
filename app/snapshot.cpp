#include "app/snapshot.h"

#include <cmath>
#include <cstring>

#include "app/frame.h"
#include "app/harness.h"
#include "app/input.h"
#include "app/music.h"
#include "app/pad_input.h"
#include "app/shell.h"
#include "app/subsystems.h"
#include "app/textures.h"

static void comma(JsonWriter& j) {
    if (j.needComma) j.text += ", ";
    j.needComma = true;
}

static void appendString(std::string& out, const char* s) {
    out += '"';
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
        unsigned c = *p;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // CP1251 letters are all the game stores; write them as UTF-8
            unsigned cp = c >= 0xC0 ? 0x0410 + (c - 0xC0) : (c == 0xA8 ? 0x0401 : c == 0xB8 ? 0x0451 : 0xFFFD);
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
            if (cp == 0xFFFD) {
                out.resize(out.size() - 2);
                out += "\xEF\xBF\xBD";
            }
        }
    }
    out += '"';
}

static void key(JsonWriter& j, const char* k) {
    comma(j);
    if (k) {
        appendString(j.text, k);
        j.text += ": ";
    }
}

void jsonBeginObject(JsonWriter& j, const char* k) {
    key(j, k);
    j.text += '{';
    j.needComma = false;
}

void jsonEndObject(JsonWriter& j) {
    j.text += '}';
    j.needComma = true;
}

void jsonBeginArray(JsonWriter& j, const char* k) {
    key(j, k);
    j.text += '[';
    j.needComma = false;
}

void jsonEndArray(JsonWriter& j) {
    j.text += ']';
    j.needComma = true;
}

void jsonInt(JsonWriter& j, const char* k, long long value) {
    key(j, k);
    j.text += std::to_string(value);
}

void jsonFloat(JsonWriter& j, const char* k, double value) {
    key(j, k);
    if (!std::isfinite(value)) {
        j.text += "null";
        return;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", value);
    j.text += buf;
    if (!std::strpbrk(buf, ".eE")) j.text += ".0";
}

void jsonBool(JsonWriter& j, const char* k, bool value) {
    key(j, k);
    j.text += value ? "true" : "false";
}

void jsonText(JsonWriter& j, const char* k, const char* value) {
    key(j, k);
    appendString(j.text, value ? value : "");
}

void jsonIntArray(JsonWriter& j, const char* k, const int* values, int count) {
    jsonBeginArray(j, k);
    for (int i = 0; i < count; ++i) jsonInt(j, nullptr, values[i]);
    jsonEndArray(j);
}

void jsonBoolArray(JsonWriter& j, const char* k, const bool* values, int count) {
    jsonBeginArray(j, k);
    for (int i = 0; i < count; ++i) jsonBool(j, nullptr, values[i]);
    jsonEndArray(j);
}

std::string buildSnapshot() {
    JsonWriter j;
    jsonBeginObject(j);
    dumpShellState(j);
    dumpUiState(j);
    dumpPadState(j);
    dumpWorldState(j);
    dumpPlayerState(j);
    dumpEnemyState(j);
    dumpAttackState(j);
    dumpEffectsState(j);
    dumpStoryState(j);
    dumpRpgState(j);
    dumpTownState(j);
    jsonEndObject(j);
    return j.text;
}

bool writeSnapshot(const char* path) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return false;
    std::string s = buildSnapshot();
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc('\n', f);
    bool ok = !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}

void dumpShellState(JsonWriter& j) {
    jsonInt(j, "frame", harnessFrameNumber() - 1);
    jsonInt(j, "gameScreen", gameScreen);
    jsonInt(j, "locationIndex", locationIndex);
    jsonInt(j, "frameCounter", frameCounter);
    jsonFloat(j, "letterbox", letterbox);
    jsonFloat(j, "splashFrames", splashFrames);
    jsonFloat(j, "screenWidth", screenWidth);
    jsonFloat(j, "screenHeight", screenHeight);
    jsonBool(j, "settingsOpen", settingsOpen);
    jsonBool(j, "storyFadeOut", storyFadeOut);
    jsonBool(j, "heroPageOpen", heroPageOpen);
    jsonBool(j, "locationMapOpen", locationMapOpen);
    jsonBool(j, "storySceneOpen", storySceneOpen);
    jsonBool(j, "fadeInActive", fadeInActive);
    jsonInt(j, "fadeFrames", fadeFrames);
    jsonBool(j, "levelStartPending", levelStartPending);
    jsonBool(j, "secondTick", secondTick);
    jsonBool(j, "shortTick", shortTick);
    jsonBool(j, "hudVisible", hudVisible);
    jsonInt(j, "musicFadeState", musicFadeState);
    jsonFloat(j, "musicFadeVolume", musicFadeVolume);
    jsonBool(j, "musicMenuPlaying", audioIsPlaying(musicMenu));
    jsonBool(j, "musicCurrentIsMenu", musicCurrent == musicMenu);
    jsonBool(j, "audioDevice", audioDevice);
    jsonInt(j, "textureSlots", textureSlotCount());
    jsonInt(j, "texturesLoaded", texturesLoadedCount());
}
