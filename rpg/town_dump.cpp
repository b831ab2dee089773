// The town's part of the state snapshot: the shop, the quests, the chatter
// and the purchase notice. The purse itself is written with the bags.
#include "core/json.h"
#include "rpg/items.h"
#include "rpg/quests.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "story/story.h"

void dumpTownState(JsonWriter& j) {
    jsonIntArray(j, "shopItem", shopItem, SHOP_SLOTS);
    jsonIntArray(j, "shopPrice", shopPrice, SHOP_SLOTS);
    jsonBeginArray(j, "shopName");
    for (int s = 0; s < SHOP_SLOTS; ++s) jsonText(j, nullptr, shopName[s].c_str());
    jsonEndArray(j);
    jsonIntArray(j, "shopRarity", shopRarity, SHOP_SLOTS);
    // the bag each offer would go to, so that a purchase can be looked for
    int kinds[SHOP_SLOTS];
    for (int s = 0; s < SHOP_SLOTS; ++s) kinds[s] = shopItem[s] >= 0 && shopItem[s] < itemCount ? itemKind[shopItem[s]] : -1;
    jsonIntArray(j, "shopKind", kinds, SHOP_SLOTS);
    jsonBool(j, "shopOpen", shopOpen);
    jsonBool(j, "questWindowOpen", questWindowOpen);
    jsonInt(j, "activeQuest", activeQuest);
    jsonInt(j, "questOffered", questOffered);
    jsonInt(j, "questProgress", questProgress);
    jsonInt(j, "chatterSpeaker", chatterSpeaker);
    jsonInt(j, "chatterLine", chatterLine);
    jsonInt(j, "chatterFrames", chatterFrames);
    jsonText(j, "lastBoughtName", lastBoughtName.c_str());
    jsonInt(j, "boughtNoticeFrames", boughtNoticeFrames);
}
