// The role-playing part of the state snapshot.
#include "core/json.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/potions.h"
#include "rpg/rewards.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"

// Writes the state without changing it. Every object and array opened must be closed in reverse
// order, and values inside an array are written without a name, either by a call that takes none
// or with nullptr.
void dumpRpgState(JsonWriter& j) {
    jsonInt(j, "itemCount", itemCount);
    jsonIntArray(j, "bagCount", bagCount, BAG_COUNT);
    // every bag, by its number, as the list of its entries
    jsonBeginArray(j, "bags");
    // An empty bag still writes an empty list, so a list's position stays equal to its bag number.
    for (int bag = 0; bag < BAG_COUNT; ++bag) {
        jsonBeginArray(j);
        // Stops at the bag's count, since only the entries below it are in use.
        for (int k = 0; k < bagCount[bag]; ++k) {
            jsonBeginObject(j);
            jsonText(j, "name", bagName[bag][k].c_str());
            jsonInt(j, "kind", bagKind[bag][k]);
            jsonInt(j, "level", bagLevel[bag][k]);
            jsonInt(j, "rarity", bagRarity[bag][k]);
            // Records only whether an icon is set, not the value of its handle.
            jsonBool(j, "icon", bagTexture[bag][k] != 0);
            jsonEndObject(j);
        }
        jsonEndArray(j);
    }
    jsonEndArray(j);
    jsonInt(j, "equippedWeapon", equippedWeapon);
    jsonInt(j, "equippedArmor", equippedArmor);
    jsonInt(j, "equippedRing", equippedRing);
    jsonInt(j, "equippedRing2", equippedRing2);
    jsonInt(j, "inventoryTab", inventoryTab);
    jsonInt(j, "inventoryScroll", inventoryScroll);
    jsonInt(j, "potionSelection", potionSelection);
    jsonInt(j, "gold", gold);
    jsonFloat(j, "playerExperience", playerExperience);
    jsonFloat(j, "pendingExperience", pendingExperience);
    jsonFloat(j, "expCountTimer", expCountTimer);
    jsonBool(j, "rewardsPending", rewardsPending);
    jsonBeginArray(j, "chests");
    // Entries from chestCount on may be leftovers of an earlier level, because a level start
    // resets the count and not the arrays.
    for (int k = 0; k < chestCount; ++k) {
        jsonBeginObject(j);
        jsonInt(j, "x", chestX[k]);
        jsonInt(j, "y", chestY[k]);
        jsonInt(j, "chestOpened", chestOpened[k]);
        jsonInt(j, "chestFrameCounter", chestFrameCounter[k]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    // Equals the length of the chests list above.
    jsonInt(j, "chestCount", chestCount);
    jsonBeginArray(j, "rewardText");
    // The slots keep their last text until the next roll, so a slot may show a chest's reward or a
    // past scroll's.
    for (int k = 0; k < REWARD_SLOTS; ++k) jsonText(j, nullptr, rewardText[k].c_str());
    jsonEndArray(j);
    jsonText(j, "lastRewardText", lastRewardText.c_str());
    jsonInt(j, "rewardNoticeFrames", rewardNoticeFrames);
    jsonBoolArray(j, "scrollOpened", scrollOpened, REWARD_SLOTS);
    jsonIntArray(j, "scrollHover", scrollHover, REWARD_SLOTS);
    jsonBeginArray(j, "scrollFade");
    for (int k = 0; k < REWARD_SLOTS; ++k) jsonFloat(j, nullptr, scrollFade[k]);
    jsonEndArray(j);
    // points 1..8 in order
    jsonBoolArray(j, "mapPointAvailable", mapPointAvailable + 1, MAP_POINT_COUNT);
}
