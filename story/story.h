// The story's face: the scenes, the intro dialogue, the townsfolk's chatter
// and the end screen as the other subsystems read them, and the hooks the
// shell calls.
#pragma once
#include "story/chatter.h"
#include "story/scene.h"

struct JsonWriter;

// The scene ran out or was skipped this frame: the shell enters its location.
extern bool storySceneEnded;
void beginLocationIntro();         // entering a location: the scene clock back to 0, the intro's clocks set

void runNpcChatter();              // play block 7
void runEndSequence();             // play block 9
void drawChatterText();            // play block 10, over the characters: what block 7 showed
void runSkipControl();             // play block 18
void runIntroDialogue();           // play block 18
bool letterboxWantedByStory();     // the location-1 intro dialogue is running
void dumpStoryState(JsonWriter& j);
