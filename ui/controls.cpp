/*
 * Runs the page where the player gives actions new keys, keeps those keys in a text file and draws
 * the hero page's cards of keys and pad controls. All of it works on actionKeys: a key typed while
 * a row waits goes through rebindAction, and keysChanged then saves the result at once.
 * loadBindings puts the defaults in place and feeds the file's lines through the same
 * rebindAction. Page and cards look the key names up on each draw, so a new key shows by itself.
 */
#include "ui/controls.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/bindings.h"
#include "core/input.h"
#include "core/line_file.h"
#include "core/screen.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"
#include "ui/menu.h"
#include "ui/settings.h"

bool controlsPageOpen;
int controlsWaitingAction = -1;

namespace {

const int BUTTON_DEFAULTS = MENU_FIRST_CONTROLS_ID, BUTTON_CONTROLS_BACK = MENU_FIRST_CONTROLS_ID + 1;
const int MAX_BINDING_LINES = 64;

// the page's list, top to bottom
const int PAGE_ORDER[ACTION_COUNT] = {
    ACTION_LEFT,        ACTION_RIGHT,       ACTION_JUMP,       ACTION_LIGHT,       ACTION_HEAVY,     ACTION_GUARD,
    ACTION_STRIKE_SKILL, ACTION_HEAL_SKILL, ACTION_BEAM_SKILL, ACTION_TALK,        ACTION_USE,       ACTION_NEXT_POTION,
    ACTION_DRINK,       ACTION_LOOK_AHEAD,  ACTION_SKIP,       ACTION_LEAVE,
};

// the list sits left of the buttons, which start 292 pixels from the right
// edge; 452 wide fits beside them down to the 768-wide window
const int PANEL_X = 24, PANEL_Y = 28, PANEL_W = 452, ROW_Y = 84, ROW_H = 34, KEY_X = 276;

// The band of a row runs from 8 above its text to 26 below, edges excluded: row 0 lies between 76
// and 110, row 1 between 110 and 144, so the pointer is never in two rows.
bool pointerInRow(int r) {
    int y = ROW_Y + ROW_H * r;
    return mouseX > PANEL_X && mouseX < PANEL_X + PANEL_W && mouseY > y - 8 && mouseY < y + ROW_H - 8;
}

void keysChanged() {
    saveBindings();
    // a key held now may no longer name the action it pressed
    releaseKeyHolds();
    controlsWaitingAction = -1;
}

}  // namespace

const char* actionLabel(int action) {
    switch (action) {
        case ACTION_LEFT: return pickText("move left", cp1251("влево"));
        case ACTION_RIGHT: return pickText("move right", cp1251("вправо"));
        case ACTION_JUMP: return pickText("jump", cp1251("прыжок"));
        case ACTION_LIGHT: return pickText("light strike", cp1251("легкий удар"));
        case ACTION_HEAVY: return pickText("heavy strike", cp1251("тяжелый удар"));
        case ACTION_GUARD: return pickText("guard", cp1251("блок"));
        case ACTION_STRIKE_SKILL: return pickText("strike skill", cp1251("умение удар"));
        case ACTION_HEAL_SKILL: return pickText("heal skill", cp1251("умение лечение"));
        case ACTION_BEAM_SKILL: return pickText("beam skill", cp1251("умение луч"));
        case ACTION_TALK: return pickText("talk, take", cp1251("говорить, взять"));
        case ACTION_USE: return pickText("open, potion back", cp1251("открыть, зелье назад"));
        case ACTION_NEXT_POTION: return pickText("next potion", cp1251("зелье вперед"));
        case ACTION_DRINK: return pickText("drink potion", cp1251("выпить зелье"));
        case ACTION_LOOK_AHEAD: return pickText("look ahead", cp1251("смотреть вперед"));
        case ACTION_SKIP: return pickText("skip scene", cp1251("пропустить"));
        case ACTION_LEAVE: return pickText("hold to leave", cp1251("держать - выход"));
    }
    return "";
}

void openControlsPage() {
    controlsPageOpen = true;
    controlsWaitingAction = -1;
}

