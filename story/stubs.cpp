// The story steps that are not built yet.
#include "app/subsystems.h"

void runEndSequence() {}
void runSkipControl() {}
void runIntroDialogue() {}
bool letterboxWantedByStory() { return false; }
void dumpStoryState(JsonWriter&) {}
