/*
 * Turns a fixed table of items into the parallel catalog arrays, in which one index selects all
 * the properties of an item. Building picks the name language, fills the columns the table lacks
 * with 0 and loads each icon file once. The lookups then search the finished names, so the build
 * has to run before them. A saved name is tried against the current names first and then against a
 * short list of former spellings, which refer to the catalog by row position.
 */
#include "rpg/items.h"

#include "core/settings.h"
#include "platform/system.h"
#include "rpg/rpg.h"

int itemCount;
std::string itemName[ITEM_CAPACITY];
std::string itemTag[ITEM_CAPACITY];
TextureHandle itemTexture[ITEM_CAPACITY];
int itemKind[ITEM_CAPACITY];
int itemLevel[ITEM_CAPACITY];
int itemRarity[ITEM_CAPACITY];
int itemAt[ITEM_CAPACITY];
int itemArmor[ITEM_CAPACITY];
int itemHp[ITEM_CAPACITY];
int itemSt[ITEM_CAPACITY];
int itemMp[ITEM_CAPACITY];
int itemHpReg[ITEM_CAPACITY];
int itemStReg[ITEM_CAPACITY];
int itemMpReg[ITEM_CAPACITY];
int itemSpare[ITEM_CAPACITY];

namespace {

// One item as written in the table. It has no columns for mp, mpReg or spare; the build stores 0
// for those.
struct CatalogRow {
    const char* english;
    const char* russian;  // UTF-8 here, stored as CP1251
    int kind, level, rarity;
    int at, armor, hp, st, hpReg, stReg;
    const char* tag;
    const char* icon;
};

// A row's position becomes its catalog index, and formerNames refers to rows 1, 3 and 16 by that
// index. Add new rows at the end, or correct those indices when inserting or reordering.
const CatalogRow catalog[] = {
    // names, kind, level, rarity, at, armor, hp, st, hpReg, stReg, tag, icon
    {"regeneration potion st", "зелье регенерации ст", KIND_CONSUMABLE, 0, RARITY_COMMON,
     0, 0, 0, 0, 0, 3, "reg_st", "potion_type_4.png"},
    {"healing potion", "зелье восстановления", KIND_CONSUMABLE, 0, RARITY_COMMON,
     0, 0, 40, 0, 0, 0, "hp", "potion_type_1.png"},
    {"energy potion", "зелье энергии", KIND_CONSUMABLE, 0, RARITY_COMMON, 0, 0, 0, 30, 0, 0, "st", "potion_type_2.png"},
    {"ring of the cleric", "кольцо клирика", KIND_RING, 1, RARITY_RARE, 1, 0, 0, 0, 1, 0, "", "ring_type_1.png"},
    {"thief's ring", "кольцо вора", KIND_RING, 3, RARITY_COMMON, 1, 2, 5, 0, 0, 0, "", "ring_type_1.png"},
    {"warrior ring", "кольцо воина", KIND_RING, 5, RARITY_COMMON, 3, 4, 5, 0, 0, 0, "", "ring_type_1.png"},
    {"sarcasm ring", "кольцо сарказма", KIND_RING, 8, RARITY_COMMON, 5, 5, 15, 0, 0, 0, "", "ring_type_2.png"},
    {"ring of pain", "кольцо боли", KIND_RING, 12, RARITY_COMMON, 8, 7, 15, 0, 0, 0, "", "ring_type_2.png"},
    {"cape", "накидка новичка", KIND_ARMOR, 1, RARITY_COMMON, 0, 3, 10, 0, 0, 0, "", "armor_type_1.png"},
    {"warrior's mail", "накидка стражника", KIND_ARMOR, 4, RARITY_COMMON, 0, 3, 20, 0, 0, 0, "", "armor_type_1.png"},
    {"leather mail", "кожаная броня", KIND_ARMOR, 8, RARITY_COMMON, 0, 5, 40, 0, 0, 0, "", "armor_type_2.png"},
    {"rain's mail", "броня рэйна", KIND_ARMOR, 10, RARITY_RARE, 0, 10, 80, 0, 1, 0, "", "armor_type_2.png"},
    {"big russian mail", "большая русская броня", KIND_ARMOR, 15, RARITY_RARE,
     0, 15, 120, 0, 2, 0, "", "armor_type_2.png"},
    {"super stick", "супер палка", KIND_WEAPON, 1, RARITY_RARE, 1, 0, 0, 0, 2, 0, "", "sword_type_1.png"},
    {"wooden sword", "деревянный меч", KIND_WEAPON, 1, RARITY_COMMON, 1, 0, 0, 0, 0, 0, "", "sword_type_1.png"},
    {"rusty sword", "ржавый меч", KIND_WEAPON, 2, RARITY_COMMON, 3, 0, 0, 0, 0, 0, "", "sword_type_1.png"},
    {"squire's sword", "меч сквайра", KIND_WEAPON, 3, RARITY_RARE, 5, 0, 10, 0, 0, 0, "", "sword_type_2.png"},
    {"sword of the guard", "меч стражника", KIND_WEAPON, 4, RARITY_COMMON, 8, 0, 10, 0, 0, 0, "", "sword_type_1.png"},
    {"sword of speed", "меч скорости", KIND_WEAPON, 5, RARITY_LEGENDARY, 12, 0, 20, 0, 1, 1, "", "sword_type_4.png"},
    {"elven sword", "эльфийский меч", KIND_ELVEN_WEAPON, 5, RARITY_COMMON, 15, 0, 10, 0, 0, 0, "", "sword_type_1.png"},
    {"vampire sword", "вампирский меч", KIND_WEAPON, 7, RARITY_MYTHICAL, 20, 0, 15, 0, 0, 0, "", "sword_type_3.png"},
};
// Taken from the table itself, so a new row is counted without further change.
const int CATALOG_ROWS = sizeof catalog / sizeof *catalog;

}  // namespace

