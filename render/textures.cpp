/*
 * Loads a fixed list of pictures and finds their handles by path. loadAllTextures feeds the list
 * through addFolder and addNumbered to addSlot, which stores a key and a handle under one slot
 * index and enters that index in a hash table. textureOf follows the same probe order to find it
 * again. Slots are only ever added, which is what lets a lookup stop at the first empty cell. The
 * font handles are looked up last, once their pictures have slots.
 */
#include "render/textures.h"

#include <cstring>
#include <string>

#include "platform/paths.h"
#include "render/text.h"

namespace {

// Must stay below HASH_SIZE. With at most 512 of 1024 cells taken, the probing loops in addSlot
// and textureOf always reach an empty cell and end.
const int MAX_TEXTURES = 512;
std::string slotPath[MAX_TEXTURES];
TextureHandle slotHandle[MAX_TEXTURES];
int slotCount;

// Lookups happen every frame, so the paths are hashed into an open table.
const int HASH_SIZE = 1024;
int hashSlot[HASH_SIZE];  // slot index + 1, 0 empty

// 32-bit FNV-1a; the unsigned product wraps by definition. The cast keeps bytes above 0x7F from
// being sign-extended, so the hash does not depend on whether char is signed.
unsigned hashOf(const char* s) {
    unsigned h = 2166136261u;
    for (; *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 16777619u;
    return h;
}

void addSlot(const std::string& path) {
    // Once the slots are used up a further path is ignored, and the counts do not show it.
    if (slotCount >= MAX_TEXTURES) return;
    std::string key = path;
    // a second slot of the same picture is a distinct texture
    for (int i = 0; i < slotCount; ++i)
        if (slotPath[i] == key) {
            key = path + "#2";
            break;
        }
    int index = slotCount++;
    slotPath[index] = key;
    // The file is read by its real path; the "#2" exists only in the key.
    slotHandle[index] = loadTexture(path.c_str());
    // A picture that fails keeps its slot with handle 0, so textureOf answers 0 for it, and
    // textureSlotCount less texturesLoadedCount gives the number of failures.
    if (!slotHandle[index]) platformReportFile(path.c_str(), "picture missing or unreadable; drawn without it");
    // The key is hashed, not the path, so a second slot can be found under its "#2" name. A taken
    // cell passes the entry on to the next one, and cell 1023 is followed by cell 0.
    unsigned h = hashOf(key.c_str()) % HASH_SIZE;
    while (hashSlot[h] != 0) h = (h + 1) % HASH_SIZE;
    hashSlot[h] = index + 1;
}

void addFolder(const char* folder, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) addSlot(std::string(folder) + names[i] + ".png");
}

// Both ends are included: "potion_slot_" from 1 to 4 adds potion_slot_1.png to potion_slot_4.png.
void addNumbered(const char* folder, const char* stem, int from, int to) {
    for (int n = from; n <= to; ++n) addSlot(std::string(folder) + stem + std::to_string(n) + ".png");
}

}  // namespace

TextureHandle textureOf(const char* path) {
    unsigned h = hashOf(path) % HASH_SIZE;
    // An empty cell proves the path was never added, because addSlot would have used that cell.
    while (hashSlot[h] != 0) {
        int index = hashSlot[h] - 1;
        // Different paths can meet in one run of cells, so the whole path is compared. The match
        // is exact, including upper and lower case.
        if (slotPath[index] == path) return slotHandle[index];
        h = (h + 1) % HASH_SIZE;
    }
    return 0;
}

int textureSlotCount() { return slotCount; }

int texturesLoadedCount() {
    int n = 0;
    for (int i = 0; i < slotCount; ++i) n += slotHandle[i] != 0;
    return n;
}