void runControlsPage() {
    int& waiting = controlsWaitingAction;
    // The typed key is handled before the rows are drawn, so the list shows the outcome in the
    // same frame. Code 27 is Escape and gives up the wait; a key that rebindAction turns down
    // leaves the row waiting for another.
    if (waiting >= 0 && keyTyped) {
        if (!typedKey.special && typedKey.code == 27)
            waiting = -1;
        else if (rebindAction(waiting, typedKey))
            keysChanged();
    }

    drawRect(PANEL_X, PANEL_Y, PANEL_W, ROW_Y + ROW_H * ACTION_COUNT - PANEL_Y, 0.1f, 0.08f, 0.12f, 0.85f, true, 0.8f,
             0.65f, 0.3f, 1, 50);
    drawTextCentered(PANEL_X + PANEL_W / 2, PANEL_Y + 14, 3, pickText("controls", cp1251("управление")), 1, 0.85f, 0.4f, 1);
    bool clickedRow = false;
    for (int r = 0; r < ACTION_COUNT; ++r) {
        int action = PAGE_ORDER[r];
        int y = ROW_Y + ROW_H * r;
        bool over = pointerInRow(r);
        if (over || waiting == action)
            drawRect(PANEL_X + 4, y - 7, PANEL_W - 8, ROW_H - 2, 0.5f, 0.4f, 0.2f, waiting == action ? 0.6f : 0.3f, false,
                     0, 0, 0, 0, 50);
        bool fixed = !actionRebindable(action);
        float shade = fixed ? 0.6f : 1;
        drawTextColored(PANEL_X + 16, y, 2, actionLabel(action), shade, shade, shade, 1);
        if (waiting == action)
            drawTextColored(PANEL_X + KEY_X, y, 2, pickText("press a key", cp1251("нажмите клавишу")), 1, 0.85f, 0.4f, 1);
        else
            drawTextColored(PANEL_X + KEY_X, y, 2, keyName(actionKeys[action]).c_str(), 0.8f * shade, 1 * shade,
                            0.6f * shade, 1);
        if (over && mouseClick == CLICK_LEFT_DOWN) {
            clickedRow = true;
            // A click on a fixed action ends any wait; on another row it moves the wait there.
            // This row's text is already drawn, so its prompt appears in the next frame.
            waiting = fixed ? -1 : action;
        }
    }
    // a click anywhere else lets the waiting row go
    if (mouseClick == CLICK_LEFT_DOWN && !clickedRow) waiting = -1;

    if (runMenuButton(0, BUTTON_DEFAULTS, pickText("defaults", cp1251("по умолчанию")), true)) {
        restoreDefaultKeys();
        keysChanged();
    }
    bool back = runMenuButton(1, BUTTON_CONTROLS_BACK, pickText("back", cp1251("назад")), true);
    // The back input first only gives up a waiting row and needs a second press to close the page.
    // A click on the back button closes it at once, because that click has already cleared the
    // wait above.
    if (pressedBack && waiting >= 0)
        waiting = -1;
    else if (back || pressedBack)
        controlsPageOpen = false;
}

void loadBindings() {
    restoreDefaultKeys();
    std::FILE* f = openGameFile(bindingsPath);
    if (!f) return;
    for (int n = 0; n < MAX_BINDING_LINES && !std::feof(f); ++n) {
        std::string line = readGameLine(f);
        char id[32], kind[16], extra;
        int code = 0;
        // The widths leave room for the closing NUL in id and kind. The last %c catches anything
        // after the number: "name key 32" gives 3 and is taken, "name key 32 x" gives 4 and "name
        // key" gives 2, and both are skipped.
        if (std::sscanf(line.c_str(), " %31s %15s %d %c", id, kind, &code, &extra) != 3) continue;
        bool special = !std::strcmp(kind, "special");
        if (!special && std::strcmp(kind, "key")) continue;
        for (int a = 0; a < ACTION_COUNT; ++a)
            if (!std::strcmp(id, actionId(a))) rebindAction(a, {special, code});
    }
    std::fclose(f);
}

