#include "ui/saves.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/line_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "player/player.h"
#include "rpg/rpg.h"
#include "ui/save_notice.h"
#include "ui/ui.h"

const char* playerSettingsSavePath = "res/save_setting_for_player.vmrs";
const char* locationsSavePath = "res/save_loc.vmrs";
const char* itemsSavePath = "res/save_item.vmrs";

namespace {

// The bags the item file keeps, in its order.
const int SAVED_BAGS[4] = {BAG_CONSUMABLES, BAG_ARMOR, BAG_WEAPONS, BAG_RINGS};

// How a line of a saved item is written and read back.
enum ItemLine {
    ITEM_TEXT,     // the whole line
    ITEM_STAT,     // a number the equipment sums use; out of bounds reads as 0
    ITEM_NUMBER,   // a number as written
    ITEM_TEXTURE,  // the icon's handle in the run that wrote it: read past
};

struct ItemField {
    ItemLine line;
    std::string (*text)[BAG_CAPACITY];  // the bag field of ITEM_TEXT lines
    int (*number)[BAG_CAPACITY];        // and of the numbers
};

// The lines of one saved item, in their order.
const ItemField ITEM_RECORD[] = {
    {ITEM_TEXT, bagName, nullptr},      {ITEM_STAT, nullptr, bagHp},       {ITEM_STAT, nullptr, bagSt},
    {ITEM_STAT, nullptr, bagMp},        {ITEM_STAT, nullptr, bagAt},       {ITEM_STAT, nullptr, bagArmor},
    {ITEM_STAT, nullptr, bagHpReg},     {ITEM_STAT, nullptr, bagStReg},    {ITEM_STAT, nullptr, bagMpReg},
    {ITEM_STAT, nullptr, bagSpare},     {ITEM_NUMBER, nullptr, bagKind},   {ITEM_NUMBER, nullptr, bagLevel},
    {ITEM_TEXT, bagTag, nullptr},       {ITEM_TEXTURE, nullptr, nullptr},  {ITEM_NUMBER, nullptr, bagRarity},
};
const int ITEM_RECORD_LINES = sizeof ITEM_RECORD / sizeof *ITEM_RECORD;

// ---- writing ---------------------------------------------------------------

// Each file is made whole in memory first, so that it reaches the disk in a
// few write calls and nothing half-formatted is ever left in a stream.
void writeInt(std::string& out, long long v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld\n", v);
    out += buffer;
}
void writeText(std::string& out, const std::string& s) {
    out += s;
    out += '\n';
}

std::string playerSettingsText() {
    std::string out;
    writeInt(out, equippedWeapon);
    writeInt(out, equippedArmor);
    writeInt(out, equippedRing);
    writeInt(out, equippedRing2);
    writeInt(out, player.level);
    writeText(out, experienceText(playerExperience));
    writeInt(out, gold);
    writeInt(out, activeQuest);
    writeInt(out, questOffered);
    writeInt(out, questProgress);
    return out;
}

std::string locationsText() {
    std::string out;
    for (int p = 1; p <= MAP_POINT_COUNT; ++p) writeInt(out, mapPointAvailable[p] ? 1 : 0);
    return out;
}

std::string itemsText() {
    std::string out;
    for (int bag : SAVED_BAGS) {
        int n = bagCount[bag];
        writeInt(out, n);
        for (int k = 0; k < n; ++k)
            for (const ItemField& field : ITEM_RECORD) {
                if (field.line == ITEM_TEXT)
                    writeText(out, field.text[bag][k]);
                else if (field.line == ITEM_TEXTURE)
                    writeInt(out, bagTexture[bag][k]);
                else
                    writeInt(out, field.number[bag][k]);
            }
    }
    return out;
}

// The three files of the save in the order they have always been written.
struct SaveFile {
    const char* const* path;
    std::string (*text)();
};
const SaveFile SAVE_SET[3] = {
    {&itemsSavePath, itemsText}, {&locationsSavePath, locationsText}, {&playerSettingsSavePath, playerSettingsText}};

struct SetPaths {
    std::string file[3], temporary[3], marker;
};

// The marker lives beside the item file; the three files share its folder.
SetPaths setPaths() {
    SetPaths p;
    for (int k = 0; k < 3; ++k) {
        p.file[k] = resolvePath(*SAVE_SET[k].path);
        p.temporary[k] = p.file[k] + ".tmp";
    }
    size_t slash = p.file[0].rfind('/');
    p.marker = (slash == std::string::npos ? std::string() : p.file[0].substr(0, slash + 1)) + "save.commit";
    return p;
}

// The new set is written completely beside the old one and synced; then the
// marker is made, and from that moment the set counts as saved: the
// temporaries are renamed over the old files and the marker removed. A save
// stopped before the marker leaves the old set, one stopped after it is
// finished at the next start (settleSaveSet).
bool writeSaveSet() {
    if (!playerFilesWritable() || !settleSaveSet()) return false;
    SetPaths p = setPaths();
    bool written = true;
    for (int k = 0; k < 3 && written; ++k) written = writeFileDurably(p.temporary[k].c_str(), SAVE_SET[k].text());
    written = written && syncFolderOf(p.marker.c_str()) && writeFileDurably(p.marker.c_str(), "");
    if (!written) {
        // the temporaries may only go while no marker vouches for them
        if (removeFile(p.marker.c_str()))
            for (const std::string& t : p.temporary) removeFile(t.c_str());
        return false;
    }
    bool placed = syncFolderOf(p.marker.c_str());
    for (int k = 0; k < 3 && placed; ++k) placed = renameFile(p.temporary[k].c_str(), p.file[k].c_str());
    placed = placed && syncFolderOf(p.marker.c_str());
    // a marker left with no temporaries is removed by the next settling
    if (placed) removeFile(p.marker.c_str());
    return placed;
}

// ---- reading ---------------------------------------------------------------

int readInt(std::FILE* f) { return std::atoi(readGameLine(f).c_str()); }

// A number the game cannot use reads as the value it starts with.
int readIntIn(std::FILE* f, int lowest, int highest, int fallback) {
    int v = readInt(f);
    return v >= lowest && v <= highest ? v : fallback;
}

int readEquipment(std::FILE* f) { return readIntIn(f, -1, BAG_CAPACITY - 1, -1); }
int readItemStat(std::FILE* f) { return readIntIn(f, -SAVED_ITEM_STAT_LIMIT, SAVED_ITEM_STAT_LIMIT, 0); }

}  // namespace