// To be run once: a second call would add the same pictures again as new slots instead of
// replacing the old ones.
void loadAllTextures() {
    const char* ui = "Res/interface/";
    addNumbered(ui, "potion_slot_", 1, 4);
    addSlot("Res/interface/kursor.png");
    addNumbered(ui, "backmini_", 1, 7);
    addNumbered(ui, "potion_", 1, 4);
    addNumbered(ui, "Forest_background_", 1, 15);
    addNumbered(ui, "Town_background_", 1, 3);
    static const char* const uiNames[] = {
        "Castle_background", "Castle_background_2", "Castle_background_3", "Hell_1", "Hell_3", "Hell_4", "hp_bar_1",
        "hp_bar_1", "hp_bar_2", "hp_bar_3", "hp_bar_4", "hp_bar_6", "hp_bar_7", "shop_2", "NameBack", "exp", "exp_bar",
        "exp_bar_2", "font", "font_eng", "font_sign", "font_num", "continue", "rewards_back", "rewards_bar_back",
        "label_plate", "continue_back"};
    // The count is worked out from the array, so a name can be added to the list without touching
    // this line. "hp_bar_1" stands in it twice, and the second is reached as
    // "Res/interface/hp_bar_1.png#2".
    addFolder(ui, uiNames, sizeof uiNames / sizeof *uiNames);
    addNumbered(ui, "menu_", 1, 13);
    static const char* const uiNames2[] = {"menu_3_2", "menu_4_2", "menu_5_2", "menu_12_2", "exp_menu_bar", "inv",
                                           "skelet_boll", "sky", "begin_1", "begin_2", "Text_next", "Boss_bar",
                                           "Boss_bar_2", "font_damage"};
    addFolder(ui, uiNames2, sizeof uiNames2 / sizeof *uiNames2);

    const char* map = "Res/interface/location map/";
    static const char* const mapNames[] = {"location_map_1", "map_point_1", "way_1", "boss_1", "city"};
    addFolder(map, mapNames, sizeof mapNames / sizeof *mapNames);
    addNumbered(map, "map_window_", 1, 4);
    addSlot("Res/interface/location map/minigame_1.png");
    addNumbered(map, "map_window_img_", 1, 7);

    addSlot("Res/interface/window/window.png");
    static const char* const shopNames[] = {"shop_back", "menu_1", "menu_1_2", "close_rewards_screen_1",
                                            "close_rewards_screen_active_1", "gold_1"};
    addFolder("Res/interface/shop/", shopNames, sizeof shopNames / sizeof *shopNames);

    static const char* const menuNames[] = {"menu", "menu", "menu_story_1", "menu_story_2", "menu_settings_1",
                                            "menu_settings_2", "menu_exit_1", "menu_exit_2", "menu_button"};
    // "menu.png" is loaded twice into the same slot
    addSlot("Res/menu/menu.png");
    slotHandle[slotCount - 1] = loadTexture("Res/menu/menu.png");
    // The first two names, both "menu", are skipped here because that picture has just been loaded
    // by the lines above.
    addFolder("Res/menu/", menuNames + 2, sizeof menuNames / sizeof *menuNames - 2);
    addNumbered("Res/menu/", "window_", 1, 10);
    addNumbered("Res/menu/herolist/", "CharacterList_", 1, 6);

    static const char* const animNames[] = {
        "hero_run", "hero_stay", "hero_XXX", "hero_YYY", "hero_jump", "hero_head", "hero_up", "hero_death", "shield",
        "goblin_stay", "goblin_walk", "goblin_attack", "goblin_damage", "goblin_dead", "scroll", "Filename2",
        "diler_stay", "chest", "skelet_wait", "skelet_fly", "skelet_attack", "skelet_death", "skel",
        "vuzude_background", "torch", "torch", "tutorial_rus", "tutorial_eng"};
    addFolder("Res/animation/", animNames, sizeof animNames / sizeof *animNames);
    static const char* const boyNames[] = {"stay_with_sword", "stay", "still", "take"};
    // The count is written out here and in several calls below, so it has to change with its list:
    // too small leaves names out, too large reads past the array.
    addFolder("Res/animation/boy/", boyNames, 4);
    static const char* const beamNames[] = {"light_attack", "chain"};
    addFolder("Res/animation/vuzude/", beamNames, 2);
    // The folder is spelled with a capital V here, and callers must spell it the same way, as
    // rpg/hud.cpp does for this bar and the skill pictures.
    addSlot("Res/animation/Vuzude/Hpbar_1.png");
    addNumbered("Res/animation/Vuzude/", "skill_", 1, 4);
    addNumbered("Res/animation/Vuzude/", "skill_noSP_", 1, 4);
    addNumbered("Res/animation/Vuzude/", "skill_active_", 1, 4);
    addNumbered("Res/animation/npc/", "npc", 1, 4);
    static const char* const dissenterNames[] = {"spell_plus", "stay", "ball", "walk", "attack", "spell", "damage",
                                                 "death"};
    addFolder("Res/animation/dissenter/", dissenterNames, 8);
    static const char* const skeletonNames[] = {"head", "skelet_stay", "skelet_walk", "skelet_run", "skelet_attack",
                                                "skelet_head", "skelet_damage", "skelet_death_without_head",
                                                "skelet_death"};
    addFolder("Res/animation/skelet/", skeletonNames, 9);
    static const char* const archerNames[] = {"skelet_archer_stay", "arrow", "skelet_archer_walk",
                                              "skelet_archer_attack", "skelet_archer_damage", "skelet_archer_death"};
    addFolder("Res/animation/skelet_archer/", archerNames, 6);
    static const char* const warriorNames[] = {"block", "walk", "attack", "damage", "death"};
    addFolder("Res/animation/skelet_warrior/", warriorNames, 5);
    static const char* const textureNames[] = {"deadman_2", "head", "art", "art", "colode4_1", "colode4_2"};
    // "art" is listed twice, so the plain path means the first slot and "Res/textures/art.png#2"
    // the second.
    addFolder("Res/textures/", textureNames, 6);
    // the pad's twin of the controls card on the hero page
    addSlot("Res/animation/tutorial_pad.png");

    // These lookups need the interface pictures above to be in their slots. Keeping the handles
    // spares glyphOf a hash lookup for each glyph.
    fontRussian = textureOf("Res/interface/font.png");
    fontEnglish = textureOf("Res/interface/font_eng.png");
    fontSigns = textureOf("Res/interface/font_sign.png");
    fontDigits = textureOf("Res/interface/font_num.png");
}