bool saveBindings() {
    // Set when a file that exists could not be opened, so that defaults held in memory are not
    // written over keys the player still has on disk.
    if (playerFilesKept()) return false;
    platformMakePlayerFolder();
    // written beside and then moved over, so a full disk never leaves half a file
    std::string path = resolvePath(bindingsPath);
    std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return false;
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (actionRebindable(a))
            std::fprintf(f, "%s %s %d\n", actionId(a), actionKeys[a].special ? "special" : "key", actionKeys[a].code);
    bool ok = std::fflush(f) == 0;
    // Buffered writes may fail only at the flush or the close, so both count. fclose stands first
    // in the condition, so the file is closed even after a failed flush.
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

namespace {

// One line of the hero page's cards: the actions whose keys it shows, the
// pad's controls for them (SDL's buttons, shortened as pads print them)
// and what they do.
struct CardLine {
    // Only the first count entries are meant: the rest are zero, which could itself be an action's
    // number, so loops must stop at count.
    int actions[3];
    int count;
    const char* pad;
    const char* english;
    const char* russian;
};

const CardLine CARD_LINES[] = {
    {{ACTION_LEFT, ACTION_RIGHT}, 2, "stick", "walk", "ходьба"},
    {{ACTION_JUMP}, 1, "a", "jump", "прыжок"},
    {{ACTION_LIGHT, ACTION_HEAVY}, 2, "x y", "sword strikes", "удары мечом"},
    {{ACTION_GUARD}, 1, "lb", "guard", "блок"},
    {{ACTION_STRIKE_SKILL, ACTION_HEAL_SKILL, ACTION_BEAM_SKILL}, 3, "rb lt rt", "skills", "умения"},
    {{ACTION_USE}, 1, "up", "open, search", "открыть, обыскать"},
    {{ACTION_TALK}, 1, "b", "talk, take", "говорить, взять"},
    {{ACTION_NEXT_POTION, ACTION_USE, ACTION_DRINK}, 3, "rs down", "potions", "зелья"},
    {{ACTION_LOOK_AHEAD}, 1, "l3", "look ahead", "смотреть вперед"},
    {{ACTION_SKIP}, 1, "start", "skip scene", "пропустить"},
    {{ACTION_LEAVE}, 1, "back", "hold to leave", "держать - выход"},
};

const int CARD_W = 328, CARD_USE_X = 112;

// a key cap with its name; returns its width
int drawCap(int x, int y, const std::string& name) {
    // 12 pixels a character and 4 of margin on each side: a three-letter name gives 44.
    int w = static_cast<int>(name.size()) * 12 + 8;
    drawRect(x, y - 3, w, 24, 0.93f, 0.86f, 0.68f, 1, true, 0.2f, 0.12f, 0.1f, 1, 50);
    drawTextColored(x + 4, y, 2, name.c_str(), 0.22f, 0.14f, 0.12f, 1);
    return w;
}

void drawCard(int x, bool pad) {
    bool english = isEnglish();
    // The tutorial picture under the keyboard card is 380 high in English and 358 in Russian.
    // Eleven lines from 98 put the closing text at 386 or 364, above the picture's lower edge at
    // 428 or 406. A step below 24 would make the 24-high caps overlap.
    int step = english ? 26 : 24, y = 48 + 50;
    drawTextCentered(x + CARD_W / 2, 48 + 12, 2,
                     pad ? pickText("gamepad", cp1251("геймпад")) : pickText("keyboard", cp1251("клавиатура")), 1, 0.85f,
                     0.4f, 1);
    for (const CardLine& line : CARD_LINES) {
        int capX = x + 12;
        if (pad) {
            std::string caps = line.pad;
            // Cuts the pad text at its spaces: "rb lt rt" gives pieces at 0, 3 and 6, and the last
            // step sets at to 9, past the length of 8, which ends the loop.
            for (size_t at = 0; at < caps.size();) {
                size_t space = caps.find(' ', at);
                if (space == std::string::npos) space = caps.size();
                capX += drawCap(capX, y, caps.substr(at, space - at)) + 4;
                at = space + 1;
            }
        } else {
            for (int i = 0; i < line.count; ++i) capX += drawCap(capX, y, keyName(actionKeys[line.actions[i]])) + 4;
        }
        // The descriptions line up at 112 unless the caps reach further, all counted from x. One
        // "a" cap leaves capX at 36, so 112 holds; "rb lt rt" leaves it at 12 + 3 * 36 = 120, so
        // the text moves to 124.
        int useX = capX + 4 > x + CARD_USE_X ? capX + 4 : x + CARD_USE_X;
        drawTextColored(useX, y, 2, english ? line.english : cp1251(line.russian), 1, 1, 1, 1);
        y += step;
    }
    std::string last;
    if (pad) {
        last = pickText("menus - stick, a, b back", cp1251("меню - стик, a, b назад"));
    } else {
        // the two combos the quests ask for, in the keys they are played with
        std::string j = keyName(actionKeys[ACTION_LIGHT]), l = keyName(actionKeys[ACTION_HEAVY]);
        last = std::string(pickText("combos ", cp1251("комбо "))) + l + " " + l + " " + j + ", " + j + " " + j + " " + l;
    }
    drawTextColored(x + 12, y + 2, 2, last.c_str(), 0.95f, 0.75f, 0.3f, 1);
}

}  // namespace

void drawControlsCards() {
    // the keys on the tutorial card; the pad's layout on its twin across the page
    drawCard(48, false);
    // Mirrors the left card's margin of 48: a screen 1280 wide puts this one at 904.
    int padX = static_cast<int>(screenWidth) - 48 - CARD_W;
    drawImage(padX, 48, CARD_W, 380, textureOf("Res/animation/tutorial_pad.png"), 1, 1, 1, 1, 50);
    drawCard(padX, true);
}
