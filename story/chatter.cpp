#include "story/chatter.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/input.h"
#include "core/settings.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "world/world.h"

int chatterSpeaker;
int chatterLine;
int chatterFrames;

// What the chatter step showed this frame; drawn later, over the characters.
static bool hintShown[NPC_SLOTS];
static int lineShownBy;  // the slot whose line shows, 0 none

// The map object npcK.png places slot K, but the slots' strips are numbered
// differently: the bard wears npc4, the craftsman npc3, the merchant npc1 and
// the quest giver npc2.
static const char* const npcPicture[NPC_SLOTS] = {
    "Res/animation/npc/npc4.png", "Res/animation/npc/npc3.png", "Res/animation/npc/npc1.png",
    "Res/animation/npc/npc2.png"};
const int npcFrameCount[NPC_SLOTS] = {8, 4, 6, 3};
const int npcFirstFrame[NPC_SLOTS] = {1, 0, 0, 0};
const int npcLastFrame[NPC_SLOTS] = {7, 3, 5, 2};
const int npcFrameDelay[NPC_SLOTS] = {10, 8, 8, 12};
const int npcLineCount[NPC_SLOTS] = {4, 4, 5, 2};
const int npcTalkFrames[NPC_SLOTS] = {180, 240, 180, 120};
// Anchors of the spoken line and of the "f" hint, from the drawn centre.
static const int lineAnchorX[NPC_SLOTS] = {0, -24, 64, 32};
static const int lineAnchorY[NPC_SLOTS] = {40, 76, 32, 24};
static const int hintAnchorX[NPC_SLOTS] = {0, -24, 44, 32};
static const int hintAnchorY[NPC_SLOTS] = {40, 76, 24, 24};

static const int LINES_PER_SLOT = 5;
// English, Russian; the trailing blanks are part of the texts.
static const char* const npcLines[NPC_SLOTS][LINES_PER_SLOT][2] = {
    {
        {"fa-la-mi, mi-do-la...let's try other chords.", "фа-ля-ми, ми-до-ля...попробуем другие аккорды."},
        {"no, i don't sell my lute...how much are you offering?", "нет, я не продаю свою лютню... а сколько ты предлагаешь? "},
        {"(singing)i-am-too busy to talk with you. ", "(напевает) слишком за-ня-таааа, чтобы го-во-риииить..."},
        {"(singing) a warrior running through the darkness. run, run away, run, run away.", "(напевает) воин бегущий во мрак. беги, беги, бегиии."},
    },
    {
        {"i don't care that you are a hero - no discount!", "герой, не герой - за заточку беру со всех одинаково!"},
        {"long ago i worked at the court of the king himself - i was picking apples", "когда-то я работал при дворе самого короля...собирал яблоки..."},
        {"license, huh? grey hair and experience - that's my license!", "лицензия? ха! седина и опыт - моя лицензия."},
        {"oh, my back... it's no fun being old", "эх, моя спина... "},
    },
    {
        {"great, a customer!", "о, покупатель!"},
        {"your gold - my goods.", "твои деньги - мой товар."},
        {"special goods for special customers.", "особые товары для особого покупателя."},
        {"blades, armor, potions, secrets, hopes...just name your price!", "мечи, доспехи, зелья, секреты, дурманы...все продается, все можно купить!"},
        {"you won't get a discount, there's a sale today!", "скидку не предлагаю - сегодня и так распродажа! "},
    },
    {
        {"i got a job for you.", "для тебя есть работа."},
        {"i have no goods, but jobs...plenty of them.", "мой товар - работа, и его у меня много..."},
    },
};

const char* chatterText(int slot, int line) {
    if (slot < 1 || slot > NPC_SLOTS || line < 0 || line >= npcLineCount[slot - 1]) return "";
    const char* const* pair = npcLines[slot - 1][line];
    return pickText(pair[0], cp1251(pair[1]));
}

void resetChatter() {
    chatterSpeaker = 0;
    chatterLine = 0;
    chatterFrames = 0;
}

