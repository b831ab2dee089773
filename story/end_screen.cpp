#include "story/end_screen.h"

#include "app/frame.h"
#include "app/music.h"
#include "app/shell.h"
#include "app/subsystems.h"
#include "enemies/enemy.h"
#include "platform/system.h"
#include "render/draw.h"
#include "render/text.h"
#include "ui/settings.h"
#include "world/camera.h"

bool endSequenceActive;
int endSequenceFrames;

namespace {

// The fonts have lower-case letters only and no "z", so these texts keep to
// what can be drawn.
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
// credits; it gets the smaller scale so that it stays inside the window.
const float creditScale[END_CREDIT_PAGES] = {3, 3, 3, 3, 2};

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
    "the next major update is scheduled for 18.06.2017. ",
    "thank you for supporting us!)",
};
const char* const closingMessageRussian[4] = {
    "эвелин остановила некроманта, но это еще не конец ее приключений!",
    "каждые две недели мы будем выпускать новых персонажей, новых врагов, новые предметы и многое другое!",
    "следующее крупное обновление намечено на 18.06.2017.",
    "спасибо, что поддержали нас!)",
};

const char* text(const char* english, const char* russian) { return isEnglish() ? english : cp1251(russian); }

}  // namespace

void stepEndSequence(bool bossPresent, int bossHp) {
    if (bossPresent && bossHp < 1 && !endSequenceActive) {
        endSequenceActive = true;
        endSequenceFrames = 0;
    }
    if (!endSequenceActive) return;
    int n = ++endSequenceFrames;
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
    if (n < END_MESSAGE_FROM) {
        drawTextCentered(cx, cy, 6, "end?", 1, 1, 1, 1);
    } else if (n < END_CREDITS_FROM) {
        for (int i = 0; i < 4; ++i)
            drawText(viewLeft + 64, cy + 24 * i, 3, text(closingMessageEnglish[i], closingMessageRussian[i]));
    } else if (n < END_THANKS_FROM) {
        int page = (n - END_CREDITS_FROM) / END_CREDIT_PAGE_FRAMES;
        drawTextCentered(cx, cy, creditScale[page], text(creditEnglish[page], creditRussian[page]), 1, 1, 1, 1);
    } else if (n < END_CLOSING_FROM) {
        drawTextCentered(cx, cy - 96, 3, text(thanksEnglish[0], thanksRussian[0]), 0.8f, 0.4f, 0.1f, 1);
        for (int i = 1; i < 6; ++i)
            drawTextCentered(cx, cy - 40 + 32 * (i - 1), 2, text(thanksEnglish[i], thanksRussian[i]), 1, 1, 1, 1);
    } else {
        drawTextCentered(cx, cy, 3, text("until the next adventure!", "до новых приключений!"), 1, 1, 1, 1);
    }
}

bool endScreenWantsBars() { return endSequenceActive && endSequenceFrames >= END_QUESTION_FROM - 15; }

void runEndSequence() {
    if (locationIndex != 7) return;
    bool present = bossCount > 0;
    stepEndSequence(present, present ? bosses[0].hp : 0);
}
