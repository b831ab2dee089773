#include "ui/saves.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "app/subsystems.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "player/player.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/quests.h"
#include "rpg/rewards.h"
#include "rpg/shop.h"
#include "ui/line_file.h"

const char* playerSettingsSavePath = "res/save_setting_for_player.vmrs";
const char* locationsSavePath = "res/save_loc.vmrs";
const char* itemsSavePath = "res/save_item.vmrs";

namespace {

// ---- writing ---------------------------------------------------------------

// A save file being written: everything goes to "<path>.tmp", which replaces
// the old file only once it has been written, flushed and closed without an
// error. A crash or a full disk leaves the previous save as it was.
struct SaveWriter {
    std::FILE* f;
    std::string path, temporary;
};

bool beginSave(SaveWriter& w, const char* path) {
    if (playerFilesKept()) return false;
    platformMakePlayerFolder();  // an installed game's first save makes its folder
    w.path = resolvePath(path);
    w.temporary = w.path + ".tmp";
    w.f = std::fopen(w.temporary.c_str(), "w");
    return w.f != nullptr;
}

bool finishSave(SaveWriter& w) {
    bool ok = std::fflush(w.f) == 0 && !std::ferror(w.f);
    if (ok) ok = fsync(fileno(w.f)) == 0;
    ok = std::fclose(w.f) == 0 && ok;
    if (ok) ok = std::rename(w.temporary.c_str(), w.path.c_str()) == 0;
    if (!ok) std::remove(w.temporary.c_str());
    return ok;
}

void writeInt(std::FILE* f, long long v) { std::fprintf(f, "%lld\n", v); }
void writeText(std::FILE* f, const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fputc('\n', f);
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

// The bags the item file keeps, in its order.
const int SAVED_BAGS[4] = {BAG_CONSUMABLES, BAG_ARMOR, BAG_WEAPONS, BAG_RINGS};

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

bool savePlayerSettings() {
    SaveWriter w;
    if (!beginSave(w, playerSettingsSavePath)) return false;
    writeInt(w.f, equippedWeapon);
    writeInt(w.f, equippedArmor);
    writeInt(w.f, equippedRing);
    writeInt(w.f, equippedRing2);
    writeInt(w.f, player.level);
    writeText(w.f, experienceText(playerExperience));
    writeInt(w.f, gold);
    writeInt(w.f, activeQuest);
    writeInt(w.f, questOffered);
    writeInt(w.f, questProgress);
    return finishSave(w);
}

bool saveLocations() {
    SaveWriter w;
    if (!beginSave(w, locationsSavePath)) return false;
    for (int p = 1; p <= MAP_POINT_COUNT; ++p) writeInt(w.f, mapPointAvailable[p] ? 1 : 0);
    return finishSave(w);
}

bool saveItems() {
    SaveWriter w;
    if (!beginSave(w, itemsSavePath)) return false;
    for (int bag : SAVED_BAGS) {
        int n = bagCount[bag];
        writeInt(w.f, n);
        for (int k = 0; k < n; ++k) {
            writeText(w.f, bagName[bag][k]);
            writeInt(w.f, bagHp[bag][k]);
            writeInt(w.f, bagSt[bag][k]);
            writeInt(w.f, bagMp[bag][k]);
            writeInt(w.f, bagAt[bag][k]);
            writeInt(w.f, bagArmor[bag][k]);
            writeInt(w.f, bagHpReg[bag][k]);
            writeInt(w.f, bagStReg[bag][k]);
            writeInt(w.f, bagMpReg[bag][k]);
            writeInt(w.f, bagSpare[bag][k]);
            writeInt(w.f, bagKind[bag][k]);
            writeInt(w.f, bagLevel[bag][k]);
            writeText(w.f, bagTag[bag][k]);
            writeInt(w.f, bagTexture[bag][k]);
            writeInt(w.f, bagRarity[bag][k]);
        }
    }
    return finishSave(w);
}

bool saveGame() {
    bool items = saveItems();
    bool locations = saveLocations();
    bool settings = savePlayerSettings();
    return items && locations && settings;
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
                for (int line = 0; line < 15; ++line) readGameLine(f);
                continue;
            }
            bagName[bag][k] = readGameLine(f);
            bagHp[bag][k] = readItemStat(f);
            bagSt[bag][k] = readItemStat(f);
            bagMp[bag][k] = readItemStat(f);
            bagAt[bag][k] = readItemStat(f);
            bagArmor[bag][k] = readItemStat(f);
            bagHpReg[bag][k] = readItemStat(f);
            bagStReg[bag][k] = readItemStat(f);
            bagMpReg[bag][k] = readItemStat(f);
            bagSpare[bag][k] = readItemStat(f);
            bagKind[bag][k] = readInt(f);
            bagLevel[bag][k] = readInt(f);
            bagTag[bag][k] = readGameLine(f);
            readGameLine(f);  // the texture handle of the run that wrote the file
            bagRarity[bag][k] = readInt(f);
            int i = findSavedItemByName(bagName[bag][k]);
            // a name of the other language (or of no item) has no icon; a
            // name spelt as an earlier version did takes today's spelling
            bagTexture[bag][k] = i >= 0 ? itemTexture[i] : 0;
            if (i >= 0) bagName[bag][k] = itemName[i];
        }
    }
    std::fclose(f);
}
