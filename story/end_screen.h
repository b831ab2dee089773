// The end of the story: after the boss of location 7 falls, "end?", the
// closing message, the credits and the thanks on a black veil over the level,
// then back to the title menu.
#pragma once

extern bool endSequenceActive;
extern int endSequenceFrames;  // counted while active at location 7

// The sequence's timeline, in frames of counting.
const int END_QUESTION_FROM = 240;
const int END_MESSAGE_FROM = 481;
const int END_CREDITS_FROM = 1201;
const int END_CREDIT_PAGE_FRAMES = 180;
const int END_CREDIT_PAGES = 5;
const int END_THANKS_FROM = 2101;
const int END_CLOSING_FROM = 2701;
const int END_LAST_FRAME = 3000;

// The bars come in as the veil is about to fall, so that the head-up
// display has faded out when the end screen appears.
bool endScreenWantsBars();
// One frame of the sequence, given whether a boss is present and its hit
// points. runEndSequence (story/story.h) calls it with the boss table.
void stepEndSequence(bool bossPresent, int bossHp);
