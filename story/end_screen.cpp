/*
 * Plays the ending over the finished level. runEndSequence hands the first boss's state to
 * stepEndSequence, which starts a frame counter once that boss is down and from then on chooses
 * what to draw from the counter alone. The counter and the active flag are the state shared with
 * the letterbox query, which only reads them. The counter is the only clock, so one call has to
 * mean one frame. Past the last frame the same function clears the flag and switches the game to
 * the menu.
 */
#include "story/end_screen.h"

#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemies.h"
#include "platform/system.h"
#include "render/draw.h"
#include "render/text.h"
#include "story/story.h"
#include "world/world.h"

bool endSequenceActive;
// Raised before it is tested, so the frame that starts the sequence already counts as 1.
int endSequenceFrames;

namespace {

// The page number indexes this table, creditRussian and creditScale alike, so a page moved in one
// must move in the other two.
const char* const creditEnglish[END_CREDIT_PAGES] = {
    "design - the velmora team",
    "code - the velmora team",
    "art - the velmora team",
    "music - the velmora team",
    "built with freeglut, opengl/mesa, soil, openal soft, mpg123, lame, libpng",
};
const char* const creditRussian[END_CREDIT_PAGES] = {
    "дизайн - команда velmora",
    "код - команда velmora",
    "графика - команда velmora",
    "музыка - команда velmora",
    "создано с freeglut, opengl/mesa, soil, openal soft, mpg123, lame, libpng",
};
// The page of the tools the game is built with is the longest line of the
// credits; it gets the smaller scale.
const float creditScale[END_CREDIT_PAGES] = {3, 3, 3, 3, 2};

// Entry 0 is the coloured heading; entries 1 to 5 are the white lines below it.
const char* const thanksEnglish[6] = {
    "thank you for playing!",
    "to everyone who played the early versions and told us what they found,",
    "to the people who write and keep up the free software this game stands on,",
    "to our families and friends for their patience,",
    "to everyone who draws, plays and writes for the joy of it,",
    "and to you, for walking the whole road to the end.",
};
const char* const thanksRussian[6] = {
    "спасибо, что играли!",
    "всем, кто играл в ранние версии и рассказывал нам о найденном,",
    "тем, кто пишет и поддерживает свободные программы, на которых стоит игра,",
    "нашим семьям и друзьям за их терпение,",
    "всем, кто рисует, играет и пишет ради радости,",
    "и вам - за то, что прошли весь путь до конца.",
};

const char* const closingMessageEnglish[4] = {
    "zedera stopped the necromancer, but this is not the end of her adventure! ",
    "every two weeks we will release new characters, enemies, items and much more! ",
    "the next major update is already on its way. ",
    "thank you for supporting us!)",
};
const char* const closingMessageRussian[4] = {
    "эвелин остановила некроманта, но это еще не конец ее приключений!",
    "каждые две недели мы будем выпускать новых персонажей, новых врагов, новые предметы и многое другое!",
    "следующее крупное обновление уже в пути.",
    "спасибо, что поддержали нас!)",
};

const char* text(const char* english, const char* russian) { return isEnglish() ? english : cp1251(russian); }

// Room the centred pages leave at each side, and under the closing message.
const float END_MARGIN = 48;

}  // namespace

// The arguments matter only for the start. Once the sequence is active it runs on, even if the
// boss has left the table.
void stepEndSequence(bool bossPresent, int bossHp) {
    if (bossPresent && bossHp < 1 && !endSequenceActive) {
        endSequenceActive = true;
        endSequenceFrames = 0;
    }
    if (!endSequenceActive) return;
    int n = ++endSequenceFrames;
    // For counts 1 to 239 nothing is drawn, so the level stays in view after the boss falls.
    if (n < END_QUESTION_FROM) return;
    if (n > END_LAST_FRAME) {
        endSequenceActive = false;
        gameScreen = SCREEN_MENU;
        // as when a level is left with Esc: the menu's story fade needs the
        // level's fade-in stopped
        fadeInActive = false;
        crossfadeMusic(musicMenu, 120, 240);
        return;
    }

    float w = screenWidth, h = screenHeight;
    int cx = static_cast<int>(viewLeft + w / 2);
    int cy = static_cast<int>(viewTop + h / 2);
    drawRect(static_cast<float>(viewLeft), static_cast<float>(viewTop), w, h, 0, 0, 0, 1, false, 0, 0, 0, 0, 50);
    float room = w - 2 * END_MARGIN;
    if (n < END_MESSAGE_FROM) {
        drawTextCentered(cx, cy, 6, "end?", 1, 1, 1, 1);
    } else if (n < END_CREDITS_FROM) {
        // the message starts at the middle, and rises as far as its lines
        // need to stay above the bottom edge
        TextLines lines[4];
        // The lines are wrapped and measured first, because the starting height depends on how
        // many rows they make together.
        float height = 0;
        for (int i = 0; i < 4; ++i) {
            lines[i] = wrapText(text(closingMessageEnglish[i], closingMessageRussian[i]), 3, w - 2 * 64);
            height += lines[i].count * lineStep(3);
        }
        float top = cy;
        // With a view 720 high at top 0 and 400 of text, starting at 360 would end at 760, past
        // the limit of 672, so the text starts at 272.
        if (top + height > viewTop + h - END_MARGIN) top = viewTop + h - END_MARGIN - height;
        for (int i = 0; i < 4; ++i) {
            drawTextLines(viewLeft + 64, static_cast<int>(top), 3, lines[i], lineStep(3), false, 1, 1, 1, 1);
            top += lines[i].count * lineStep(3);
        }
    } else if (n < END_THANKS_FROM) {
        // Frame 1201 gives page 0 and frame 2100 gives 899 / 180 = 4, the last page.
        // END_THANKS_FROM must stay at 1201 + 5 * 180 = 2101, or the index would leave the tables
        // or a page be cut.
        int page = (n - END_CREDITS_FROM) / END_CREDIT_PAGE_FRAMES;
        float s = creditScale[page];
        TextLines lines = wrapText(text(creditEnglish[page], creditRussian[page]), s, room);
        drawTextLines(cx, static_cast<int>(cy - (lines.count - 1) * lineStep(s) / 2), s, lines, lineStep(s), true, 1, 1,
                      1, 1);
    } else if (n < END_CLOSING_FROM) {
        drawTextCentered(cx, cy - 96, 3, text(thanksEnglish[0], thanksRussian[0]), 0.8f, 0.4f, 0.1f, 1);
        // a line broken in two keeps its halves together, the lines apart
        float top = cy - 40;
        for (int i = 1; i < 6; ++i) {
            TextLines lines = wrapText(text(thanksEnglish[i], thanksRussian[i]), 2, room);
            drawTextLines(cx, static_cast<int>(top), 2, lines, lineStep(2), true, 1, 1, 1, 1);
            // A single row moves the next line down by 32; a second row adds one line step to
            // that.
            top += (lines.count - 1) * lineStep(2) + 32;
        }
    } else {
        drawTextCentered(cx, cy, 3, text("until the next adventure!", "до новых приключений!"), 1, 1, 1, 1);
    }
}

// True from frame 225 until the flag is cleared.
bool endScreenWantsBars() { return endSequenceActive && endSequenceFrames >= END_QUESTION_FROM - 15; }

void runEndSequence() {
    if (locationIndex != 7) return;
    bool present = bossCount > 0;
    // Without a boss the hit points are passed as 0, so it is the presence flag that keeps an
    // empty table from counting as a victory.
    stepEndSequence(present, present ? bosses[0].hp : 0);
}
