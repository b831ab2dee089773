/*
 * Shows a failed save on screen: noteSaveFailed starts a frame countdown, and drawSaveNotice, run
 * each frame, spends it while drawing the box.
 */
#include "ui/save_notice.h"

#include <cstring>

#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "render/draw.h"
#include "render/text.h"

int saveNoticeFrames;

void noteSaveFailed() { saveNoticeFrames = SAVE_NOTICE_FRAMES; }

void drawSaveNotice() {
    if (saveNoticeFrames <= 0) return;
    saveNoticeFrames -= 1;
    // fades out over its last half second
    float a = saveNoticeFrames >= 30 ? 1.0f : saveNoticeFrames / 30.0f;
    const char* text = pickText("saving failed", cp1251("не удалось сохранить"));
    const float scale = 3;
    // The width takes one byte per character, which CP1251 keeps true for Russian; "saving failed"
    // gives 13 * 18 + 48 = 282 pixels.
    float w = std::strlen(text) * 6 * scale + 48;
    float h = 9 * scale + 24;
    float x = screenWidth * 0.5f - w * 0.5f;
    float y = 40;
    drawRect(x, y, w, h, 0.1f, 0.02f, 0.02f, 0.8f * a, true, 0.8f, 0.2f, 0.2f, a, 50);
    drawTextCentered(static_cast<int>(screenWidth * 0.5f), static_cast<int>(y + 12), scale, text, 1, 0.85f, 0.8f, a);
}
