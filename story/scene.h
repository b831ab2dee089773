// The timed story: the scene shown over the menu before each location, and
// the location-1 intro dialogue with the boy, played during the level.
#pragma once

// The intro dialogue's clock. Above 0 the dialogue runs and counts down; the
// letterbox bars fade in, the heroine cannot walk, and above 420 she has no
// sword yet.
extern float introTimer;
// The wake-up scene of location 1, played by the heroine's update: the delay
// counts down with her first frame held, then her stand-up sheet plays. She
// holds introTimer at 7260 throughout and clears wakeUpActive on its frame 9.
extern bool wakeUpActive;
extern int wakeUpDelay;
// The counter of the boy's two counted sheets (the hand-over and the last one).
extern int boyAnimCounter;
// The story scene's clock; counts up. Every way to the location map and
// every scene end puts it back to 0.
extern float sceneTimer;
// The pulse of the "space(skip)" hint, 0.5..1.
extern float skipHintAlpha;
extern bool skipHintFalling;

// One frame of the story scene of locationIndex, over the menu screen.
void runStoryScene();

// runSkipControl, runIntroDialogue and letterboxWantedByStory are declared in
// story/story.h.