std::string experienceText(float experience) {
    char buffer[64];
    // the stream's default format, which is what the file has always held;
    // from a million on it would need an exponent that atoi cannot read, so
    // such values are written as whole numbers (the reader drops the
    // fraction anyway)
    if (std::fabs(experience) < 999999.5f) {
        std::snprintf(buffer, sizeof buffer, "%g", experience);
    } else {
        double whole = std::trunc(static_cast<double>(experience));
        if (whole > 2147483647.0) whole = 2147483647.0;
        if (whole < -2147483647.0) whole = -2147483647.0;
        std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    }
    return buffer;
}

bool savePlayerSettings() { return playerFilesWritable() && replaceFileDurably(resolvePath(playerSettingsSavePath).c_str(), playerSettingsText()); }
bool saveLocations() { return playerFilesWritable() && replaceFileDurably(resolvePath(locationsSavePath).c_str(), locationsText()); }
bool saveItems() { return playerFilesWritable() && replaceFileDurably(resolvePath(itemsSavePath).c_str(), itemsText()); }

bool saveGame() {
    bool ok = writeSaveSet();
    if (!ok) noteSaveFailed();
    return ok;
}

bool settleSaveSet() {
    SetPaths p = setPaths();
    bool committed = platformFileExists(p.marker.c_str());
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
        if (!platformFileExists(p.temporary[k].c_str())) continue;
        ok = committed ? renameFile(p.temporary[k].c_str(), p.file[k].c_str()) : removeFile(p.temporary[k].c_str());
    }
    if (committed && ok) ok = syncFolderOf(p.marker.c_str()) && removeFile(p.marker.c_str());
    return ok;
}

void loadPlayerSettings() {
    std::FILE* f = openGameFile(playerSettingsSavePath);
    if (!f) return;
    // the equipment indices are checked against the bags when used, as the
    // bags are read last
    equippedWeapon = readEquipment(f);
    equippedArmor = readEquipment(f);
    equippedRing = readEquipment(f);
    equippedRing2 = readEquipment(f);
    player.level = readIntIn(f, 1, SAVED_LEVEL_LIMIT, 1);
    playerExperience = static_cast<float>(readIntIn(f, 0, SAVED_EXPERIENCE_LIMIT, 0));
    gold = readIntIn(f, 0, SAVED_GOLD_LIMIT, 100);
    activeQuest = readIntIn(f, QUEST_NONE, QUEST_COUNT - 1, QUEST_NONE);
    questOffered = readIntIn(f, 0, QUEST_COUNT - 1, questOffered);  // drawn at random at start-up
    questProgress = readIntIn(f, 0, SAVED_QUEST_PROGRESS_LIMIT, 0);
    std::fclose(f);
}

void loadLocations() {
    std::FILE* f = openGameFile(locationsSavePath);
    if (!f) return;
    for (int p = 1; p <= MAP_POINT_COUNT; ++p) mapPointAvailable[p] = readInt(f) != 0;
    std::fclose(f);
}

void loadItems() {
    std::FILE* f = openGameFile(itemsSavePath);
    if (!f) return;
    for (int bag : SAVED_BAGS) {
        int n = readInt(f);
        if (n < 0) n = 0;
        // a count beyond the bag's capacity keeps what fits; the rest of the
        // section is read past so that the next bag starts where it should
        int kept = n < BAG_CAPACITY ? n : BAG_CAPACITY;
        bagCount[bag] = kept;
        for (int k = 0; k < n; ++k) {
            if (k >= kept) {
                // a count of two thousand million is no reason to read
                // empty lines past the end for minutes
                if (std::feof(f)) break;
                for (int line = 0; line < ITEM_RECORD_LINES; ++line) readGameLine(f);
                continue;
            }
            for (const ItemField& field : ITEM_RECORD) {
                if (field.line == ITEM_TEXT)
                    field.text[bag][k] = readGameLine(f);
                else if (field.line == ITEM_TEXTURE)
                    readGameLine(f);
                else if (field.line == ITEM_STAT)
                    field.number[bag][k] = readItemStat(f);
                else
                    field.number[bag][k] = readInt(f);
            }
            int i = findSavedItemByName(bagName[bag][k]);
            // a name of the other language (or of no item) has no icon; a
            // name spelt as an earlier version did takes today's spelling
            bagTexture[bag][k] = i >= 0 ? itemTexture[i] : 0;
            if (i >= 0) bagName[bag][k] = itemName[i];
        }
    }
    std::fclose(f);
}