// The centre of the character as drawn: four times a frame of its strip.
static void npcCentre(int k, float* x, float* y) {
    int w = 0, h = 0;
    getTextureSize(&w, &h, textureOf(npcPicture[k]));
    float fw = static_cast<float>(w) / npcFrameCount[k];
    *x = npcX[k] + 2 * fw;
    *y = npcY[k] + 2.0f * h;
}

// Each window clears the other while it is shown; opening one closes the
// other at once as well, so that the window opened last is the one seen
// whichever of them is drawn first in the frame.
static void openShopWindow() {
    shopOpen = true;
    questWindowOpen = false;
}

static void openQuestWindow() {
    questWindowOpen = true;
    shopOpen = false;
}

void runNpcChatter() {
    for (int k = 0; k < NPC_SLOTS; ++k) hintShown[k] = false;
    lineShownBy = 0;
    float heroX = player.bodyLeft + player.bodyWidth / 2.0f;
    float heroY = player.bodyTop + player.bodyHeight / 2.0f;
    for (int k = 0; k < NPC_SLOTS; ++k) {
        if (!npcPresent[k]) continue;
        TextureHandle texture = textureOf(npcPicture[k]);
        int w = 0, h = 0;
        getTextureSize(&w, &h, texture);
        float fw = static_cast<float>(w) / npcFrameCount[k];
        drawSpriteByClock(npcX[k], npcY[k], 4 * fw, 4.0 * h, static_cast<float>(npcFirstFrame[k]),
                          static_cast<float>(npcLastFrame[k] + 1), static_cast<float>(npcFrameCount[k]), 1, texture,
                          1, 1, 1, 1, 50, npcFrameDelay[k]);
        float cx, cy;
        npcCentre(k, &cx, &cy);
        float dx = heroX - cx, dy = heroY - cy;
        if (std::sqrt(dx * dx + dy * dy) > NPC_REACH) continue;
        if (chatterFrames <= 0) hintShown[k] = true;
        if (heldF) {
            if (chatterFrames == 0) {
                chatterLine = rand() % npcLineCount[k];
                chatterFrames = npcTalkFrames[k];
            }
            // a later slot in reach takes over the line already started; a
            // line number beyond its own lines shows nothing (chatterText)
            chatterSpeaker = k + 1;
        }
    }
    if (chatterSpeaker < 1 || chatterSpeaker > NPC_SLOTS) return;
    if (chatterFrames <= 0) {
        int speaker = chatterSpeaker;
        chatterSpeaker = 0;
        if (speaker == 3) openShopWindow();
        if (speaker == 4) openQuestWindow();
        return;
    }
    lineShownBy = chatterSpeaker;
    chatterFrames -= 1;
}

// White text centred on x over a dark, gold-edged plate, so that it reads on
// the sky, the walls and the characters alike.
static void drawOnPlate(int x, int y, float scale, const char* text) {
    if (!*text) return;
    float w = std::strlen(text) * 6 * scale - scale, h = 9 * scale;
    float pad = 2 * scale;
    float left = x - w / 2 - pad, top = y - pad;
    drawRect(left - 2, top - 2, w + 2 * pad + 4, h + 2 * pad + 4, 0.55f, 0.42f, 0.2f, 0.85f, false, 0, 0, 0, 0, 50);
    drawRect(left, top, w + 2 * pad, h + 2 * pad, 0.08f, 0.06f, 0.1f, 0.85f, false, 0, 0, 0, 0, 50);
    drawTextCentered(x, y, scale, text, 1, 1, 1, 1);
}

void drawChatterText() {
    for (int k = 0; k < NPC_SLOTS; ++k) {
        if (!hintShown[k] && lineShownBy != k + 1) continue;
        float cx, cy;
        npcCentre(k, &cx, &cy);
        if (hintShown[k])
            drawOnPlate(static_cast<int>(cx + hintAnchorX[k]), static_cast<int>(cy + hintAnchorY[k]), 3, "f");
        if (lineShownBy == k + 1)
            drawOnPlate(static_cast<int>(cx + lineAnchorX[k]), static_cast<int>(cy + lineAnchorY[k]), 2,
                        chatterText(k + 1, chatterLine));
    }
}
