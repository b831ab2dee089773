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

struct CatalogRow {
    const char* english;
    const char* russian;  // UTF-8 here, stored as CP1251
    int kind, level, rarity;
    int at, armor, hp, st, hpReg, stReg;
    const char* tag;
    const char* icon;
};

const CatalogRow catalog[] = {
    {"regeneration potion st", "зелье регенерации ст", 0, 0, 1000, 0, 0, 0, 0, 0, 3, "reg_st", "potion_type_4.png"},
    {"healing potion", "зелье восстановления", 0, 0, 1000, 0, 0, 40, 0, 0, 0, "hp", "potion_type_1.png"},
    {"energy potion", "зелье энергии", 0, 0, 1000, 0, 0, 0, 30, 0, 0, "st", "potion_type_2.png"},
    {"ring of the cleric", "кольцо клирика", 4, 1, 250, 1, 0, 0, 0, 1, 0, "", "ring_type_1.png"},
    {"thief's ring", "кольцо вора", 4, 3, 1000, 1, 2, 5, 0, 0, 0, "", "ring_type_1.png"},
    {"warrior ring", "кольцо воина", 4, 5, 1000, 3, 4, 5, 0, 0, 0, "", "ring_type_1.png"},
    {"sarcasm ring", "кольцо сарказма", 4, 8, 1000, 5, 5, 15, 0, 0, 0, "", "ring_type_2.png"},
    {"ring of pain", "кольцо боли", 4, 12, 1000, 8, 7, 15, 0, 0, 0, "", "ring_type_2.png"},
    {"cape", "накидка новичка", 2, 1, 1000, 0, 3, 10, 0, 0, 0, "", "armor_type_1.png"},
    {"warrior's mail", "накидка стражника", 2, 4, 1000, 0, 3, 20, 0, 0, 0, "", "armor_type_1.png"},
    {"leather mail", "кожаная броня", 2, 8, 1000, 0, 5, 40, 0, 0, 0, "", "armor_type_2.png"},
    {"rain's mail", "броня рэйна", 2, 10, 250, 0, 10, 80, 0, 1, 0, "", "armor_type_2.png"},
    {"big russian mail", "большая русская броня", 2, 15, 250, 0, 15, 120, 0, 2, 0, "", "armor_type_2.png"},
    {"super stick", "супер палка", 5, 1, 250, 1, 0, 0, 0, 2, 0, "", "sword_type_1.png"},
    {"wooden sword", "деревянный меч", 5, 1, 1000, 1, 0, 0, 0, 0, 0, "", "sword_type_1.png"},
    {"rusty sword", "ржавый меч", 5, 2, 1000, 3, 0, 0, 0, 0, 0, "", "sword_type_1.png"},
    {"squire's sword", "меч сквайра", 5, 3, 250, 5, 0, 10, 0, 0, 0, "", "sword_type_2.png"},
    {"sword of the guard", "меч стражника", 5, 4, 1000, 8, 0, 10, 0, 0, 0, "", "sword_type_1.png"},
    {"sword of speed", "меч скорости", 5, 5, 25, 12, 0, 20, 0, 1, 1, "", "sword_type_4.png"},
    {"elven sword", "эльфийский меч", 6, 5, 1000, 15, 0, 10, 0, 0, 0, "", "sword_type_1.png"},
    {"vampire sword", "вампирский меч", 5, 7, 100, 20, 0, 15, 0, 0, 0, "", "sword_type_3.png"},
};
const int CATALOG_ROWS = sizeof catalog / sizeof *catalog;

}  // namespace

void buildItemCatalog() {
    // entries sharing an icon file share its texture
    std::string loadedPath[CATALOG_ROWS];
    TextureHandle loadedTexture[CATALOG_ROWS];
    int loaded = 0;
    bool english = isEnglish();
    itemCount = 0;
    for (int i = 0; i < CATALOG_ROWS && itemCount < ITEM_CAPACITY; ++i) {
        const CatalogRow& row = catalog[i];
        int n = itemCount++;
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

int findItemByName(const std::string& name) {
    for (int i = 0; i < itemCount; ++i)
        if (itemName[i] == name) return i;
    return -1;
}

// Names once misspelt, in the language of the catalog that wrote them.
static const struct {
    int index;
    const char* english;
    const char* russian;
} formerNames[] = {
    {1, "hilling potion", nullptr},
    {3, "ring of klirik", nullptr},
    {16, "squeak sword", "меч скваера"},
};

int findSavedItemByName(const std::string& name) {
    int i = findItemByName(name);
    if (i >= 0) return i;
    bool english = isEnglish();
    for (const auto& former : formerNames) {
        const char* old = english ? former.english : former.russian;
        if (old && former.index < itemCount && name == (english ? old : cp1251(old))) return former.index;
    }
    return -1;
}

const char* rarityLabel(int rarity) {
    switch (rarity) {
        case RARITY_COMMON: return pickText("common", cp1251("обычный"));
        case RARITY_RARE: return pickText("rare", cp1251("редкий"));
        case RARITY_MYTHICAL: return pickText("mythical", cp1251("мифический"));
        case RARITY_LEGENDARY: return pickText("legendary", cp1251("легендарный"));
    }
    return "";
}
