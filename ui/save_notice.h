// A save or the settings that could not be written are told to the player
// once: a short notice over whatever screen is shown, for a few seconds.
#pragma once

extern int saveNoticeFrames;  // frames the notice has left to show
const int SAVE_NOTICE_FRAMES = 240;

void noteSaveFailed();
// Once per frame, after everything else, in window pixels.
void drawSaveNotice();
