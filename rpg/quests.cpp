#include "rpg/quests.h"

#include <cstdlib>
#include <string>

#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "world/world.h"

int questOffered;
int activeQuest = QUEST_NONE;
int questProgress;
bool questWindowOpen;

const int questTarget[QUEST_COUNT] = {30, 100, 10, 10};
const int questReward[QUEST_COUNT] = {60, 40, 20, 20};

static const char* const questDescription[QUEST_COUNT][2] = {
    {"defeat 30 enemies", "убить 30 врагов"},
    {"get 100 gold from scrolls", "заработать 100 голды со свитков"},
    {"use l+l+j 10 times.", "использовать комбо l+l+j 10 раз"},
    {"use j+j+l 10 times.", "использовать комбо j+j+l 10 раз"},
};
static const char* const questRewardLine[QUEST_COUNT][2] = {
    {"your reward is 60 gold", "награда 60 золотых"},
    {"your reward is 40 gold", "награда 40 золотых"},
    {"your reward is 20 gold", "награда 20 золотых"},
    {"your reward is 20 gold", "награда 20 золотых"},
};
static const char* const questTargetSuffix[QUEST_COUNT] = {"/30", "/100", "/10", "/10"};
// the log line is the first piece, the progress, then the second piece
static const char* const questLogPieces[QUEST_COUNT][4] = {
    {"defeat ", "/30 enemies", "убить ", "/30 врагов"},
    {"get ", "/100 gold from scrolls", "заработать бонусами ", "/100 золота"},
    {"use l+l+j ", "/10 times", "использовать комбо l+l+j ", "/10 раз"},
    {"use j+j+l ", "/10 times", "использовать комбо j+j+l ", "/10 раз"},
};

static const char* inLanguage(const char* const pair[2]) { return pickText(pair[0], cp1251(pair[1])); }

void addQuestProgress(int quest, int amount) {
    if (activeQuest == quest) questProgress += amount;
}

void handInQuest() {
    int done = activeQuest;
    if (done < 0 || done >= QUEST_COUNT) return;
    gold += questReward[done];
    questProgress = 0;
    activeQuest = QUEST_NONE;
    do {
        questOffered = rand() % QUEST_COUNT;
    } while (questOffered == done);
}

std::string questLogLine(int quest, int progress) {
    if (quest < 0 || quest >= QUEST_COUNT) return std::string();
    const char* const* p = questLogPieces[quest];
    if (isEnglish()) return std::string(p[0]) + intToText(progress) + p[1];
    return std::string(cp1251(p[2])) + intToText(progress) + cp1251(p[3]);
}

static bool pointerInside(double left, double top, double right, double bottom) {
    return mouseX >= left && mouseX <= right && mouseY >= top && mouseY <= bottom;
}

// The log keeps left of the skill buttons (the leftmost stands 408 pixels in
// from the right edge); a line too long for that grows upwards. It gives way
// to what the letterbox bars bring: dialogue, notices, remarks.
static void drawQuestLog() {
    if (letterbox > 0) return;
    int x = viewLeft + 4;
    int bottom = static_cast<int>(viewTop + screenHeight);
    std::string line = questLogLine(activeQuest, questProgress);
    TextLines lines = wrapText(line.c_str(), 2, screenWidth - 408 - 16);
    int top = bottom - 24 - static_cast<int>((lines.count - 1) * 20);
    // its plate runs off the screen's left and bottom edges, so its frame
    // shows only where it meets the scene
    float plateTop = static_cast<float>(top - 34);
    drawImage(x - 16, static_cast<int>(plateTop), 456, static_cast<int>(bottom + 12 - plateTop),
              textureOf("Res/interface/label_plate.png"), 1, 1, 1, 1, 50);
    drawTextColored(x, top - 20, 2, pickText("quest", cp1251("задание")), 1, 1, 1, 1);
    drawTextLines(x, top, 2, lines, 20, false, 1, 1, 1, 1);
}

// A label that grows when the pointer is over its button box.
static bool drawButtonLabel(float x, float y, float boxLeft, float boxRight, float top, float bottom,
                            const char* text) {
    bool over = pointerInside(boxLeft, top, boxRight, bottom);
    drawTextCentered(static_cast<int>(viewLeft + x), static_cast<int>(viewTop + y), over ? 3.0f : 2.0f, text, 1, 1, 1,
                     1);
    return over && mouseClick == CLICK_LEFT_DOWN;
}

void runQuestWindow() {
    if (!questWindowOpen) {
        if (activeQuest != QUEST_NONE) drawQuestLog();
        return;
    }
    shopOpen = false;
    float cx = screenWidth / 2, cy = screenHeight / 2;
    float vx = static_cast<float>(viewLeft), vy = static_cast<float>(viewTop);
    drawImage(static_cast<int>(vx + cx - 280), static_cast<int>(vy + cy - 262), 560, 524,
              textureOf("Res/interface/window/window.png"), 1, 1, 1, 1, 50);
    int offered = questOffered;
    if (offered >= 0 && offered < QUEST_COUNT) {
        drawTextCentered(static_cast<int>(vx + cx), static_cast<int>(vy + cy - 234), 2,
                         inLanguage(questDescription[offered]), 1, 1, 1, 1);
        drawTextCentered(static_cast<int>(vx + cx), static_cast<int>(vy + cy - 202), 2,
                         inLanguage(questRewardLine[offered]), 1, 1, 1, 1);
    }
    bool active = activeQuest >= 0 && activeQuest < QUEST_COUNT;
    if (active) {
        drawTextCentered(static_cast<int>(vx + cx), static_cast<int>(vy + cy - 170), 2,
                         pickText("(in progress)", cp1251("(выполняется)")), 1, 1, 1, 1);
        std::string progress = intToText(questProgress) + questTargetSuffix[activeQuest];
        drawTextCentered(static_cast<int>(vx + cx), static_cast<int>(vy + cy - 138), 2, progress.c_str(), 1, 1, 1, 1);
    }
    // One button sits in the left place: "complete" for a finished quest,
    // "accept" when none is active. The hand-in leaves the window open on the
    // new offer, so the click that handed in must not also accept it.
    if (active && questProgress >= questTarget[activeQuest]) {
        if (drawButtonLabel(cx - 180, cy + 214, cx - 280, cx - 80, cy + 214, cy + 262, pickText("complete", cp1251("сдать"))))
            handInQuest();
    } else if (activeQuest == QUEST_NONE) {
        if (drawButtonLabel(cx - 180, cy + 214, cx - 280, cx - 80, cy + 214, cy + 262,
                            pickText("accept", cp1251("принять")))) {
            activeQuest = questOffered;
            questWindowOpen = false;
        }
    }
    if (drawButtonLabel(cx + 180, cy + 214, cx + 80, cx + 280, cy + 214, cy + 262, pickText("cancel", cp1251("отмена"))) ||
        pressedBack)
        questWindowOpen = false;
    drawImage(static_cast<int>(vx + mouseX), static_cast<int>(vy + mouseY), 24, 24,
              textureOf("Res/interface/kursor.png"), 1, 1, 1, 1, 50);
}