void buildItemCatalog() {
    // entries sharing an icon file share its texture
    std::string loadedPath[CATALOG_ROWS];
    // Each row adds at most one new path, so one place per row is enough even if no icon were
    // shared.
    TextureHandle loadedTexture[CATALOG_ROWS];
    int loaded = 0;
    bool english = isEnglish();
    // Starting from 0 makes a repeated call overwrite the entries from the beginning instead of
    // appending a second set.
    itemCount = 0;
    for (int i = 0; i < CATALOG_ROWS && itemCount < ITEM_CAPACITY; ++i) {
        const CatalogRow& row = catalog[i];
        int n = itemCount++;
        // The language is fixed into the name here. Later searches compare bytes, so a name
        // written under the other language does not match this entry.
        itemName[n] = english ? row.english : cp1251(row.russian);
        itemTag[n] = row.tag;
        itemKind[n] = row.kind;
        itemLevel[n] = row.level;
        itemRarity[n] = row.rarity;
        itemAt[n] = row.at;
        itemArmor[n] = row.armor;
        itemHp[n] = row.hp;
        itemSt[n] = row.st;
        itemMp[n] = 0;
        itemHpReg[n] = row.hpReg;
        itemStReg[n] = row.stReg;
        itemMpReg[n] = 0;
        itemSpare[n] = 0;
        std::string path = std::string("Res/item/") + row.icon;
        // Searches the paths loaded so far; k stops at the match, or at loaded when the path is
        // new. The first three rows fill places 0 to 2, ring_type_1.png is loaded into place 3 for
        // the cleric's ring, and the next two rings stop at 3 and reuse that texture.
        int k = 0;
        while (k < loaded && loadedPath[k] != path) ++k;
        if (k == loaded) {
            loadedPath[k] = path;
            loadedTexture[k] = loadTexture(path.c_str());
            ++loaded;
        }
        itemTexture[n] = loadedTexture[k];
    }
}

// Scans in index order, so if two entries had the same name the lower index would win.
int findItemByName(const std::string& name) {
    for (int i = 0; i < itemCount; ++i)
        if (itemName[i] == name) return i;
    return -1;
}

// Names once misspelt, in the language of the catalog that wrote them.
static const struct {
    // Index of the catalog entry that now bears the corrected name. A null spelling below means
    // there is no former name to look for in that language.
    int index;
    const char* english;
    const char* russian;
} formerNames[] = {
    {1, "hilling potion", nullptr},
    {3, "ring of klirik", nullptr},
    {16, "squeak sword", "меч скваера"},
};

int findSavedItemByName(const std::string& name) {
    // Current names take precedence; an old spelling counts only when no entry bears that name
    // now.
    int i = findItemByName(name);
    if (i >= 0) return i;
    bool english = isEnglish();
    for (const auto& former : formerNames) {
        const char* old = english ? former.english : former.russian;
        // The null test must come first, since the other tests use the spelling. With an English
        // catalog "hilling potion" gives 1, the healing potion; with a Russian one that row is
        // skipped. The index is also held below itemCount, so a catalog that has not been built
        // yields -1.
        if (old && former.index < itemCount && name == (english ? old : cp1251(old))) return former.index;
    }
    return -1;
}

// Compares exact values, not ranges: 250 is rare, but 251 gets the empty label.
const char* rarityLabel(int rarity) {
    switch (rarity) {
        case RARITY_COMMON: return pickText("common", cp1251("обычный"));
        case RARITY_RARE: return pickText("rare", cp1251("редкий"));
        case RARITY_MYTHICAL: return pickText("mythical", cp1251("мифический"));
        case RARITY_LEGENDARY: return pickText("legendary", cp1251("легендарный"));
    }
    return "";
}
